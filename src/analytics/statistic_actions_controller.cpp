/*
 * Turns a bundle of named arguments into one "actions" event and hands it to the statistic
 * controller, which makes the post text from it and queues that for sending.
 */
#include "analytics/statistic_actions_controller.hpp"

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/i_statistic_controller.hpp"

namespace moraine {

// The arguments come by value, so their strings can be moved into the event without touching the
// caller's own.
void StatisticActionsController::SendActionsEvent(ActionsEventArguments arguments) {
    auto event = NewEvent<StatisticEventActions>(IncrementEvent());
    // Every argument is assigned, those left at their defaults too, so an event object that is
    // used again keeps no old value in these fields.
    event->action = std::move(arguments.actionType);
    event->name1 = std::move(arguments.name1);
    event->name2 = std::move(arguments.name2);
    event->name3 = std::move(arguments.name3);
    event->uuid1 = std::move(arguments.uuid1);
    event->uuid2 = std::move(arguments.uuid2);
    event->uuid3 = std::move(arguments.uuid3);
    event->int1 = arguments.int1;
    event->int2 = arguments.int2;
    event->int3 = arguments.int3;
    event->int4 = arguments.int4;
    event->int5 = arguments.int5;
    event->int6 = arguments.int6;
    event->int7 = arguments.int7;
    event->int8 = arguments.int8;
    event->int9 = arguments.int9;
    event->int10 = arguments.int10;
    event->int11 = arguments.int11;
    event->int12 = arguments.int12;
    event->str1 = std::move(arguments.str1);
    event->str2 = std::move(arguments.str2);
    event->str3 = std::move(arguments.str3);
    event->str4 = std::move(arguments.str4);
    event->str5 = std::move(arguments.str5);
    event->str6 = std::move(arguments.str6);
    event->str7 = std::move(arguments.str7);
    event->str8 = std::move(arguments.str8);
    event->str9 = std::move(arguments.str9);
    event->str10 = std::move(arguments.str10);
    event->str11 = std::move(arguments.str11);
    event->str12 = std::move(arguments.str12);
    // StatisticController is an inherited member here, not the class. Ownership goes with the
    // call, so the event must not be used after it.
    StatisticController.SendEvent(std::move(event));
}

}  // namespace moraine
