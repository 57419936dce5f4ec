/*
 * Collects terms from many files into one table and splits it into a file per language. The
 * language list must be read first: its length is what each term is checked against, and its order
 * decides which language a text belongs to.
 */
#include "tools/packer/languages.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/json.hpp"

using engine::Json;

namespace packer {

LanguageTables::LanguageTables(const SourceFile& languageList) {
    _table.Languages = moraine::ReadLanguageList(languageList.Text);
}

void LanguageTables::AddTerms(const SourceFile& source, Problems& problems) {
    const Json terms = Json::Parse(source.Text, source.Path);
    if (!terms.IsObject()) {
        throw std::runtime_error(source.Path + ": expected an object of terms");
    }
    for (const Json::Member& member : terms.Members()) {
        // Each term is tried alone, so the rest of the file still counts. A file that is no object
        // throws to the caller.
        problems.Try([&] { AddTerm(member.first, member.second, source.Path); });
    }
}

void LanguageTables::AddTerm(const std::string& term, const Json& texts, const std::string& path) {
    const auto isText = [](const Json& text) { return text.IsString() && !text.AsString().empty(); };
    if (!texts.IsArray() || texts.Items().size() != _table.Languages.size() ||
        !std::ranges::all_of(texts.Items(), isText)) {
        throw std::runtime_error(
            fmt::format("{}: the term \"{}\" needs one text for each of the {} languages", path, term,
                        _table.Languages.size()));
    }
    // Comes after the check of the texts, so a rejected term does not claim its name.
    if (const auto [origin, isNew] = _origins.emplace(term, path); !isNew) {
        throw std::runtime_error(
            fmt::format("{}: the term \"{}\" is also in {}", path, term, origin->second));
    }
    moraine::TermData data{{}, term};
    for (const Json& text : texts.Items()) {
        data.Languages.push_back(text.AsString());
    }
    _table.Dictionary.emplace(term, std::move(data));
}

std::map<std::string, std::string> LanguageTables::Files() const {
    std::map<std::string, std::string> files{
        {_table.Languages.at(0).Code, moraine::WriteLanguageFile(_table)}};
    // With three languages, the first file has three texts for each term and the other two have
    // one each.
    for (std::size_t position = 1; position < _table.Languages.size(); ++position) {
        moraine::LanguageSource single{{}, {_table.Languages[position]}};
        for (const auto& [term, data] : _table.Dictionary) {
            single.Dictionary.emplace(term, moraine::TermData{{data.Languages[position]}, term});
        }
        files.emplace(_table.Languages[position].Code, moraine::WriteLanguageFile(single));
    }
    return files;
}

}  // namespace packer
