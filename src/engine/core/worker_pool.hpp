#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads behind `RunOnWorker`. There is one for every job that runs, so a hanging request delays
// nothing.
class WorkerPool {
public:
    static WorkerPool& Current();
    ~WorkerPool();

    void Start(std::function<void()> work, std::function<void(std::exception_ptr)> done);
    void Post(std::function<void()> action);
    void WaitUntilIdle();

    // Main thread: reports finished jobs in the order of their start, then runs what was posted.
    void Deliver();
    // Waits for the running jobs and forgets all results.
    void Discard();

private:
    struct Job {
        std::function<void()> Work;
        std::function<void(std::exception_ptr)> Done;
        std::exception_ptr Error;
        bool Finished = false;
    };

    void Serve();

    std::mutex _mutex;
    std::condition_variable _jobArrived;
    std::condition_variable _jobFinished;
    std::list<Job> _jobs;
    std::deque<Job*> _unclaimed;
    std::vector<std::function<void()>> _posted;
    std::vector<std::thread> _threads;
    std::size_t _unfinished = 0;
    bool _stopping = false;
};

}  // namespace engine
