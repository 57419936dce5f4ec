/*
 * Builds request addresses and form bodies, and answers questions about an address from its scheme
 * and host. Each question goes through Parse, which leaves the reading to libcurl's URL parser. A
 * malformed address comes back with both parts empty and so fails every check built on them.
 */
#include "engine/net/url.hpp"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

struct UrlParts {
    std::string Scheme;
    std::string Host;
};

std::string GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    const std::string result = curl_url_get(url, part, &text, 0) == CURLUE_OK ? text : "";
    curl_free(text);
    return result;
}

// The transfer's own parser decides, so that the two cannot disagree about the host.
UrlParts Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // c_str() ends at the first NUL, so without the search curl would judge only the text before
    // it.
    if (!url || text.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    return {GetPart(url.get(), CURLUPART_SCHEME), GetPart(url.get(), CURLUPART_HOST)};
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

void AppendEscaped(std::string& body, std::string_view text) {
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        if (plain) {
            body += c;
        } else if (c == ' ') {
            body += '+';
        } else {
            // A plain char may be negative above 0x7F, hence the cast; "é" in UTF-8 becomes
            // %C3%A9.
            body += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
}

}  // namespace

std::string JoinUrl(std::string_view host, std::string_view path) {
    // "host//" with "/x" gives "host/x", and a host of slashes alone counts as empty.
    while (host.ends_with('/')) {
        host.remove_suffix(1);
    }
    return host.empty() ? std::string() : std::string(host).append(path);
}

std::string HostOf(const std::string& url) {
    return Parse(url).Host;
}

bool IsWebUrl(const std::string& url) {
    const UrlParts parts = Parse(url);
    return parts.Scheme == "https" || parts.Scheme == "http";
}

bool IsLoopbackUrl(const std::string& url) {
    return IsLoopback(HostOf(url));
}

bool IsTrustedUrl(const std::string& url) {
    const UrlParts parts = Parse(url);
    return parts.Scheme == "https" || (parts.Scheme == "http" && IsLoopback(parts.Host));
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Empty only before the first field, since even a field without name and value adds "=".
        if (!body.empty()) {
            body += '&';
        }
        AppendEscaped(body, name);
        body += '=';
        AppendEscaped(body, value);
    }
    return body;
}

}  // namespace engine
