#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/board/cells/cell_property_processors.hpp"
#include "game/board/events/choice_variant.hpp"

namespace moraine {

class EventsWindow;
class ModelsController;

// Runs one event: it fills the dialog step by step and applies what the player chooses. A fight ends the
// event.
class EventCellPropertyProcessor final : public BaseCellPropertyProcessor {
public:
    static constexpr float WindowShowDelay = 0.2f;

    EventCellPropertyProcessor(ViewManager& viewManager, MoraineLevelData& levelData,
                               ModelsController& modelsController,
                               MoraineCoreSceneController& sceneController)
        : BaseCellPropertyProcessor(levelData, viewManager),
          _modelsController(modelsController),
          _sceneController(sceneController) {}

    engine::Task<> ProcessAsync(CellPropertyPtr cellProperty) override;

private:
    using EventPtr = std::shared_ptr<const EventModel>;
    // What one side of a step offers, in the order in which its button applies it.
    struct Offers {
        std::vector<IChoiceVariant> Take;
        std::vector<IChoiceVariant> Give;
    };

    EventPtr EventToRun() const;
    engine::Task<> OpenEventsWindow();
    void CloseEventsWindow();
    engine::Task<> RunSteps(EventPtr event);
    // True when the event goes on.
    engine::Task<bool> RunStep(EventStepModel step);

    Offers ShowSide(const std::optional<EventStepVariantModel>& model, ChoiceVariantType side);
    std::vector<IChoiceVariant> TryAddCardViews(const std::optional<EventAction>& action,
                                                VariantActionType actionType, ChoiceVariantType side);
    std::vector<CardModel> DealCards(const EventAction& action, VariantActionType actionType);

    engine::Task<> HandleVariantAsync(EventStepVariantModel model, IChoiceVariant variant, Offers offers);
    engine::Task<> Fight(std::optional<EventAction> action);
    void HandleVariant(const IChoiceVariant& variant);
    void ChangeStats(const std::string& changeStatsId);

    ModelsController& _modelsController;
    MoraineCoreSceneController& _sceneController;
    engine::Ref<EventsWindow> _eventsWindow;  // empty once closed
    EventPtr _property;
    std::optional<CardModel> _prevStepChosenCard;  // given away earlier in this event
};

}  // namespace moraine
