#pragma once

#include <map>
#include <string>

#include "online/locale/language_source.hpp"
#include "tools/packer/parallel.hpp"
#include "tools/packer/source_file.hpp"

namespace engine {
class Json;
}

namespace packer {

// Merges the term files into language files.
class LanguageTables {
public:
    // The language list gives the order of every term's texts.
    explicit LanguageTables(const SourceFile& languageList);

    // A bad term is reported and left out.
    void AddTerms(const SourceFile& source, Problems& problems);

    // Each language's file, by code. The first is the base table. It holds every language, so that texts are
    // right from the first screen on, before the player's language file has been loaded.
    std::map<std::string, std::string> Files() const;

private:
    void AddTerm(const std::string& term, const engine::Json& texts, const std::string& path);

    moraine::LanguageSource _table;
    std::map<std::string, std::string> _origins;
};

}  // namespace packer
