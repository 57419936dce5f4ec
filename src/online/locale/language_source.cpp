/*
 * Converts a term table to and from MessagePack, and reads the language list from JSON text.
 * engine::Json stands between the bytes and the structs. The formatters nest as the structs do:
 * the one for LanguageSource hands its terms and languages to the others, down to single strings.
 * Records are written by Record and read through Field purely by position, so Serialize and
 * Deserialize of a type must agree on the order of its fields.
 */
#include "online/locale/language_source.hpp"

#include "engine/data/json.hpp"

namespace moraine {
namespace {

using engine::Json;

// Gives a reference into the record or to the static Nil, so the record must outlive the result.
// In a record of one element, index 1 is not below the size 1, and Nil comes back.
const Json& Field(const Json& record, std::size_t index) {
    static const Json Nil;
    return record.IsNull() || index >= record.Items().size() ? Nil : record.Items()[index];
}

Json Record(Json first, Json second) {
    return Json::Array{std::move(first), std::move(second)};
}

struct StringFormatter {
    static Json Serialize(const std::string& value) { return value; }
    static std::string Deserialize(const Json& json) { return json.IsNull() ? "" : json.AsString(); }
};

template <class T, class ItemFormatter>
struct ListFormatter {
    static Json Serialize(const std::vector<T>& list) {
        // A default Json is nil, so the array is made explicitly: an empty list is then written as
        // an empty array.
        Json json = Json::MakeArray();
        for (const T& item : list) {
            json.Push(ItemFormatter::Serialize(item));
        }
        return json;
    }

    static std::vector<T> Deserialize(const Json& json) {
        std::vector<T> list;
        if (!json.IsNull()) {
            for (const Json& item : json.Items()) {
                list.push_back(ItemFormatter::Deserialize(item));
            }
        }
        return list;
    }
};

struct LanguageDataFormatter {
    static Json Serialize(const LanguageData& value) { return Record(value.Code, value.Name); }

    static LanguageData Deserialize(const Json& json) {
        return {StringFormatter::Deserialize(Field(json, 0)), StringFormatter::Deserialize(Field(json, 1))};
    }
};

// The texts come first and the term second: the texts {"Play"} with the term "play" become
// [["Play"], "play"].
struct TermDataFormatter {
    using Texts = ListFormatter<std::string, StringFormatter>;

    static Json Serialize(const TermData& value) {
        return Record(Texts::Serialize(value.Languages), value.Term);
    }

    static TermData Deserialize(const Json& json) {
        return {Texts::Deserialize(Field(json, 0)), StringFormatter::Deserialize(Field(json, 1))};
    }
};

struct LanguageSourceFormatter {
    using Languages = ListFormatter<LanguageData, LanguageDataFormatter>;

    static Json Serialize(const LanguageSource& value) {
        Json::Object terms;
        // The map is walked in key order, so equal tables list their terms in the same order.
        for (const auto& [term, data] : value.Dictionary) {
            terms.emplace_back(term, TermDataFormatter::Serialize(data));
        }
        return Record(std::move(terms), Languages::Serialize(value.Languages));
    }

    static LanguageSource Deserialize(const Json& json) {
        LanguageSource value;
        if (const Json& terms = Field(json, 0); !terms.IsNull()) {
            for (const auto& [term, data] : terms.Members()) {
                // Should a term come twice, emplace keeps the first.
                value.Dictionary.emplace(term, TermDataFormatter::Deserialize(data));
            }
        }
        value.Languages = Languages::Deserialize(Field(json, 1));
        return value;
    }
};

}  // namespace

LanguageSource ReadLanguageFile(std::string_view bytes) {
    // Tested before any parsing. The limit is 8 << 20 = 8388608 bytes, and a file of exactly that
    // size is still read.
    if (bytes.size() > MaxLanguageFileBytes) {
        throw engine::DataError("The language file is too large");
    }
    return LanguageSourceFormatter::Deserialize(Json::FromMessagePack(bytes));
}

std::string WriteLanguageFile(const LanguageSource& source) {
    return LanguageSourceFormatter::Serialize(source).ToMessagePack();
}

std::vector<LanguageData> ReadLanguageList(std::string_view text) {
    const Json list = Json::Parse(text, "languages.json");
    std::vector<LanguageData> languages;
    // Here the fields are found by key, so their order within an object does not matter. The order
    // of the list is kept.
    for (const Json& entry : list.Items()) {
        languages.push_back({entry.At("Code").AsString(), entry.At("Name").AsString()});
    }
    return languages;
}

}  // namespace moraine
