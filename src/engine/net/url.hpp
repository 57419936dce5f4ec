#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// A host setting followed by a path that starts with "/". An empty host gives an empty address, which is
// never contacted.
std::string JoinUrl(std::string_view host, std::string_view path);

// Empty for a malformed address.
std::string HostOf(const std::string& url);

// A well-formed http or https address.
bool IsWebUrl(const std::string& url);

// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

// Whether a transfer may go there: https, or http on loopback.
bool IsTrustedUrl(const std::string& url);

// The fields as an application/x-www-form-urlencoded body.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
