/*
 * Reads a reply's body as bytes or text, and makes each kind of reply refuse the save call meant
 * for the other.
 */
#include "online/http/uni_response.hpp"

#include <stdexcept>

namespace moraine {

void UniClassicResponse::SaveDataHandler(std::string) {
    throw std::logic_error("SaveDataHandler is not implemented for a classic response");
}

void UniWebResponse::SaveResponseMessage(engine::HttpResponse) {
    throw std::logic_error("SaveResponseMessage is not implemented for a web response");
}

engine::Task<std::string> UniResponse::GetStringAsync() const {
    // Goes through GetByteArrayAsync, so a missing body fails here with the same error.
    co_return WithoutByteOrderMark(co_await GetByteArrayAsync());
}

engine::Task<std::string> UniResponse::GetByteArrayAsync() const {
    if (!Content()) {
        throw std::runtime_error("The reply from " + RequestUri() + " has no content");
    }
    // Returns a copy, because the body is shared with other copies of this reply.
    co_return *Content();
}

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    // Drops one leading three-byte mark, so a 5-byte text becomes 2 bytes; marks further on stay.
    return text.starts_with(Mark) ? text.substr(Mark.size()) : std::move(text);
}

}  // namespace moraine
