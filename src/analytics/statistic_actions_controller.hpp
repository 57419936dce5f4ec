#pragma once

#include <string>

#include "analytics/events/statistic_vocabulary.hpp"
#include "analytics/first_stage_statistic_controller.hpp"

namespace moraine {

// The arguments of an "actions" event. Name only those that matter:
//
//     SendActionsEvent({.name1 = "balance", .actionType = "change", .name2 = "gold", .int1 = 5, .int2 = 30});
struct ActionsEventArguments {
    std::string name1;
    std::string actionType;
    std::string name2;
    std::string name3;
    std::string uuid1 = StatisticEventNullValues::DefaultGuid;
    std::string uuid2 = StatisticEventNullValues::DefaultGuid;
    std::string uuid3 = StatisticEventNullValues::DefaultGuid;
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
    int int5 = 0;
    int int6 = 0;
    int int7 = 0;
    int int8 = 0;
    int int9 = 0;
    int int10 = 0;
    int int11 = 0;
    int int12 = 0;
    std::string str1;
    std::string str2;
    std::string str3;
    std::string str4;
    std::string str5;
    std::string str6;
    std::string str7;
    std::string str8;
    std::string str9;
    std::string str10;
    std::string str11;
    std::string str12;
};

// Sends "actions" events, the game's general-purpose record.
class StatisticActionsController : public FirstStageStatisticController {
public:
    using FirstStageStatisticController::FirstStageStatisticController;

    void SendActionsEvent(ActionsEventArguments arguments);
};

}  // namespace moraine
