// Work split over the machine's threads, for the few places where a long run makes many texts
// that depend on nothing but what is already there.
#pragma once

#include <cstddef>
#include <functional>

namespace orv {

// The threads worth starting at once: the machine's, but one in the web build (which has no
// threads) and under a cap on the address space (ulimit -v), which counts the stack and the
// heap each thread reserves, far more than it uses.
unsigned availableThreads();

// Calls work(begin, end) for stretches that together cover [0, count), each stretch on a thread
// of its own, at most `threads` of them; the stretches a thread cannot be had for are done on
// the calling thread. Returns when every stretch is done, with the first exception one threw.
void inStretches(std::size_t count, unsigned threads, const std::function<void(std::size_t begin, std::size_t end)>& work);

}  // namespace orv
