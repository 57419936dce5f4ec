/*
 * Runs jobs on threads of its own and hands their results back to the main thread. `Start` stores
 * a job in `_jobs` and queues a pointer to it, a thread in `Serve` claims and runs it, and
 * `Deliver` later takes out the finished ones and calls `Done`. One mutex guards the queues, the
 * counter and the flags, but work and callbacks run without it, so they may start or post more.
 */
#include "engine/core/worker_pool.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/worker.hpp"

namespace engine {

WorkerPool& WorkerPool::Current() {
    return PerGame<WorkerPool>();
}

// Threads leave `Serve` only once nothing is unclaimed, so queued jobs still run before the joins
// end.
WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _jobArrived.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void WorkerPool::Start(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    const std::lock_guard lock(_mutex);
    // The queue holds pointers into `_jobs`; a list keeps them valid while other jobs are added or
    // taken out.
    _unclaimed.push_back(&_jobs.emplace_back(std::move(work), std::move(done)));
    // With two threads and two unfinished jobs, a third makes 3 > 2 and adds a thread; after a job
    // ends, its thread is reused.
    if (++_unfinished > _threads.size()) {
        _threads.emplace_back(&WorkerPool::Serve, this);
    }
    _jobArrived.notify_one();
}

void WorkerPool::Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _jobFinished.wait(lock, [this] { return _unfinished == 0; });
}

void WorkerPool::Deliver() {
    std::list<Job> finished;
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(_mutex);
        for (auto job = _jobs.begin(); job != _jobs.end();) {
            // Step on before splicing: the node moves to `finished`, and its iterator would go on
            // in that list.
            const auto current = job++;
            if (current->Finished) {
                finished.splice(finished.end(), _jobs, current);
            }
        }
        posted.swap(_posted);
    }
    for (Job& job : finished) {
        job.Done(job.Error);
    }
    for (const auto& action : posted) {
        Guarded(action);
    }
}

void WorkerPool::Discard() {
    WaitUntilIdle();
    // Declared before the lock, so the callbacks are destroyed after it is released and their
    // destructors may use the pool.
    std::list<Job> jobs;
    std::vector<std::function<void()>> posted;
    const std::lock_guard lock(_mutex);
    jobs.swap(_jobs);
    posted.swap(_posted);
}

void WorkerPool::Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _jobArrived.wait(lock, [this] { return _stopping || !_unclaimed.empty(); });
        if (_unclaimed.empty()) {
            return;
        }
        Job& job = *_unclaimed.front();
        _unclaimed.pop_front();
        lock.unlock();
        try {
            job.Work();
        } catch (...) {
            job.Error = std::current_exception();
        }
        lock.lock();
        // From here `Deliver` may take the job as soon as the lock is free, so the thread no
        // longer touches it.
        job.Finished = true;
        --_unfinished;
        _jobFinished.notify_all();
    }
}

void detail::StartWork(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    WorkerPool::Current().Start(std::move(work), std::move(done));
}

void PostToMainThread(std::function<void()> action) {
    if (Runtime::Exists()) {
        WorkerPool::Current().Post(std::move(action));
    }
}

bool IsMainThread() {
    return Runtime::Current().MainThread() == std::this_thread::get_id();
}

void WaitForWorkers() {
    WorkerPool::Current().WaitUntilIdle();
}

}  // namespace engine
