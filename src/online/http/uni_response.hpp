#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.hpp"
#include "engine/net/http.hpp"

namespace moraine {

// A reply as one kind of client keeps it.
class IUniResponse {
public:
    virtual ~IUniResponse() = default;

    virtual bool IsSuccessStatusCode() const = 0;
    // The body, or null when there is none.
    virtual const std::string* Content() const = 0;
    // Each kind of reply takes one of these two, and throws std::logic_error for the other.
    virtual void SaveResponseMessage(engine::HttpResponse message) = 0;
    virtual void SaveDataHandler(std::string data) = 0;
    virtual void Dispose() = 0;

    int StatusCode = 0;
    std::string Uri;
};

// The reply of a ClassicHttpClient: any 2xx status is a success.
class UniClassicResponse final : public IUniResponse {
public:
    bool IsSuccessStatusCode() const override { return _message && _message->IsSuccess(); }
    const std::string* Content() const override { return _message ? &_message->Body : nullptr; }
    void SaveResponseMessage(engine::HttpResponse message) override { _message = std::move(message); }
    void SaveDataHandler(std::string data) override;
    void Dispose() override { _message.reset(); }

private:
    std::optional<engine::HttpResponse> _message;
};

// The reply of a WebHttpClient: only 200 is a success, and a failed request has no content.
class UniWebResponse final : public IUniResponse {
public:
    bool IsSuccessStatusCode() const override { return StatusCode == 200; }
    const std::string* Content() const override { return _data ? &*_data : nullptr; }
    void SaveResponseMessage(engine::HttpResponse message) override;
    void SaveDataHandler(std::string data) override { _data = std::move(data); }
    void Dispose() override {}

private:
    std::optional<std::string> _data;
};

// A reply, whichever client produced it. Copies share it, and it is released with the last of them.
class UniResponse {
public:
    explicit UniResponse(std::shared_ptr<IUniResponse> response) : _response(std::move(response)) {}

    bool IsSuccessStatusCode() const { return _response->IsSuccessStatusCode(); }
    int StatusCode() const { return _response->StatusCode; }
    const std::string* Content() const { return _response->Content(); }
    const std::string& RequestUri() const { return _response->Uri; }

    void SaveRequestResponse(engine::HttpResponse message) {
        _response->SaveResponseMessage(std::move(message));
    }
    void SaveDataHandler(std::string data) { _response->SaveDataHandler(std::move(data)); }
    void SaveStatusCode(int statusCode) { _response->StatusCode = statusCode; }
    void SaveUri(std::string uri) { _response->Uri = std::move(uri); }

    // Both are finished at once, and fail when there is no content. The text has no byte order mark.
    engine::Task<std::string> GetStringAsync() const;
    engine::Task<std::string> GetByteArrayAsync() const;
    void Dispose() { _response->Dispose(); }

private:
    std::shared_ptr<IUniResponse> _response;
};

std::string WithoutByteOrderMark(std::string text);

}  // namespace moraine
