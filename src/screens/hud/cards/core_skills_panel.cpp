/*
 * Keeps a row of icons in step with the cards the hero holds. Construct subscribes to the hero's
 * card events, and OnCreate then adds the cards held already, so Construct has to come first.
 * TakeCard and RemoveCard keep _activeItems, the pairs of card and slot in use, and call Arrange
 * after each change to lay the row out again.
 */
#include "screens/hud/cards/core_skills_panel.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/image.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "screens/hud/cards/card_view.hpp"

namespace moraine {

ENGINE_REGISTER(CoreSkillItem, iconImage, commonView, epicView, legendaryView);
ENGINE_REGISTER(CoreSkillsPanel, _items);

void CoreSkillItem::InitCard(const CardModel& card, engine::AssetPtr<engine::Sprite> sprite) {
    // Frames are compared by address, so exactly the one chosen for the rarity stays active and a
    // reused slot loses its former frame.
    const engine::Node& own = FrameOfRarity(card.Rarity, *commonView, *epicView, *legendaryView, "Rarity");
    for (const auto& frame : {commonView, epicView, legendaryView}) {
        frame->SetActive(frame.Get() == &own);
    }
    iconImage->Sprite = std::move(sprite);
    GetNode().SetActive(true);
}

void CoreSkillsPanel::Construct(MoraineUserController& moraineUserController,
                                IResourceManager& resourceManager) {
    _resourceManager = &resourceManager;
    _hero = moraineUserController.GetState()->MoraineLevelData()->LevelState.Character;
    _hero->CharacterData().TakeCard.Subscribe(*this, &CoreSkillsPanel::TakeCard);
    _hero->CharacterData().RemoveCard.Subscribe(*this, &CoreSkillsPanel::RemoveCard);
}

void CoreSkillsPanel::OnCreate() {
    BaseUIController::OnCreate();
    Init();
}

void CoreSkillsPanel::Init() {
    // Cards taken before the panel subscribed raise no event for it, so they are added here by
    // hand.
    for (const CardModel& card : _hero->CharacterData().HoldCards) {
        TakeCard(card);
    }
}

void CoreSkillsPanel::TakeCard(const CardModel& card) {
    // A slot is free when no pair in _activeItems refers to it; the first free one is used, so a
    // gap left by a removed card is filled before later slots.
    const auto slot = std::ranges::find_if(_items, [this](const auto& item) {
        return std::ranges::count(_activeItems, item, &ShownCard::second) == 0;
    });
    // With every slot taken the card is logged and left out of the row; a later RemoveCard for it
    // then finds no pair to remove.
    if (slot == _items.end()) {
        engine::Log::Warning("Нет свободных айтемов для карты!");
        return;
    }
    (*slot)->InitCard(card, _resourceManager->GetSpriteByName(card.IconKey, ResourceGroup::core_icons));
    _activeItems.emplace_back(card, *slot);
    Arrange();
}

void CoreSkillsPanel::RemoveCard(const CardModel& card) {
    // Only the first equal card is removed, so of two identical cards one stays in the row.
    const auto shown = std::ranges::find(_activeItems, card, &ShownCard::first);
    if (shown != _activeItems.end()) {
        shown->second->Disable();
        _activeItems.erase(shown);
        Arrange();
    }
}

// One row across the strip, centred, in the order of the slots: once the cards no longer fit side by side
// they overlap, each later one over the one before, so that the strip never grows into the fight below it.
void CoreSkillsPanel::Arrange() {
    std::vector<engine::Node*> shown;
    for (const auto& item : _items) {
        // Walking _items and not _activeItems gives slot order, which differs from the order of
        // taking once a gap has been refilled.
        if (std::ranges::count(_activeItems, item, &ShownCard::second) > 0) {
            shown.push_back(&item->GetNode());
        }
    }
    if (shown.empty()) {
        return;
    }
    const float width = GetNode().LocalRect().Size.x;
    const float card = shown.front()->Size.x;
    const auto count = static_cast<float>(shown.size());
    // In a strip 600 wide, 11 cards of 100 get a step of at most (600 - 100) / 10 = 50. The
    // centres then run from -250 to 250, so the outer edges meet the strip's ends at -300 and 300.
    // A single card takes step 0, which avoids dividing by zero and puts it in the middle.
    const float step = count > 1 ? std::min(card + Spacing, (width - card) / (count - 1)) : 0;
    float x = -step * (count - 1) / 2;
    for (engine::Node* node : shown) {
        node->Position = {x, 0};
        // Moving each node last in turn makes the drawing order follow the row, so overlaps fall
        // the same way all along it.
        node->SetAsLastSibling();
        x += step;
    }
}

}  // namespace moraine
