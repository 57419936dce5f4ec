/*
 * Picks the copy of a configuration file to use and hands its text to the caller's reader. A soft
 * update's copy goes through the check and then the reader, and a failure in either is logged and
 * lets the next candidate try. An exception from reading the built-in file reaches the caller
 * instead.
 */
#include "foundation/config/config_source.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

bool ConfigSource::ReadModel(const std::string& name, const Reader& read, const Check& check) const {
    engine::Log::Info("Load " + name + " config");
    // The order is the priority: a refused ".json" still leaves the ".csv" its chance before the
    // built-in file.
    return ReadOverride(name + ".json", read, check) || ReadOverride(name + ".csv", read, check) ||
           ReadBuiltIn(name, read);
}

bool ConfigSource::ReadDataFile(const std::string& fileName, const Reader& read, const Check& check) const {
    const bool hasExtension = fileName.ends_with(".json") || fileName.ends_with(".csv");
    // Built-in assets go by the name without these extensions: "state.json" is sought in the
    // update as it is, then as the asset "state".
    return ReadOverride(fileName, read, check) ||
           ReadBuiltIn(hasExtension ? fileName.substr(0, fileName.rfind('.')) : fileName, read);
}

bool ConfigSource::HasDataFile(const std::string& fileName) const {
    return (_softUpdateController.IsBound() && _softUpdateController->Has(fileName)) ||
           _resourceManager.GetAssetByName<engine::TextAsset>(fileName, ResourceGroup::configs) != nullptr;
}

bool ConfigSource::ReadOverride(const std::string& fileName, const Reader& read, const Check& check) const {
    if (!_softUpdateController.IsBound() || !_softUpdateController->Has(fileName)) {
        return false;
    }
    try {
        // A missing value throws here and is handled like a file that does not fit.
        const std::string text = _resourceManager.GetDataFile(fileName).value();
        // The check must come first, because the reader changes the caller's data.
        if (check) {
            check(text, fileName);
        }
        read(text, fileName);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("The soft update's {} is ignored: {}", fileName, error.what()));
        return false;
    }
}

bool ConfigSource::ReadBuiltIn(const std::string& name, const Reader& read) const {
    const auto asset = _resourceManager.GetAssetByName<engine::TextAsset>(name, ResourceGroup::configs);
    if (asset) {
        read(asset->Text, asset->SourceFile);
    }
    return asset != nullptr;
}

}  // namespace moraine
