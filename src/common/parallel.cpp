#include "common/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#endif

namespace orv {
namespace {

// Threads kept for the whole process, that join each job as it comes.
class Workers {
public:
    static Workers& shared() {
        static Workers workers;
        return workers;
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) thread.join();
    }

    // False, with nothing done, while another job is running.
    bool run(std::size_t tasks, unsigned helpers, const std::function<void(std::size_t)>& work) {
        // A flag rather than a lock: a task's own call finds it set, where taking a lock the
        // thread already holds would not be defined.
        bool idle = false;
        if (!busy_.compare_exchange_strong(idle, true)) return false;
        struct Release {
            std::atomic<bool>& flag;
            ~Release() { flag = false; }
        } release{busy_};
        while (threads_.size() < helpers) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::exception&) {
                break;  // no more threads to be had (a memory limit, say): fewer do the work
            }
        }
        {
            const std::lock_guard lock(mutex_);
            work_ = &work;
            tasks_ = tasks;
            next_ = 0;
            wanted_ = std::min<std::size_t>(helpers, threads_.size());
            joined_ = 0;
            open_ = true;
            failure_ = nullptr;
            ++generation_;
        }
        wake_.notify_all();
        doTasks();
        std::unique_lock lock(mutex_);
        open_ = false;  // a helper that wakes up late stays out
        done_.wait(lock, [this] { return active_ == 0; });
        work_ = nullptr;
        if (failure_) std::rethrow_exception(failure_);
        return true;
    }

private:
    void serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && open_ && joined_ < wanted_); });
            if (stopping_) return;
            seen = generation_;
            ++joined_;
            ++active_;
            lock.unlock();
            doTasks();
            lock.lock();
            if (--active_ == 0) done_.notify_all();
        }
    }

    void doTasks() {
        for (std::size_t task = next_++; task < tasks_; task = next_++) {
            try {
                (*work_)(task);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
            }
        }
    }

    std::atomic<bool> busy_ = false;  // set while a job runs
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t tasks_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::size_t wanted_ = 0;
    std::size_t joined_ = 0;
    unsigned active_ = 0;
    bool open_ = false;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

}  // namespace

unsigned availableThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return 1;
    return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
#endif
}

void inParallel(std::size_t tasks, unsigned threads, const std::function<void(std::size_t task)>& work) {
    const std::size_t working = std::min<std::size_t>(std::min(threads, availableThreads()), tasks);
    if (working > 1 && Workers::shared().run(tasks, static_cast<unsigned>(working - 1), work)) return;
    // On this thread alone, with the same promise: every task is done, then the first failure
    // is passed on.
    std::exception_ptr failure;
    for (std::size_t task = 0; task < tasks; ++task) {
        try {
            work(task);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void inStretches(std::size_t count, unsigned threads, const std::function<void(std::size_t begin, std::size_t end)>& work) {
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1)));
    const std::size_t stretch = count == 0 ? 1 : (count + threads - 1) / threads;
    const std::size_t stretches = (count + stretch - 1) / stretch;
    inParallel(stretches, threads, [&](std::size_t s) { work(s * stretch, std::min(count, s * stretch + stretch)); });
}

}  // namespace orv
