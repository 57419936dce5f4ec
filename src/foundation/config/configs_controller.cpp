/*
 * Loads the configuration in two stages. `Initialize` creates the root, fills it from "main" and
 * reads the A/B tests; `LoadConfigs` then fills the root's members from files whose names carry
 * the postfix of the user's branch. The A/B controller must therefore have assigned the branches
 * between the two calls, or the plain names are loaded.
 */
#include "foundation/config/configs_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "foundation/config/ab_test_controller.hpp"
#include "foundation/config/json_reader.hpp"
#include "foundation/config/system_model.hpp"

namespace moraine {

// The A/B controller is lazy because it takes a configs controller itself, so neither could be
// built first.
ConfigsController::ConfigsController(IResourceManager& resourceManager,
                                     engine::Lazy<ISoftUpdateController> softUpdateController,
                                     engine::Lazy<ABTestController> abTestController,
                                     ILogger<IConfigsController>& logger)
    : _source(resourceManager, softUpdateController), _abTestController(abTestController), _logger(logger) {}

void ConfigsController::Initialize() {
    // `RootReader` replaces the root, so a second call would invalidate the pointers that
    // `SystemModel` gave out.
    if (!LoadAsset("main", RootReader())) {
        throw std::runtime_error("The configuration \"main\" is missing");
    }
    // Drops any tests that came with "main", so that only "ab_test" can start one; its absence is
    // no error.
    _systemModel->ABTestModel.reset();
    // A soft update's test whose branch names a table that is nowhere would end every start.
    const auto everyBranchHasItsTables = [this](std::string_view text, const std::string& fileName) {
        // The check parses into a local model, so that a refused update leaves the root untouched.
        ABTestModel tests;
        JsonReaderInto(tests)(text, fileName);
        ContentProblems problems;
        for (const ABTestGroupModel& test : tests.activeTests) {
            for (const std::string& table : TablesWithoutFallback()) {
                // Other tables need no file for each branch, since `LoadAsset` can shorten their
                // names.
                if (std::ranges::find(test.configs, table) == test.configs.end()) {
                    continue;
                }
                for (const std::string& branch : test.branches) {
                    if (!_source.HasDataFile(table + branch)) {
                        problems.push_back(fmt::format("the branch {} of {} has no table", branch, table));
                    }
                }
            }
        }
        RequireSound(problems, fileName);
    };
    LoadAsset("ab_test", JsonReaderInto(_systemModel->ABTestModel), everyBranchHasItsTables);
}

void ConfigsController::LoadConfigs() {
    if (!_systemModel) {
        throw std::logic_error("The configuration root has not been loaded");
    }
    LoadMember("ExpansionsModel", "expansions", JsonReaderInto(_systemModel->ExpansionsModel),
               JsonRulesOf(_systemModel->ExpansionsModel));
    LoadMember("LocationsModel", "locations", JsonReaderInto(_systemModel->LocationsModel),
               JsonRulesOf(_systemModel->LocationsModel));
    LoadMember("BankModel", "bank", JsonReaderInto(_systemModel->BankModel),
               JsonRulesOf(_systemModel->BankModel));
    LoadMember("TutorialModel", "tutorials", JsonReaderInto(_systemModel->TutorialModel),
               JsonRulesOf(_systemModel->TutorialModel));
}

ConfigSource::Reader ConfigsController::RootReader() {
    // The root must exist before the reader is made, because the reader keeps a reference to it.
    _systemModel = std::make_shared<moraine::SystemModel>();
    return JsonReaderInto(*_systemModel);
}

void ConfigsController::LoadMember(std::string_view memberName, const std::string& fileName,
                                   const ConfigSource::Reader& read, const ConfigSource::Check& check) {
    if (!LoadAsset(WithPostfix(fileName), read, check)) {
        // A missing table is not fatal: the member keeps what it already held. A built-in file
        // that does not fit throws instead.
        _logger.LogError(fmt::format("Model {}, with path: {} is empty", memberName, fileName));
    }
}

bool ConfigsController::LoadAsset(std::string path, const ConfigSource::Reader& read,
                                  const ConfigSource::Check& check) const {
    // With the postfix "_b_2", "bank_b_2" is tried first, then "bank_b", then "bank". Each name
    // goes through the update's copies and the built-in one before it is shortened.
    while (!_source.ReadModel(path, read, check)) {
        const std::size_t lastSegment = path.rfind('_');
        if (lastSegment == std::string::npos) {
            return false;
        }
        path.resize(lastSegment);
    }
    return true;
}

std::string ConfigsController::WithPostfix(const std::string& name) const {
    return name + _abTestController->GetConfigPostfix(name);
}

}  // namespace moraine
