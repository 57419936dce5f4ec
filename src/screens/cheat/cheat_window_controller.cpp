/*
 * Handles the fields and buttons of the testers' window. The gold, experience, location and card
 * fields each apply one change, save, and close the window even when the input is unusable. The
 * user id is edited as 16 byte values: OnEnable splits the stored id into slots, one field picks a
 * slot, another changes its value, and the reset button joins the slots into a new id. Dropping
 * the state and resetting the id both save and then quit the application.
 */
#include "screens/cheat/cheat_window_controller.hpp"

#include <cctype>

#include <fmt/format.h>

#include "analytics/statistic_data_access.hpp"
#include "engine/data/number_text.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "foundation/utils/version_origin.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "online/soft_update/soft_update_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

namespace {

// A GUID has 32 hexadecimal digits, two for each of its 16 bytes.
constexpr int SlotCount = 16;
constexpr float QuitDelay = 1;

// Bytes of a GUID in text order; what is not hexadecimal reads as 0.
std::map<int, int> SlotsOf(const std::string& userId) {
    // Dashes are removed first, so slot n always starts at digit 2n.
    std::string digits;
    for (const char letter : userId) {
        if (letter != '-') {
            digits.push_back(letter);
        }
    }
    std::map<int, int> slots;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot) * 2;
        int value = 0;
        // Both digits are tested because stoi would throw on "zz" and read "4g" as 4. The cast is
        // needed as isxdigit is undefined for negative char values.
        if (at + 2 <= digits.size() && std::isxdigit(static_cast<unsigned char>(digits[at])) &&
            std::isxdigit(static_cast<unsigned char>(digits[at + 1]))) {
            value = std::stoi(digits.substr(at, 2), nullptr, 16);
        }
        // Written for each slot, even when the id is too short, so later lookups with at() find
        // all 16. For example, "3f" is stored as 63.
        slots[slot] = value;
    }
    return slots;
}

}  // namespace

ENGINE_REGISTER(CheatWindowController, _goldField, _expField, _locationIndex, _cardId, _closeButton,
                _dropState, _copyUserId, userIdValue, abTestSlot, abTestSlotValue, abTestUserId, resetButton);

void CheatWindowController::Construct(MoraineConfigsController& configsController,
                                      engine::Platform& platform) {
    _configsController = &configsController;
    _platform = &platform;
}

void CheatWindowController::Init(MoraineUserController& userController, IResourceManager& /*resource*/,
                                 StatisticDataAccess& /*statisticDataAccess*/, ISceneManager& sceneManager) {
    _userController = &userController;
    _sceneManager = &sceneManager;
}

void CheatWindowController::OnCreate() {
    BaseUIController::OnCreate();
    _closeButton->OnClick.Subscribe(*this, &CheatWindowController::CloseWindow);
    _dropState->OnClick.Subscribe(*this, [this] { DropState(); });
    _copyUserId->OnClick.Subscribe(*this, &CheatWindowController::CopyUserId);
    _goldField->OnEndEdit.Subscribe(*this, &CheatWindowController::GoldChanged);
    _expField->OnEndEdit.Subscribe(*this, &CheatWindowController::ExpChanged);
    _locationIndex->OnEndEdit.Subscribe(*this, &CheatWindowController::LocationIndexChanged);
    _cardId->OnEndEdit.Subscribe(*this, &CheatWindowController::CardIdChanged);
    abTestSlot->OnEndEdit.Subscribe(*this, &CheatWindowController::AbTestSlotEndEdit);
    abTestSlotValue->OnEndEdit.Subscribe(*this, &CheatWindowController::AbTestSlotValueEndEdit);
    resetButton->OnClick.Subscribe(*this, [this] { ResetButtonClickHandler(); });
}

void CheatWindowController::OnEnable() {
    BaseUIController::OnEnable();
    // The value field stays locked until a valid slot has been picked, since its handler writes to
    // _currentSlot.
    SetSlotValueField(false, "");
    abTestSlot->SetValue("");
    // Read from the stored id on each opening, so slot edits that were not confirmed with the
    // reset button are lost.
    _abTestValueBySlots = SlotsOf(_userController->GetState()->StatisticData.UserId);
    UpdateUserIdText();
}

void CheatWindowController::CloseWindow() {
    _userController->SaveUserData();
    GetNode().SetActive(false);
}

void CheatWindowController::CopyUserId() {
    _platform->CopyToClipboard(_userController->GetState()->StatisticData.UserId);
}

void CheatWindowController::GoldChanged(const std::string& text) {
    if (const std::optional<int> gold = engine::ParseInt(text)) {
        // The number is added to the balance: typing 100 gives 100 more gold, it does not set the
        // total to 100.
        _userController->GetState()->UserCurrencyData.Add(CurrencyData(*gold), 0.f);
        _userController->SaveUserData();
    }
    CloseWindow();
}

void CheatWindowController::ExpChanged(const std::string& text) {
    const std::optional<int> exp = engine::ParseInt(text);
    auto* core = _sceneManager->GetSceneController<MoraineCoreSceneController>();
    // The experience belongs to the running level, so outside the core scene the number is
    // ignored.
    if (exp && core) {
        LevelState& level = core->MoraineLevelData().LevelState;
        level.SetEarnEXPValue(level.EarnEXPValue() + *exp);
        _userController->SaveUserData();
    }
    CloseWindow();
}

// An index that no location has would leave the home screen without a location to show.
void CheatWindowController::LocationIndexChanged(const std::string& text) {
    const std::optional<int> index = engine::ParseInt(text);
    MoraineUserData& user = *_userController->GetState();
    // The index must exist both in the configuration and in the user's own list. With three
    // entries in that list, 2 is the highest index accepted.
    if (index && _configsController->GetModel()->LocationsModel.GetModelByIndex(*index) &&
        *index < std::ssize(user.GameData.LocationsData)) {
        user.GameData.CurrentLocationIndex = *index;
        _userController->SaveUserData();
    }
    CloseWindow();
}

void CheatWindowController::CardIdChanged(const std::string& text) {
    const std::optional<int> id = engine::ParseInt(text);
    auto* core = _sceneManager->GetSceneController<MoraineCoreSceneController>();
    if (id && core) {
        // Only the id is given; the other fields of the card model keep their defaults.
        core->CardsController().TakeCard(CardModel{.Id = *id});
        _userController->SaveUserData();
    }
    CloseWindow();
}

void CheatWindowController::AbTestSlotEndEdit(const std::string& text) {
    const std::optional<int> slot = engine::ParseInt(text);
    // Slots run from 0 to 15. Any other input locks the value field again and empties the slot
    // field.
    if (slot && *slot >= 0 && *slot < SlotCount) {
        _currentSlot = *slot;
        SetSlotValueField(true, std::to_string(_abTestValueBySlots.at(*slot)));
    } else {
        SetSlotValueField(false, "");
        abTestSlot->SetValue("");
    }
}

void CheatWindowController::AbTestSlotValueEndEdit(const std::string& text) {
    const std::optional<int> value = engine::ParseInt(text);
    // A slot holds one byte, so 255 is the limit; two hexadecimal digits cannot write more.
    // Anything else brings back the old number.
    if (value && *value >= 0 && *value <= 255) {
        // Changes only the working copy. The stored user id stays as it was until
        // ResetButtonClickHandler runs.
        _abTestValueBySlots[_currentSlot] = *value;
        UpdateUserIdText();
    } else {
        abTestSlotValue->SetValue(std::to_string(_abTestValueBySlots.at(_currentSlot)));
    }
}

void CheatWindowController::SetSlotValueField(bool interactable, const std::string& value) {
    abTestSlotValue->Interactable = interactable;
    abTestSlotValue->SetValue(value);
}

std::string CheatWindowController::UserIdText() const {
    std::string text;
    // A std::map is walked in key order, so the bytes appear in the order of the id, as decimals
    // such as "63 0 255".
    for (const auto& [slot, value] : _abTestValueBySlots) {
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return text;
}

void CheatWindowController::UpdateUserIdText() {
    abTestUserId->Value = UserIdText();
}

std::string CheatWindowController::SlotsAsGuid() const {
    std::string guid;
    for (const auto& [slot, value] : _abTestValueBySlots) {
        // The leading zero matters: 10 must become "0a", or all later digits would shift when
        // SlotsOf reads the id again.
        guid += fmt::format("{:02x}", value);
        // Dashes after 4, 6, 8 and 10 bytes give the usual GUID groups of 8-4-4-4-12 digits.
        if (slot == 3 || slot == 5 || slot == 7 || slot == 9) {
            guid += '-';
        }
    }
    return guid;
}

engine::Task<> CheatWindowController::DropState() {
    _userController->ClearState();
    // The new id and versions are written only if the reset succeeded; the save and the quit
    // follow either way.
    if (_userController->Reset()) {
        MoraineUserData& user = *_userController->GetState();
        user.StatisticData.UserId = StatisticDataAccess::GetGuid();
        user.Version = VersionOrigin::GetIntAppVersion();
        // Taken from the version just set, so the new state looks like a first install of the
        // running build.
        user.StatisticData.installVersion = user.Version;
        user.StatisticData.installSoftVersion =
            SoftUpdateController::GetSoftUpdateVersion(_platform->Prefs());
    }
    // Awaited before the quit, so that the application does not close in the middle of saving.
    co_await _userController->SaveUserData();
    co_await engine::Delay(QuitDelay);
    engine::World::Current().RequestQuit();
}

engine::Task<> CheatWindowController::ResetButtonClickHandler() {
    MoraineUserData& user = *_userController->GetState();
    // Must come before the save below, which is what stores the new id.
    user.StatisticData.UserId = SlotsAsGuid();
    user.GameData.LocationsData.clear();
    // The task is kept and awaited only after the window has closed, so the window does not stay
    // open while saving, yet the quit still waits for it.
    engine::Task<> saved = _userController->SaveUserData();
    userIdValue->SetValue("");
    CloseWindow();
    co_await saved;
    co_await engine::Delay(QuitDelay);
    engine::World::Current().RequestQuit();
}

}  // namespace moraine
