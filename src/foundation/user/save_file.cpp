#include "foundation/user/save_file.hpp"

#include <chrono>
#include <thread>

namespace moraine {
namespace {

constexpr std::chrono::milliseconds PauseBetweenAttempts{50};

}  // namespace

std::optional<std::string> SaveFile::Read() const {
    return engine::ReadFileIfExists(_path);
}

void SaveFile::Write(const std::string& state) const {
    for (int attempt = 1;; ++attempt) {
        try {
            return engine::WriteFileAtomically(_path, state, Observer);
        } catch (const std::exception&) {
            if (attempt == WriteAttempts) {
                throw;
            }
        }
        std::this_thread::sleep_for(PauseBetweenAttempts);
    }
}

void SaveFile::MoveAside() const {
    engine::MoveAside(_path, ".bad");
}

}  // namespace moraine
