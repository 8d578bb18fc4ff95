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

// Calls work(task) once for each task below `tasks`, on the calling thread and up to
// `threads` - 1 others, and returns when all are done, passing on the first exception one threw.
// The other threads are kept from call to call, since starting threads costs more than the
// work of a short run. While one call is running, another (from another thread, or from within
// a task) does its tasks on its own thread.
void inParallel(std::size_t tasks, unsigned threads, const std::function<void(std::size_t task)>& work);

// Calls work(begin, end) for stretches that together cover [0, count), at most `threads` of
// them at once, each of consecutive indices (see inParallel).
void inStretches(std::size_t count, unsigned threads, const std::function<void(std::size_t begin, std::size_t end)>& work);

}  // namespace orv
