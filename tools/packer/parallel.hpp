#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace packer {

// The errors of one run. Packing goes on past a bad file, so that one run reports them all.
class Problems {
public:
    // Runs `action`; if it throws, notes the message and answers false.
    bool Try(const std::function<void()>& action);
    const std::vector<std::string>& Messages() const { return _messages; }

private:
    std::mutex _mutex;
    std::vector<std::string> _messages;
};

// Runs the jobs on all cores, starting them in order.
void RunInParallel(const std::vector<std::function<void()>>& jobs, Problems& problems);

// Runs a program without a shell; throws with what it printed if it fails, and returns that otherwise.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace packer
