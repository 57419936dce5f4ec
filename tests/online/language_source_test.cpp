/*
 * Checks that a language file is written as exact MessagePack bytes, read back unchanged, read
 * leniently where fields are null, missing or extra, and refused otherwise.
 */
#include "online/locale/language_source.hpp"

#include <gmock/gmock.h>

#include "engine/data/json.hpp"

namespace moraine {
namespace {

using namespace std::string_literals;

std::string Packed(const char* json) {
    return engine::Json::Parse(json).ToMessagePack();
}

TEST(LanguageFile, EveryRecordIsAnArrayOfTwo) {
    const LanguageSource source{{{"t", {{"x"}, "t"}}}, {{"j", "J"}}};
    const std::string bytes = "\x92\x81\xA1t\x92\x91\xA1x\xA1t\x91\x92\xA1j\xA1J";

    EXPECT_EQ(WriteLanguageFile(source), bytes);
    EXPECT_EQ(ReadLanguageFile(bytes), source);
}

TEST(LanguageFile, NilAndMissingFieldsAreEmptyAndExtraOnesSkipped) {
    // Null texts and records become empty, a language with only a code gets an empty name, and the
    // extra map and the trailing 3 leave no trace.
    const LanguageSource expected{{{"a", {{"A", ""}, ""}}, {"b", {}}}, {{}, {"ja", ""}}};

    EXPECT_EQ(
        ReadLanguageFile(Packed(R"([{"a": [["A", null], null, {"x": [1]}], "b": null}, [null, ["ja"]], 3])")),
        expected);
    EXPECT_EQ(ReadLanguageFile(Packed("[null, null]")), LanguageSource{});
}

TEST(LanguageFile, AnythingElseIsRefusedBeforeItCanExhaustMemoryOrStack) {
    // Empty input, a map in place of the outer array and a number in place of a text must fail
    // with the same DataError as the raw bytes.
    for (const std::string& bytes :
         {""s, Packed(R"({"Dictionary": {}, "Languages": []})"), Packed(R"([{"a": [[1], "a"]}, []])"),
          "\x92\x81\xA1t"s, "\xDD\xFF\xFF\xFF\xFF"s, "\x92\x81\xDB\xFF\xFF\xFF\xFF"s,
          std::string(1'000'000, '\x91')}) {
        EXPECT_THROW(ReadLanguageFile(bytes), engine::DataError);
    }
}

}  // namespace
}  // namespace moraine
