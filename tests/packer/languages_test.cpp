/*
 * Checks that term files merge into one file per language and that bad terms are reported without
 * stopping the merge.
 */
#include "tools/packer/languages.hpp"

#include <gmock/gmock.h>

namespace moraine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LanguageTables, MergeTermFilesAndReportBadTerms) {
    packer::LanguageTables tables(
        {"", "", R"([{"Code": "en", "Name": "English"}, {"Code": "ja", "Name": "Japanese"}])"});
    packer::Problems problems;
    tables.AddTerms({"one", "", R"({"yes": ["Yes", "はい"], "short": ["Short"]})"}, problems);
    tables.AddTerms({"two", "", R"({"yes": ["Aye", "うん"], "no": ["No", "いいえ"]})"}, problems);

    // "short" has one text for two languages; the second "yes" is reported and the first file's
    // texts stand.
    EXPECT_THAT(problems.Messages(),
                ElementsAre(HasSubstr("one: the term \"short\""), "two: the term \"yes\" is also in one"));
    const LanguageSource japanese{{{"no", {{"いいえ"}, "no"}}, {"yes", {{"はい"}, "yes"}}},
                                  {{"ja", "Japanese"}}};
    EXPECT_EQ(ReadLanguageFile(tables.Files().at("ja")), japanese);
    // The English file carries the texts of both languages, the Japanese one just its own.
    EXPECT_THAT(ReadLanguageFile(tables.Files().at("en")).Dictionary.at("yes").Languages,
                ElementsAre("Yes", "はい"));
}

}  // namespace
}  // namespace moraine
