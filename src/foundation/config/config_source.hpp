#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/container.hpp"

namespace moraine {

class IResourceManager;
class ISoftUpdateController;

// Hands a configuration file's text to its reader: the soft update's copy if there is one that the check and
// the reader accept, else the built-in file. A broken update thus costs an error line, not every later start.
class ConfigSource {
public:
    // Throws when the text does not fit, and must then have changed nothing.
    using Reader = std::function<void(std::string_view text, const std::string& fileName)>;
    // Throws when a soft update's copy breaks a rule of the game (content_rules.hpp); the shipped files keep
    // them, as the content test shows, and are not checked again.
    using Check = Reader;

    ConfigSource(IResourceManager& resourceManager, engine::Lazy<ISoftUpdateController> softUpdateController)
        : _resourceManager(resourceManager), _softUpdateController(softUpdateController) {}

    // Both are false when there is no such file, and throw when the built-in one does not fit.
    // A model is overridden by its name plus ".json" or ".csv", a data file by exactly its name.
    bool ReadModel(const std::string& name, const Reader& read, const Check& check = {}) const;
    bool ReadDataFile(const std::string& fileName, const Reader& read, const Check& check = {}) const;
    // Whether `ReadDataFile` would find a file of that name.
    bool HasDataFile(const std::string& fileName) const;

private:
    bool ReadOverride(const std::string& fileName, const Reader& read, const Check& check) const;
    bool ReadBuiltIn(const std::string& name, const Reader& read) const;

    IResourceManager& _resourceManager;
    engine::Lazy<ISoftUpdateController> _softUpdateController;
};

}  // namespace moraine
