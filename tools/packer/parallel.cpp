/*
 * Runs jobs on several threads and outside programs as child processes. Workers draw job numbers
 * from one shared counter, and each job goes through `Try`, which turns an exception into a
 * message, noted under a lock, so that the worker can go on. A program's output comes back through
 * a pipe, either as the result or inside an exception that `Try` can note in turn.
 */
#include "tools/packer/parallel.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace packer {
namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace

bool Problems::Try(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        const std::scoped_lock lock(_mutex);
        _messages.emplace_back(error.what());
        return false;
    }
}

void RunInParallel(const std::vector<std::function<void()>>& jobs, Problems& problems) {
    std::atomic<std::size_t> next = 0;
    // Declared after `next`, so the threads are joined before the counter they share is destroyed.
    // The function thus returns only when the jobs are done.
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        threads.emplace_back([&] {
            for (std::size_t job; (job = next++) < jobs.size();) {
                problems.Try(jobs[job]);
            }
        });
    }
}

std::string RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the pipe out of programs that other threads start meanwhile; a stray
    // copy of its write end would keep `ReadToEnd` waiting.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(fmt::format("cannot run {}: {}", argv[0], std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end still open, the read would never meet its end. Reading comes
    // before `waitpid` because a child blocks once the pipe is full.
    close(ends[1]);
    std::string output = ReadToEnd(ends[0]);
    close(ends[0]);
    if (failure != 0) {
        throw std::runtime_error(fmt::format("cannot run {}: {}", argv[0], std::strerror(failure)));
    }

    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", argv[0], output));
    }
    return output;
}

}  // namespace packer
