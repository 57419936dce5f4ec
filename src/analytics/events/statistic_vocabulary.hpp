/*
 * Gives C++ names to the fixed words of the statistics, so that callers need not spell them out.
 * Each nested namespace is a vocabulary of its own, and a word may occur in several, such as
 * "start", "skill" or "bank". Only the text reaches the server: a constant can be renamed freely,
 * but a changed text is a different word there. The constants are C strings, so compare them
 * through std::string or std::string_view; == between two of them compares addresses.
 */
#pragma once

// The words that the statistics server knows.
namespace moraine {

namespace StatisticEventNullValues {
inline constexpr const char* Empty = "";
// An int and not a pointer. As a named variable rather than a literal 0, it does not convert to a
// null pointer, so it cannot stand in for one of the texts.
inline constexpr int Null = 0;
// The usual text form of a GUID, 32 digits in groups of 8, 4, 4, 4 and 12 with hyphens between
// them, 36 characters in all. A fresh StatisticEventActions has it in uuid1 to uuid3.
inline constexpr const char* DefaultGuid = "00000000-0000-0000-0000-000000000000";
}  // namespace StatisticEventNullValues

// For `name1` to `name3` of "actions" events.
namespace StatisticEventActionsName {
inline constexpr const char* Gdpr = "gdpr";
inline constexpr const char* Tutorial = "tutorial";
// The constant and its text differ here, so a search of the code for "questionnaire" finds this
// line and not the places that use it.
inline constexpr const char* Survey = "questionnaire";
inline constexpr const char* Battle = "battle";
inline constexpr const char* Ping = "ping";
inline constexpr const char* Anr = "anr";
// Singular, as in the server name of StatisticEventReward; the reward source "rewards" is another
// word.
inline constexpr const char* Reward = "reward";
inline constexpr const char* Achievements = "achievements";
inline constexpr const char* Balance = "balance";
// StatisticRewardSource has a constant with the same name and text, but that one belongs to
// another vocabulary.
inline constexpr const char* DailyQuests = "daily_quests";
inline constexpr const char* EquipTable = "equip_table";
inline constexpr const char* HeroTable = "hero_table";
inline constexpr const char* Tabs = "tabs";
inline constexpr const char* StartButton = "start_button";
inline constexpr const char* Chest = "chest";
inline constexpr const char* Stats = "stats";
inline constexpr const char* Rank = "rank";
inline constexpr const char* Atk = "atk";
inline constexpr const char* Def = "def";
inline constexpr const char* Hp = "hp";
inline constexpr const char* Board = "board";
// Also found among the actions below with the same text. This one is meant for a name field, the
// other for the action field, so a change to one does not carry over to the other.
inline constexpr const char* StatCard = "stat_card";
}  // namespace StatisticEventActionsName

// For `action` of "actions" events.
namespace StatisticEventActionsAction {
inline constexpr const char* Show = "show";
inline constexpr const char* Close = "close";
inline constexpr const char* Accept = "accept";
// Written in camel case, while "get_reward", "up_one" and others in this list use underscores. The
// text has to stay as it is.
inline constexpr const char* EnterPoint = "enterPoint";
inline constexpr const char* Start = "start";
// One letter short of Start above. Both are valid words, so the compiler cannot catch a mix-up.
inline constexpr const char* Star = "star";
inline constexpr const char* Finish = "finish";
inline constexpr const char* Next = "next";
inline constexpr const char* Pause = "pause";
inline constexpr const char* Change = "change";
inline constexpr const char* Tap = "tap";
inline constexpr const char* Merge = "merge";
inline constexpr const char* Success = "success";
inline constexpr const char* Buy = "buy";
inline constexpr const char* Open = "open";
// Separate from the plain "get" below, so a query that matches only the beginning of the word
// would count both.
inline constexpr const char* GetReward = "get_reward";
inline constexpr const char* Complete = "complete";
inline constexpr const char* Get = "get";
inline constexpr const char* Equip = "equip";
// One word without an underscore, although the constant has a capital in the middle.
inline constexpr const char* UnEquip = "unequip";
inline constexpr const char* UpOne = "up_one";
inline constexpr const char* UpMax = "up_max";
inline constexpr const char* StatCard = "stat_card";
// A word of its own beside "up_one" and "up_max", not a prefix to be completed.
inline constexpr const char* Up = "up";
inline constexpr const char* Config = "config";
inline constexpr const char* Roll = "roll";
inline constexpr const char* Quit = "quit";
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* Skill = "skill";
}  // namespace StatisticEventActionsAction

// For `mode` of "loading" events. The first three are followed by the name of a scene.
namespace StatisticEventLoadingMode {
// The underscore at the end separates the scene's name: with a scene called Main the mode is
// "StartLoading_Main". It also keeps this prefix apart from the next one, since
// "StartLoadingComplete_" does not begin with "StartLoading_".
inline constexpr const char* StartLoadingScene = "StartLoading_";
inline constexpr const char* StartLoadingSceneComplete = "StartLoadingComplete_";
inline constexpr const char* EndLoadingScene = "EndLoading_";
// From here on the constants are whole modes and nothing is added to them.
inline constexpr const char* ResourcesComplete = "resourcesComplete";
inline constexpr const char* CreateExternalComplete = "createExternalComplete";
inline constexpr const char* BankControllerComplete = "bankControllerComplete";
inline constexpr const char* ParticleSystemComplete = "particleSystemComplete";
inline constexpr const char* ShowWorld = "showWorld";
// The two pairs for AppsFlyer end differently. Conversion data has "Success" and "Fail", whereas
// the attribution has no ending at all for the first case and "Failure" for the second.
inline constexpr const char* AppsFlyerConversionDataSuccess = "appsFlyerConversionDataSuccess";
inline constexpr const char* AppsFlyerConversionDataFail = "appsFlyerConversionDataFail";
inline constexpr const char* AppsFlyerAppOpenAttribution = "appsFlyerAppOpenAttribution";
inline constexpr const char* AppsFlyerAppOpenAttributionFailure = "appsFlyerAppOpenAttributionFailure";
inline constexpr const char* FirebaseAvailable = "firebaseAvailable";
inline constexpr const char* FirebaseUnavailable = "firebaseUnavailable";
inline constexpr const char* PurchaseControllerCreate = "purchaseControllerCreate";
// Also the beginning of "purchaseControllerInitSuccess", so tell the two apart by comparing the
// whole text.
inline constexpr const char* PurchaseControllerInit = "purchaseControllerInit";
inline constexpr const char* PurchaseControllerInitSuccess = "purchaseControllerInitSuccess";
inline constexpr const char* AfterCheckState = "afterCheckState";
inline constexpr const char* IsCurrentLocaleVersion = "isCurrentLocaleVersion";
inline constexpr const char* IsNotCurrentLocaleVersion = "isNotCurrentLocaleVersion";
inline constexpr const char* AfterUpdateLocale = "afterUpdateLocale";
// Here too the next mode begins with the whole of this one and adds "Again".
inline constexpr const char* AfterCheckPacks = "afterCheckPacks";
inline constexpr const char* AfterCheckPacksAgain = "afterCheckPacksAgain";
inline constexpr const char* AfterCheckInternet = "afterCheckInternet";
inline constexpr const char* AfterGameUpdate = "afterGameUpdate";
inline constexpr const char* RestartLanguagesCheck = "restartLanguagesCheck";
// Three later modes contain this text: two add "IsLoading" or "IsNotLoading", and
// "afterCheckExpansionsPacks" has it with a capital C.
inline constexpr const char* CheckExpansionsPacks = "checkExpansionsPacks";
inline constexpr const char* AfterCheckExpansionsPacks = "afterCheckExpansionsPacks";
inline constexpr const char* CheckExpansionsPacksIsLoading = "checkExpansionsPacksIsLoading";
inline constexpr const char* CheckExpansionsPacksIsNotLoading = "checkExpansionsPacksIsNotLoading";
inline constexpr const char* BeforeDownloadsPacks = "beforeDownloadsPacks";
inline constexpr const char* AfterDownloadsPacks = "afterDownloadsPacks";
inline constexpr const char* AfterShowPacksLoading = "afterShowPacksLoading";
inline constexpr const char* BeforeWaitUntil = "beforeWaitUntil";
inline constexpr const char* AfterWaitUntil = "afterWaitUntil";
inline constexpr const char* ExpansionsLoaded = "expansionsLoaded";
inline constexpr const char* InternetWindowIsNull = "internetWindowIsNull";
inline constexpr const char* InternetWindowIsNotNull = "internetWindowIsNotNull";
// The five modes from here to LoadingLocaleFailed start with a capital, unlike the whole modes
// around them. This one is no scene mode: an "L" and not an underscore follows "StartLoading".
inline constexpr const char* StartLoadingLocale = "StartLoadingLocale";
inline constexpr const char* EndLoadingLocaleSuccess = "EndLoadingLocaleSuccess";
inline constexpr const char* EndLoadingLocaleFailed = "EndLoadingLocaleFailed";
inline constexpr const char* LoadingLocaleCompleted = "LoadingLocaleCompleted";
// The text also occurs inside "EndLoadingLocaleFailed", so a search for a part of the mode would
// find both.
inline constexpr const char* LoadingLocaleFailed = "LoadingLocaleFailed";
inline constexpr const char* LocaleCheckUpdate = "localeCheckUpdate";
inline constexpr const char* LocaleHasUpdate = "localeHasUpdate";
}  // namespace StatisticEventLoadingMode

namespace LevelEventTypes {
// Start, Win, Lose and Quit have the same texts as their namesakes in StatisticEventActionsAction;
// Hide has no counterpart there.
inline constexpr const char* Start = "start";
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* Quit = "quit";
inline constexpr const char* Hide = "hide";
}  // namespace LevelEventTypes

namespace StatisticEventQuestAction {
// The capital also keeps the constant clear of the C++ keyword new.
inline constexpr const char* New = "new";
inline constexpr const char* Complete = "complete";
}  // namespace StatisticEventQuestAction

namespace StatisticEventErrorType {
inline constexpr const char* Report = "report";
inline constexpr const char* Feedback = "feedback";
inline constexpr const char* Validate = "validate";
}  // namespace StatisticEventErrorType

namespace StatisticVideoType {
// Bank, Daily and Organizer are reward sources as well, with the same texts.
inline constexpr const char* Bank = "bank";
inline constexpr const char* Daily = "daily";
inline constexpr const char* Lives = "lives";
inline constexpr const char* Mt = "mt";
inline constexpr const char* PreLose = "pre_lose";
// Distinct from "lives" above, though it ends with that word.
inline constexpr const char* EventLives = "event_lives";
inline constexpr const char* Organizer = "organizer";
}  // namespace StatisticVideoType

namespace StatisticBoosterData {
// Three pairs of opposites, each negated in its own way: "un", "not_" and "no_". The opposite of a
// word can therefore not be built by one rule. Each negative also contains its positive, as
// "unlocked" does "locked", so only a comparison of the whole text tells them apart.
inline constexpr const char* Locked = "locked";
inline constexpr const char* Unlocked = "unlocked";
inline constexpr const char* Chosen = "chosen";
inline constexpr const char* NotChosen = "not_chosen";
inline constexpr const char* Timer = "timer";
inline constexpr const char* NoTimer = "no_timer";
}  // namespace StatisticBoosterData

namespace StatisticRewardSource {
// In this list each text is its constant in lower case with underscores between the words, as in
// DressUpMiniGame and "dress_up_mini_game". No text occurs twice, so a source can be traced back
// to one constant.
inline constexpr const char* Scenario = "scenario";
inline constexpr const char* DailyQuests = "daily_quests";
inline constexpr const char* TreasureHunter = "treasure_hunter";
inline constexpr const char* Puzzle = "puzzle";
inline constexpr const char* Rotate = "rotate";
inline constexpr const char* Organizer = "organizer";
inline constexpr const char* Location = "location";
inline constexpr const char* Investigation = "investigation";
inline constexpr const char* Event = "event";
inline constexpr const char* HardUpdate = "hard_update";
inline constexpr const char* EndlessSale = "endless_sale";
inline constexpr const char* ThreeProductSale = "three_product_sale";
inline constexpr const char* Video = "video";
inline constexpr const char* Level = "level";
inline constexpr const char* Moneybox = "moneybox";
inline constexpr const char* Bank = "bank";
inline constexpr const char* VirtualPurchase = "virtual_purchase";
inline constexpr const char* CheatPanel = "cheat_panel";
// The two capitals stay together as one word, so it is "fb_sync" and not "f_b_sync".
inline constexpr const char* FBSync = "fb_sync";
inline constexpr const char* Food = "food";
// Starts with the text of the next source, so a match on "tournament" as a prefix takes in both.
inline constexpr const char* TournamentQuals = "tournament_quals";
inline constexpr const char* Tournament = "tournament";
inline constexpr const char* Narrative = "narrative";
inline constexpr const char* Rewards = "rewards";
inline constexpr const char* MagicTime = "magic_time";
inline constexpr const char* PurchaseMoves = "purchase_moves";
inline constexpr const char* Race = "race";
// The five battle pass sources share the beginning "battle_pass_", which allows them to be grouped
// by prefix.
inline constexpr const char* BattlePassPurchase = "battle_pass_purchase";
inline constexpr const char* BattlePassFinish = "battle_pass_finish";
inline constexpr const char* BattlePassClaimFree = "battle_pass_claim_free";
inline constexpr const char* BattlePassClaimPremium = "battle_pass_claim_premium";
inline constexpr const char* BattlePassComfortingReward = "battle_pass_comforting_reward";
inline constexpr const char* FunnyDucks = "funny_ducks";
// The bare word, besides "virtual_purchase", "purchase_moves" and "battle_pass_purchase", which
// all contain it. The event for real purchases is called "realpurchase", without an underscore.
inline constexpr const char* Purchase = "purchase";
inline constexpr const char* Ruler = "ruler";
inline constexpr const char* Collectibles = "collectibles";
inline constexpr const char* LevelCap = "level_cap";
inline constexpr const char* Competition = "competition";
inline constexpr const char* Skill = "skill";
inline constexpr const char* PlayerForm = "player_form";
inline constexpr const char* ReturnRewards = "return_rewards";
inline constexpr const char* DressUpMiniGame = "dress_up_mini_game";
inline constexpr const char* ChallengeLevels = "challenge_levels";
inline constexpr const char* NotificationsRegister = "notifications_register";
inline constexpr const char* Social = "social";
// Not the same text as Survey in StatisticEventActionsName, which is "questionnaire".
inline constexpr const char* Questionary = "questionary";
// Separate from "daily_quests", which begins with the same word.
inline constexpr const char* Daily = "daily";
}  // namespace StatisticRewardSource

}  // namespace moraine
