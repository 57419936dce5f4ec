/*
 * Takes the locale controller through start-up, lookup, merging and download, with built-in files
 * in a catalogue, stored files on the device and new ones from the test server. Start repeats the
 * start-up steps in a new run over the same device, so preferences and stored files of one run are
 * there for the next. A lookup follows the current language in the user data, which is why tests
 * switch language by writing there.
 */
#include "online/locale/locale_controller.hpp"

#include "analytics/events/statistic_events.hpp"
#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/i_statistic_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_loading_controller.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/data/file.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "online/requests/locale_request_controller.hpp"
#include "tests/online/online_fixture.hpp"

namespace moraine::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const std::string GetLocale = "/emberglade/locale/api/v2/get-locale";
const std::string HasUpdate = "/emberglade/locale/api/v2/has-update";

// A file of one language, long enough to pass for a download.
std::string LanguageFile(const LanguageData& language, const std::map<std::string, std::string>& texts) {
    LanguageSource source{{{"padding", {{std::string(100, '.')}, "padding"}}}, {language}};
    for (const auto& [term, text] : texts) {
        // Each term holds one text, matching the single language that the file lists.
        source.Dictionary.emplace(term, TermData{{text}, term});
    }
    return WriteLanguageFile(source);
}

class LoadingModes : public IStatisticController {
public:
    void ApplicationStart(bool) override {}
    bool IsInstall() const override { return false; }
    void Init() override {}
    void SendEvent(std::unique_ptr<BaseStatisticEvent> event) override {
        // The cast to a reference throws for an event of another type, so only loading events can
        // be recorded.
        Sent.push_back(dynamic_cast<StatisticEventLoading&>(*event).mode);
    }

    std::vector<std::string> Sent;
};

class LocaleTest : public OnlineFixture {
protected:
    LocaleTest() {
        AddBuiltIn("languages", R"([{"Code": "en", "Name": "English"}, {"Code": "ja", "Name": "Japanese"},
                                    {"Code": "ru", "Name": "Russian"}])");
        // The gaps are deliberate: later is empty in Japanese, blank is empty in both, and Russian
        // has only yes. The lookup tests rely on them.
        AddBuiltIn("en", LanguageFile({}, {{"yes", "Yes"}, {"no", "No"}, {"later", "Later"}, {"blank", ""}}));
        AddBuiltIn("ja", LanguageFile({"ja", "Japanese"},
                                      {{"yes", "はい"}, {"no", "いいえ"}, {"later", ""}, {"blank", ""}}));
        AddBuiltIn("ru", LanguageFile({"ru", "Russian"}, {{"yes", "Да"}}));
        Server.Answer(HasUpdate, R"({"status": 0, "data": "yes"})");
    }
    // The run is bound to _catalogue, which is destroyed before the members of the base class.
    // Ending the run here keeps it from outliving the catalogue.
    ~LocaleTest() override { Game.reset(); }

    void AddBuiltIn(const char* name, std::string bytes) {
        _catalogue.Add(engine::AssetKind::Text, "languages", name, std::move(bytes));
    }

    // Goes through the steps of the start-up.
    LocaleController& Start(const std::string& userLanguage = "", const std::string& version = "1.0.0") {
        engine::Container& services = NewRun(version);
        services.BindInstance(_catalogue);
        services.Bind<LoadingModes>().As<IStatisticController>();
        services.Bind<ABTestController>();
        services.Bind<StatisticDataAccess>();
        services.Bind<StatisticEventsPool>();
        services.Bind<StatisticLoadingController>();
        services.Bind<RequestController>();
        services.Bind<LocaleRequestController>();
        services.Bind<LocaleController>();

        auto& locale = Get<LocaleController>();
        locale.LoadDefaultLanguage();
        locale.SetStartLanguageFromPrefs();
        Await(locale.LoadLanguages());
        // Taken before the user state is loaded, so it shows the language chosen from the
        // preference or the device alone.
        TextBeforeUser = locale.GetTranslation("yes");
        // The choice has to be in the user data before the start language is settled two steps
        // below.
        Users->Data.SetCurrentLanguage(userLanguage);
        Users->LoadState();
        Await(locale.SetStartCurrentLanguage());
        Game->Frames(2);
        return locale;
    }

    fs::path Stored(const std::string& code) const {
        return Device.FilesPath() / "languages" / (code + ".bytes");
    }

    std::string TextBeforeUser;

private:
    engine::Catalogue _catalogue;
};

TEST_F(LocaleTest, TheStartLanguageIsTheUsersThenTheDevicesThenEnglish) {
    // A choice by the user is kept as a code, one by the device as a name. German is not in the
    // list and falls back to English, Russian is taken in 1.0.0 but not in 1.1.0, and the unlisted
    // code ../x gives English even on a Japanese device.
    const struct {
        const char *Device, *User, *Version, *Chosen, *Text;
    } cases[] = {
        {"Japanese", "", "1.0.0", "Japanese", "はい"},   {"English", "ja", "1.0.0", "ja", "はい"},
        {"Japanese", "en", "1.0.0", "en", "Yes"},        {"German", "", "1.0.0", "English", "Yes"},
        {"Russian", "", "1.0.0", "Russian", "Да"},       {"Russian", "", "1.1.0", "English", "Yes"},
        {"Japanese", "../x", "1.0.0", "English", "Yes"},
    };
    // The cases share one device, so the preference of the last case is still there. Russian is
    // chosen although the case before it stored English, so the device outweighs an old
    // preference.
    for (const auto& test : cases) {
        Device.Language = test.Device;
        const LocaleController& locale = Start(test.User, test.Version);

        EXPECT_EQ(locale.GetTranslation("yes"), test.Text);
        EXPECT_EQ(locale.CurrentLanguage, test.Chosen);
        EXPECT_EQ(Users->Data.CurrentLanguage(), test.Chosen);
        EXPECT_EQ(Device.Prefs().GetString("Language"), test.Chosen);
    }
}

TEST_F(LocaleTest, FollowsThePreferenceAndThenTheUser) {
    Device.Prefs().SetString("Language", "Japanese");
    const LocaleController& locale = Start("ja");
    EXPECT_EQ(TextBeforeUser, "はい");
    // An empty Japanese text falls back to the English one.
    EXPECT_EQ(locale.GetTranslation("later"), "Later");
    std::string text = "stale";
    // The term is known but empty in both languages. That gives an empty text and still counts as
    // found, unlike an unknown term, which gives back its own name.
    EXPECT_EQ(locale.GetTranslation("blank"), "");
    EXPECT_TRUE(locale.TryGetTranslation("blank", text));
    EXPECT_EQ(text, "");

    // The switch takes effect at the next lookup, with no call to the controller.
    Users->Data.SetCurrentLanguage("en");
    EXPECT_EQ(locale.GetTranslation("yes"), "Yes");
}

TEST_F(LocaleTest, MergingPutsEachTextAtItsLanguagesPosition) {
    LocaleController& locale = Start("ru");
    locale.LoadLanguage("ja");
    // Three cases for merging: a new term with a text, a new term with none, and a known term with
    // none, which must not wipe out the text already loaded.
    locale.AddNewLanguage({"ja", "Japanese"}, {{"new", {{"新"}, "new"}}, {"hollow", {}}, {"yes", {}}});

    // The user still has Russian, which lacks this term, so the English text is given even though
    // Japanese is loaded too.
    EXPECT_EQ(locale.GetTranslation("no"), "No");
    Users->Data.SetCurrentLanguage("ja");
    EXPECT_EQ(locale.GetTranslation("no"), "いいえ");
    EXPECT_EQ(locale.GetTranslation("yes"), "はい");
    EXPECT_THAT(locale.LanguageSource.Dictionary.at("new").Languages, ElementsAre("新"));
    // A term with no texts is treated like an unknown or empty one: the lookup returns the term
    // itself, and the other form answers false and clears the old text.
    for (const char* term : {"hollow", "unknown", ""}) {
        std::string text = "stale";
        EXPECT_EQ(locale.GetTranslation(term), term);
        EXPECT_FALSE(locale.TryGetTranslation(term, text));
        EXPECT_EQ(text, "");
    }
}

TEST_F(LocaleTest, AStoredFileWinsUnlessItIsBad) {
    // The stored text differs from the built-in one, so the lookup shows which file was used.
    engine::WriteFile(Stored("ja"), LanguageFile({"ja", "Japanese"}, {{"yes", "うん"}}));
    LocaleController& locale = Start("ja");
    EXPECT_EQ(locale.GetTranslation("yes"), "うん");
    // Only ja has a stored file. CheckState drops en, which is just built in, and xx, which does
    // not exist.
    Users->Data.LanguagesData.Languages = {"en", "ja", "xx"};
    locale.CheckState();
    EXPECT_THAT(Users->Data.LanguagesData.Languages, ElementsAre("ja"));

    // Each file that is dropped says so in the log.
    const struct {
        std::string Bytes;
        std::string Logged;
    } bad[] = {
        {"", "The stored language ja is not loaded: "},
        {"garbage", "The stored language ja is not loaded: "},
        {"\xC0", "The stored language ja is not loaded: "},
        {std::string(MaxLanguageFileBytes + 1, ' '), "ja.bytes is larger than 8 MiB, so it is not read"}};
    for (const auto& file : bad) {
        engine::WriteFile(Stored("ja"), file.Bytes);
        // A bad stored file falls back to the built-in text, and the log count of 1 is for this
        // start alone.
        EXPECT_EQ(Start("ja").GetTranslation("yes"), "はい");
        EXPECT_EQ(Logged(file.Logged), 1) << file.Bytes.substr(0, 10);
    }
    LocaleController::ClearLanguages(Device);
    EXPECT_FALSE(fs::exists(Stored("ja")));
}

TEST_F(LocaleTest, AnUpdateFetchesStoresAndReloadsTheLanguage) {
    Server.Answer(GetLocale, LanguageFile({"en", "English"}, {{"yes", "Aye"}}));
    LocaleController& locale = Start();
    // An arbitrary old value that must come back as the date in the update request.
    Users->Data.LanguagesData.LastUpdate = 77;

    Await(locale.UpdateLocale());

    EXPECT_EQ(locale.GetTranslation("yes"), "Aye");
    // The question whether there is an update carries the date; the download that follows it does
    // not.
    EXPECT_EQ(Server.Requests(HasUpdate).at(0).Body, "version=175&locale=en&date=77");
    EXPECT_EQ(Server.Requests(GetLocale).at(0).Body, "version=175&locale=en");
    EXPECT_EQ(Users->Data.LanguagesData.LastUpdate, 1'700'000'000);
    EXPECT_THAT(Users->Data.LanguagesData.Languages, ElementsAre("en"));
    // The loading events come in this order: the check, the start of the download, its success.
    EXPECT_THAT(Get<LoadingModes>().Sent,
                ElementsAre("localeCheckUpdate", "StartLoadingLocale", "EndLoadingLocaleSuccess"));

    // The new run would prefer the stored file, so AfterGameUpdate has to delete it and bring back
    // the built-in text.
    Await(Start().AfterGameUpdate());
    EXPECT_FALSE(fs::exists(Stored("en")));
    EXPECT_EQ(Get<LocaleController>().GetTranslation("yes"), "Yes");
}

TEST_F(LocaleTest, AFailedDownloadIsReportedAndCostsNothing) {
    const std::string installed = LanguageFile({"ja", "Japanese"}, {{"yes", "うん"}});
    engine::WriteFile(Stored("ja"), installed);
    LocaleController& locale = Start("ja");
    Users->Data.LanguagesData.Languages = {"en", "ja"};
    // The check has to succeed first, so that the failures below come from the download itself.
    ASSERT_TRUE(Await(locale.CheckUpdate()));

    using Reply = TestServer::Reply;
    // An error status with a good body, a long body that is no language file, a readable file with
    // no terms and none of the usual padding, and a broken connection.
    for (const Reply& bad : {Reply{.Status = 500, .Body = installed}, Reply{.Body = std::string(200, '<')},
                             Reply{.Body = WriteLanguageFile({{}, {{"ja", "Japanese"}}})},
                             Reply{.Failure = TestServer::Fault::Reset}}) {
        Server.On(GetLocale, [bad](const TestServer::Request& request) {
            // The request ends with its language code, so only Japanese gets the bad reply.
            // English succeeds, and one failed language is enough to leave LastUpdate at 0.
            return request.Body.ends_with("ja") ? bad : Reply{.Body = LanguageFile({"en", "English"}, {})};
        });
        // All three ways to download are tried against the same reply, and none may touch the
        // stored file.
        EXPECT_FALSE(Await(locale.DownloadLanguageAsync("ja")));
        locale.DownloadLanguage("ja");
        Await(locale.UpdateLanguages());

        EXPECT_EQ(Users->Data.LanguagesData.LastUpdate, 0);
        EXPECT_EQ(engine::ReadFile(Stored("ja")), installed);
    }
}

TEST_F(LocaleTest, AnUnlistedCodeReachesNeitherAPathNorARequest) {
    // A good file lies exactly where languages/../outside.bytes would lead, so a path built from
    // the code would find something to load.
    engine::WriteFile(Device.FilesPath() / "outside.bytes", LanguageFile({"en", "English"}, {}));
    LocaleController& locale = Start();
    // With the update check passed, the refusal below can only be due to the code.
    ASSERT_TRUE(Await(locale.CheckUpdate()));

    EXPECT_FALSE(Await(locale.DownloadAndLoadLanguageAsync("../outside")));
    locale.DownloadAndLoadLanguage("../outside");

    EXPECT_TRUE(Server.Requests(GetLocale).empty());
    EXPECT_EQ(locale.GetLanguageIndex("../outside"), -1);
}

TEST_F(LocaleTest, OtherBuildsAskForNoUpdateAndMarkTheirDownloads) {
    Server.Answer(GetLocale, LanguageFile({"ja", "Japanese"}, {{"yes", "うん"}}));
    // Version 1.0.1 differs from the default in two ways: it never asks for an update, and its
    // downloads carry dev=true.
    LocaleController& locale = Start("ja", "1.0.1");

    EXPECT_FALSE(Await(locale.CheckUpdate()));
    // Returns only when the language is loaded, so the text can be checked without an Await.
    locale.DownloadAndLoadLanguage("ja");

    EXPECT_TRUE(Server.Requests(HasUpdate).empty());
    EXPECT_EQ(Server.Requests(GetLocale).at(0).Body, "dev=true&version=175&locale=ja");
    EXPECT_EQ(locale.GetTranslation("yes"), "うん");
}

}  // namespace
}  // namespace moraine::test
