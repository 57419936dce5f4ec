#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Reads one of the game's own files: an asset, an atlas page, the settings. A file that is missing or still
// cannot be read after `ReadAttempts` tries (50 ms, 100 ms, 200 ms… apart) goes to the running game's
// handler and is then thrown. Whoever catches the failure may go on without the asset, but a game never
// plays on without its own files, so the handler is where it ends.
std::string ReadContentFile(const std::filesystem::path& path);

// The running game's one handler, called on the thread that read, before the failure is thrown.
using UnreadableContentHandler = std::function<void(const std::exception& failure)>;
void OnUnreadableContent(UnreadableContentHandler handler);

}  // namespace engine
