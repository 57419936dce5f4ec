/*
 * Reads content files and tells the running game about a failure before throwing it on. A missing
 * file is turned into an exception, so it takes the same path through Report as a failed read. The
 * handler is kept per game behind a mutex, since reads may come from several threads.
 */
#include "engine/assets/content_file.hpp"

#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/core/runtime.hpp"
#include "engine/data/file.hpp"

namespace engine {
namespace {

struct Handler {
    std::mutex Mutex;
    UnreadableContentHandler Call;
};

void Report(const std::exception& failure) {
    if (!Runtime::Exists()) {
        return;
    }
    Handler& handler = PerGame<Handler>();
    // Held during the call, so the handler must not call OnUnreadableContent, which takes the same
    // mutex.
    const std::scoped_lock lock(handler.Mutex);
    if (handler.Call) {
        handler.Call(failure);
    }
}

}  // namespace

std::string ReadContentFile(const std::filesystem::path& path) {
    try {
        if (std::optional<std::string> bytes = ReadFileIfExists(path, ReadAttempts)) {
            return std::move(*bytes);
        }
        throw std::system_error(ENOENT, std::generic_category(), "Cannot open " + path.string());
    } catch (const std::exception& failure) {
        Report(failure);
        throw;
    }
}

void OnUnreadableContent(UnreadableContentHandler handler) {
    Handler& current = PerGame<Handler>();
    const std::scoped_lock lock(current.Mutex);
    current.Call = std::move(handler);
}

}  // namespace engine
