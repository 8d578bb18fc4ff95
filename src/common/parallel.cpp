#include "common/parallel.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#endif

namespace orv {

unsigned availableThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return 1;
    return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
#endif
}

void inStretches(std::size_t count, unsigned threads, const std::function<void(std::size_t begin, std::size_t end)>& work) {
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1)));
    if (threads == 1) {
        if (count > 0) work(0, count);
        return;
    }
    const std::size_t stretch = (count + threads - 1) / threads;
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto run = [&](std::size_t begin, std::size_t end) {
        try {
            work(begin, end);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    std::size_t begin = 0;
    try {
        workers.reserve(threads);
        // The first stretch is the calling thread's own.
        for (std::size_t from = stretch; from < count; from += stretch) {
            workers.emplace_back(run, from, std::min(count, from + stretch));
            begin = from + stretch;
        }
    } catch (const std::exception&) {
        // No more threads to be had: the calling thread does the rest as well.
    }
    run(0, std::min(count, stretch));
    if (begin == 0) begin = stretch;
    for (std::size_t from = std::max(begin, stretch); from < count; from += stretch) run(from, std::min(count, from + stretch));
    for (auto& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orv
