#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"
#include "game/board/cards/card_model.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace moraine {

class IResourceManager;
class MoraineCoreSceneController;
class WheelCellView;

// One reel of the card merchant: ten cells of one rarity, some of them empty, and a spin that stops nine
// cells further on.
class SlotView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static constexpr int NUM_OF_CELLS = 10;

    struct ListEntry {
        engine::Ref<WheelCellView> View;
        std::optional<CardModel> Model;  // none for an empty cell
    };
    struct RollData {
        int Price = 0;
        std::optional<CardModel> Model;
    };

    void InitSlot(engine::PrefabOf<WheelCellView> skillObj, float chance, float speedMult,
                  MoraineCoreSceneController& coreSceneController, CardRarity rarity,
                  IResourceManager& resourceManager);
    void SpawnVariants();
    void OnRollClick();
    void OnRollEnd();
    void ReinitEntries();

    int GetPrice() const { return _price; }
    engine::Button& GetRollButton() const { return *_rollSlot; }
    const std::vector<ListEntry>& Entries() const { return _entries; }

    // Every position but the first, uniformly.
    template <class T>
    static void ShuffleExceptFirst(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
        for (int last = static_cast<int>(list.size()) - 1; last > 1; --last) {
            std::swap(list[last], list[random.Range(1, last + 1)]);
        }
    }

    engine::Event<const RollData&> RollStarted;
    engine::Event<const RollData&> RollEnded;

private:
    // The dealer's cards for this reel, padded with empty cells to `size`.
    std::vector<std::optional<CardModel>> Deal(int size, const std::optional<CardModel>& leftOut);
    void Fill(ListEntry& entry, std::optional<CardModel> card);
    float SpinTime() const;

    float _spacingY = 250;
    engine::Ref<engine::Node> _slotParent;
    engine::Ref<engine::Button> _rollSlot;
    int _price = 0;
    engine::Ref<engine::Text> _priceText;

    std::vector<ListEntry> _entries;
    engine::PrefabOf<WheelCellView> _skillObj;
    float _chance = 0;
    float _speedMultiplier = 1;
    CardRarity _rarity = CardRarity::Common;
    MoraineCoreSceneController* _moraineCoreSceneController = nullptr;
    IResourceManager* _resourceManager = nullptr;
    bool _isRolling = false;
};

}  // namespace moraine
