/*
 * Holds the player's identifiers, purchase figures and the progress of what was reported to
 * analytics services, as plain records described for JSON. Apart from GetMaxUsualStatisticPrice,
 * which searches pricesCount, the getters compute no figures from the purchase data. Whoever
 * records a purchase must therefore bring the related fields up to date together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/event.hpp"
#include "engine/data/ordered_map.hpp"

namespace moraine {

// The attribution service's conversion data, under its own keys.
struct AppsFlyerAttribution {
    // An optional string tells a value that was not supplied from one that is empty.
    std::optional<std::string> adgroup_id;
    std::optional<std::string> retargeting_conversion_type;
    std::optional<std::string> click_time;
    std::optional<std::string> match_type;
    std::optional<std::string> adset;
    std::optional<std::string> af_channel;
    std::optional<std::string> campaign_id;
    std::optional<std::string> install_time;
    std::optional<std::string> media_source;
    std::optional<std::string> agency;
    std::optional<std::string> af_siteid;
    std::optional<std::string> af_status;
    std::optional<std::string> ad_id;
    std::optional<std::string> af_sub1;
    std::optional<std::string> af_sub2;
    std::optional<std::string> af_sub3;
    std::optional<std::string> af_sub4;
    std::optional<std::string> af_sub5;
    std::optional<std::string> adset_id;
    std::optional<std::string> campaign;
    std::optional<std::string> http_referrer;
    std::optional<std::string> adgroup;
    std::optional<std::string> af_message;
    // Unlike the strings above, a flag cannot tell a missing value from false.
    bool is_fb = false;
    bool is_first_launch = false;
    bool iscache = false;
    bool is_paid = false;
    bool is_mobile_data_terms_signed = false;
};
// The member names serve as the keys, so renaming one here cuts it off from data stored under the
// old name.
BOOST_DESCRIBE_STRUCT(AppsFlyerAttribution, (),
                      (adgroup_id, retargeting_conversion_type, click_time, match_type, adset, af_channel,
                       campaign_id, install_time, media_source, agency, af_siteid, af_status, ad_id, af_sub1,
                       af_sub2, af_sub3, af_sub4, af_sub5, adset_id, campaign, http_referrer, adgroup,
                       af_message, is_fb, is_first_launch, iscache, is_paid, is_mobile_data_terms_signed))

// The social network's install data.
struct FacebookAttribution {
    // These identifiers are numbers, while AppsFlyerAttribution has ad_id, adgroup_id and
    // campaign_id as optional strings, so the two records cannot be copied member by member.
    std::int64_t ad_id = 0;
    std::int64_t adgroup_id = 0;
    std::int64_t campaign_id = 0;
    std::int64_t campaign_group_id = 0;
    std::int64_t account_id = 0;
    std::string ad_objective_name;
    std::string adgroup_name;
    std::string campaign_name;
    std::string campaign_group_name;
    std::string publisher_platform;
    std::string platform_position;
    bool is_instagram = false;
};
BOOST_DESCRIBE_STRUCT(FacebookAttribution, (),
                      (ad_id, adgroup_id, campaign_id, campaign_group_id, account_id, ad_objective_name,
                       adgroup_name, campaign_name, campaign_group_name, publisher_platform,
                       platform_position, is_instagram))

struct UserAppsFlyerData {
    int sendCountBankShow = 0;
    int sendCountBankOpen = 0;
    int sendCountBankMore = 0;
    int sendCountSkip = 0;
    // Starts at -1, which differs from the 0 that StatisticData::ltv starts at.
    int lastSendLtValue = -1;
    // A vector does not refuse duplicates, so code that wants each id once must look before it
    // adds.
    std::vector<std::string> skippedScenarioId;
    AppsFlyerAttribution attribution;
    engine::OrderedMap<int, std::string> events;
};
BOOST_DESCRIBE_STRUCT(UserAppsFlyerData, (),
                      (sendCountBankShow, sendCountBankOpen, sendCountBankMore, sendCountSkip,
                       lastSendLtValue, skippedScenarioId, attribution, events))

struct UserFirebaseData {
    // Separate from the member of the same name in UserAppsFlyerData, so each service has its own
    // progress.
    int lastSendLtValue = -1;
    std::vector<int> sentRevenueValues;
};
BOOST_DESCRIBE_STRUCT(UserFirebaseData, (), (lastSendLtValue, sentRevenueValues))

// The player's identifiers and analytics counters.
struct StatisticData {
    // The price paid most often, the highest among equals; 0 without purchases.
    int GetMaxUsualStatisticPrice() const;
    // Returns the money reward of the last purchase, which is a different field from the prices
    // counted in pricesCount.
    int GetLastPurchasedCashValue() const { return lastPurchaseMoneyRewardValue; }
    int GetLastStatisticPriceValue(int /*count*/) const { return 0; }
    int GetMaxPurchaseValue() const { return maxPurchaseValue; }
    // A stored count that belongs to maxPurchaseValue; it is not looked up in pricesCount, so the
    // two agree only if both are kept up to date.
    int GetMaxPurchaseCount() const { return maxPurchaseValueCount; }
    float GetAveragePurchaseValue() const { return averagePurchaseValue; }
    bool ContainsPurchasedId(std::string_view /*id*/) const { return false; }
    // The comparison is exact and case-sensitive, and an empty id matches while UserId is empty.
    bool IsUserId(std::string_view id) const { return id == UserId; }

    // UserController gives a new user a fresh GUID for each of these two, and does the same for a
    // stored user whose save left one empty.
    std::string UserId;
    std::string deviceId;
    // UserController sets both install versions when it creates a user and leaves them alone when
    // it loads one. This one is the app version; the next is the soft update version found in the
    // preferences.
    int installVersion = 0;
    int installSoftVersion = 0;
    std::int64_t installTime = 0;
    std::int64_t ltv = 0;
    int transactions = 0;
    int transactionHard = 0;
    float averagePurchaseValue = 0;
    int maxPurchaseValue = 0;
    int maxPurchaseValueCount = 0;
    int lastPurchaseMoneyRewardValue = 0;
    std::int64_t lastPurchaseTime = 0;
    // Maps a price to the number of times it was paid: {5: 2, 10: 1} means two purchases at 5 and
    // one at 10.
    engine::OrderedMap<int, int> pricesCount;
    int rateUsShowCount = 0;
    UserAppsFlyerData AppsFlyerData;
    UserFirebaseData FirebaseData;
    int notificationSendCount = 0;
    std::int64_t lastActivityTime = 0;
    int lastEnterDay = 0;
    int enterDayCountWithoutPurchase = 0;
    int lastPurchaseDay = 0;
    int purchaseDayCountWithoutMaxValuePurchase = 0;

    // Carries no arguments, so a subscriber has to read the record; the fields should be up to
    // date before it is raised. It is not described below and so is not part of the JSON form.
    engine::Event<> NewPurchase;
};
// A new field must be added to this list too. One that is left out still compiles, but reading and
// writing by description pass it over.
BOOST_DESCRIBE_STRUCT(StatisticData, (),
                      (UserId, deviceId, installVersion, installSoftVersion, installTime, ltv, transactions,
                       transactionHard, averagePurchaseValue, maxPurchaseValue, maxPurchaseValueCount,
                       lastPurchaseMoneyRewardValue, lastPurchaseTime, pricesCount, rateUsShowCount,
                       AppsFlyerData, FirebaseData, notificationSendCount, lastActivityTime, lastEnterDay,
                       enterDayCountWithoutPurchase, lastPurchaseDay,
                       purchaseDayCountWithoutMaxValuePurchase))

}  // namespace moraine
