#pragma once

#include <utility>
#include <vector>

#include "engine/assets/asset.hpp"
#include "game/board/cards/card_model.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace moraine {

class CoreCharacter;
class IResourceManager;
class MoraineUserController;

// One slot of the strip of held cards.
class CoreSkillItem : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void InitCard(const CardModel& card, engine::AssetPtr<engine::Sprite> sprite);
    void Disable() { GetNode().SetActive(false); }

private:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Node> commonView, epicView, legendaryView;
};

// The strip of the hero's cards during a fight.
class CoreSkillsPanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineUserController& moraineUserController, IResourceManager& resourceManager);

protected:
    void OnCreate() override;

private:
    using ShownCard = std::pair<CardModel, engine::Ref<CoreSkillItem>>;

    void Init();
    void TakeCard(const CardModel& card);
    void RemoveCard(const CardModel& card);
    void Arrange();

    static constexpr float Spacing = 8;

    std::vector<engine::Ref<CoreSkillItem>> _items;

    IResourceManager* _resourceManager = nullptr;
    engine::Ref<CoreCharacter> _hero;
    std::vector<ShownCard> _activeItems;  // a card that is held twice has two slots
};

}  // namespace moraine
