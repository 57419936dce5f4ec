#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace packer {

// Folders of rendered files, each named by the digest of what it was made from. An entry appears by one
// rename and never changes, so checkouts and concurrent runs can share the cache.
class Cache {
public:
    using Producer = std::function<void(const std::filesystem::path& folder)>;

    explicit Cache(std::filesystem::path root);
    // moraine-pack in the user's cache folder.
    static std::filesystem::path DefaultRoot();

    // The entry for `inputs`, which `produce` fills if it is new.
    std::filesystem::path Get(std::string_view inputs, const Producer& produce) const;
    void RemoveLongUnused() const;

private:
    std::filesystem::path _root;
};

}  // namespace packer
