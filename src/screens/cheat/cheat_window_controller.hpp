#pragma once

#include <map>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
class InputField;
class Platform;
class Text;
}  // namespace engine

namespace moraine {

class IResourceManager;
class ISceneManager;
class MoraineConfigsController;
class MoraineUserController;
class StatisticDataAccess;

// The testers' window: gold, experience, location and cards, the user id byte by byte, and a fresh start.
// It is switched on and off in place rather than shown by the view manager.
class CheatWindowController : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineConfigsController& configsController, engine::Platform& platform);
    void Init(MoraineUserController& userController, IResourceManager& resource,
              StatisticDataAccess& statisticDataAccess, ISceneManager& sceneManager);

    void CloseWindow();
    void CopyUserId();
    // Starts again from the default save, and quits once it is written.
    engine::Task<> DropState();
    // Quits with the user id that the slots spell.
    engine::Task<> ResetButtonClickHandler();

    void GoldChanged(const std::string& text);
    void ExpChanged(const std::string& text);
    void LocationIndexChanged(const std::string& text);
    void CardIdChanged(const std::string& text);
    void AbTestSlotEndEdit(const std::string& text);
    void AbTestSlotValueEndEdit(const std::string& text);

    // The user id's bytes as the slots hold them, in decimal.
    std::string UserIdText() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateUserIdText();
    std::string SlotsAsGuid() const;
    void SetSlotValueField(bool interactable, const std::string& value);

    engine::Ref<engine::InputField> _goldField;
    engine::Ref<engine::InputField> _expField;
    engine::Ref<engine::InputField> _locationIndex;
    engine::Ref<engine::InputField> _cardId;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _dropState;
    engine::Ref<engine::Button> _copyUserId;
    engine::Ref<engine::InputField> userIdValue;
    engine::Ref<engine::InputField> abTestSlot;
    engine::Ref<engine::InputField> abTestSlotValue;
    engine::Ref<engine::Text> abTestUserId;
    engine::Ref<engine::Button> resetButton;

    std::map<int, int> _abTestValueBySlots;
    int _currentSlot = 0;

    MoraineConfigsController* _configsController = nullptr;
    engine::Platform* _platform = nullptr;
    MoraineUserController* _userController = nullptr;
    ISceneManager* _sceneManager = nullptr;
};

}  // namespace moraine
