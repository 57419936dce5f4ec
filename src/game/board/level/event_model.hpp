/*
 * Holds the events of a level as plain data: an event has a list of steps, a step offers up to two
 * sides, and a side carries what it gives and what it takes. The Boost descriptions list the
 * members for code that walks them, so a member and its entry there change together. A heal event
 * has the same data and differs in the cell type it reports.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/level/cell_property.hpp"
#include "game/board/level/event_type.hpp"

namespace moraine {

enum class EventButtonType { None, Leave, Battle, Agree };
BOOST_DESCRIBE_ENUM(EventButtonType, None, Leave, Battle, Agree)

// What one side of a step gives or takes.
struct EventAction {
    std::string BattleId;
    std::vector<std::string> ChangeStatsIds;
    bool TryGiveLegendaryCard = false;
    // In a take, an amount above zero counts as taking cards, which one event may do once.
    int ShowCardsAmount = 0;
    int LegendaryProbability = 0;
    int EpicProbability = 0;
    int CommonProbability = 0;
};
BOOST_DESCRIBE_STRUCT(EventAction, (),
                      (BattleId, ChangeStatsIds, TryGiveLegendaryCard, ShowCardsAmount, LegendaryProbability,
                       EpicProbability, CommonProbability))

// One side of a step.
struct EventStepVariantModel {
    EventButtonType ButtonType = EventButtonType::None;
    std::string ButtonText;
    std::optional<EventAction> ActionGive;
    std::optional<EventAction> ActionTake;
    bool IsBreak = false;  // choosing it ends the event
};
BOOST_DESCRIBE_STRUCT(EventStepVariantModel, (), (ButtonType, ButtonText, ActionGive, ActionTake, IsBreak))

struct EventStepModel {
    std::string DescriptionText;
    // The left side of the dialog, where a fight or an agreement belongs; the second is the right
    // side, kept for the way out.
    std::optional<EventStepVariantModel> StepVariant1;
    std::optional<EventStepVariantModel> StepVariant2;
};
BOOST_DESCRIBE_STRUCT(EventStepModel, (), (DescriptionText, StepVariant1, StepVariant2))

// A short dialog of choices. Its texts are terms.
struct EventModel : ICellProperty {
    CellPropertyType PropertyType() const override { return CellPropertyType::Event; }

    EventType Type{};
    std::string HeaderText;
    std::vector<std::optional<EventStepModel>> Steps;
};
BOOST_DESCRIBE_STRUCT(EventModel, (ICellProperty), (Type, HeaderText, Steps))

struct HealEventModel : EventModel {
    CellPropertyType PropertyType() const override { return CellPropertyType::EventHeal; }
};
BOOST_DESCRIBE_STRUCT(HealEventModel, (EventModel), ())

struct EventModels {
    // The file's root must describe exactly one member, because RecordsOf picks the list by that
    // and stops the build otherwise.
    std::vector<std::shared_ptr<EventModel>> Events;
};
BOOST_DESCRIBE_STRUCT(EventModels, (), (Events))

struct HealEventModels {
    std::vector<std::shared_ptr<HealEventModel>> Events;
};
BOOST_DESCRIBE_STRUCT(HealEventModels, (), (Events))

}  // namespace moraine
