#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

inline constexpr const char* FormContentType = "application/x-www-form-urlencoded";

// Ends transfers from another thread. Copies share one state, and an abort is final.
class AbortSignal {
public:
    void Abort() const { *_aborted = true; }
    bool IsAborted() const { return *_aborted; }

private:
    std::shared_ptr<std::atomic<bool>> _aborted = std::make_shared<std::atomic<bool>>(false);
};

struct HttpRequest {
    std::string Url = {};
    // With a body the request is a POST, without one a GET.
    std::optional<std::string> Body = {};
    std::string ContentType = FormContentType;
    // The certificates to trust in place of the system's.
    std::string CaFile = {};
    // For the whole transfer, on the real clock; zero for none.
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);
    // Ends a transfer that has received nothing for this long; zero for never.
    std::chrono::milliseconds StallTimeout = {};
    std::size_t MaxBytes = std::size_t{64} << 20;
    // Bytes received and expected (0 when unknown), on the transfer's thread.
    std::function<void(std::size_t received, std::size_t total)> OnProgress = {};
};

enum class HttpOutcome {
    Answered,  // with any status
    NoHost,    // the address is empty: offline by choice, and not worth an error line
    Failed,    // an untrusted address, or no connection, a bad certificate, a broken or oversized reply
    TimedOut,
    Aborted,
};

struct HttpResponse {
    bool IsAnswered() const { return Outcome == HttpOutcome::Answered; }
    bool IsSuccess() const { return IsAnswered() && Status >= 200 && Status <= 299; }

    HttpOutcome Outcome = HttpOutcome::Failed;
    int Status = 0;
    std::string Body = {};
    // Why there is no answer.
    std::string Error = {};
};

// Runs one request to its end on the calling thread, which may be any. Failures are outcomes, never
// exceptions. Only trusted addresses (IsTrustedUrl) are contacted, redirections included.
HttpResponse Transfer(const HttpRequest& request, const AbortSignal& abort = {});

}  // namespace engine
