/*
 * Makes an HTTP request with libcurl and blocks until it is answered, fails, times out or is
 * cancelled. Transfer follows redirections itself, with one Exchange per address, so that it can
 * check each address before contacting it. An Exchange drives curl in short polls, looking at the
 * abort signal and the clock in between, and collects the body through a callback. All exchanges
 * of a request share the start time, so Timeout covers the whole chain, while the stall clock and
 * the body start afresh with each.
 */
#include "engine/net/http.hpp"

#include <curl/curl.h>

#include "engine/net/url.hpp"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxRedirections = 5;
// The longest sleep of one poll, and so about how late a cancellation or a timeout is noticed.
constexpr int PollMilliseconds = 20;

HttpResponse Unanswered(HttpOutcome outcome, std::string error) {
    return {.Outcome = outcome, .Error = std::move(error)};
}

// One request to one address, without following redirections.
class Exchange {
public:
    // Keeps references to the request and the signal, so both must outlive the exchange.
    Exchange(const HttpRequest& request, const AbortSignal& abort, Clock::time_point start)
        : _request(request), _abort(abort), _start(start) {}
    // curl holds pointers to this object and its error buffer, and the destructor frees the
    // handles, so a copy would break both.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Also ends a transfer that Run gave up halfway. The easy handle must leave the multi handle
    // before it is cleaned up, and the header list goes last because curl uses it without copying
    // it.
    ~Exchange() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    HttpResponse Run() {
        if (!_easy || !_multi) {
            return Unanswered(HttpOutcome::Failed, "The HTTP library could not start");
        }
        Configure();
        curl_multi_add_handle(_multi, _easy);
        // Starts at 1 so that the abort signal and the clock are looked at before anything is
        // sent. curl sets it to 0 when the transfer is over, well or badly; Finish finds out
        // which.
        for (int running = 1; running != 0;) {
            if (_abort.IsAborted()) {
                return Unanswered(HttpOutcome::Aborted, "The request was cancelled");
            }
            if (IsOverdue()) {
                return Unanswered(HttpOutcome::TimedOut, "The request timed out");
            }
            if (const CURLMcode code = curl_multi_perform(_multi, &running); code != CURLM_OK) {
                return Unanswered(HttpOutcome::Failed, curl_multi_strerror(code));
            }
            if (running != 0) {
                curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
            }
        }
        return Finish();
    }

    // Where the answer redirects to; empty when it does not.
    std::string Redirection() const {
        const char* url = nullptr;
        // curl gives this address because it is not told to follow redirections itself. The text
        // belongs to the handle, so it is copied out.
        curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &url);
        return url ? url : "";
    }

private:
    void Configure() {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        if (IsLoopbackUrl(_request.Url)) {
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        }
        if (!_request.CaFile.empty()) {
            curl_easy_setopt(_easy, CURLOPT_CAINFO, _request.CaFile.c_str());
            // Drops curl's default certificate folder, so that it does not add to what CaFile
            // holds.
            curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
        }
        // Setting a body makes the request a POST; without one it stays a GET.
        if (_request.Body) {
            _headers = curl_slist_append(_headers, ("Content-Type: " + _request.ContentType).c_str());
            // A name without a value removes the header, so curl does not wait for the server's
            // go-ahead before it sends a larger body.
            _headers = curl_slist_append(_headers, "Expect:");
            curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(_request.Body->size()));
            // curl keeps this pointer without copying, so the body must stay in place until the
            // transfer ends. The size set above lets it contain zero bytes.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.Body->data());
        }
    }

    // A limit of zero switches its check off. With a Timeout of 10 s and a StallTimeout of 3 s, a
    // transfer that last got data at 4 s is given up at 7 s. The stall clock starts with the
    // exchange, so connecting and sending count too.
    bool IsOverdue() const {
        const auto exceeds = [](Clock::time_point since, std::chrono::milliseconds limit) {
            return limit.count() > 0 && Clock::now() - since >= limit;
        };
        return exceeds(_start, _request.Timeout) || exceeds(_lastData, _request.StallTimeout);
    }

    // Returning another number than it was given makes curl end the transfer with a write error.
    // The unnamed parameter is the element size, which is always 1.
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* exchange) {
        return static_cast<Exchange*>(exchange)->Receive({data, size}) ? size : 0;
    }

    bool Receive(std::string_view data) {
        // Compares with the room left: with 1000 bytes allowed and 900 held, a block of 101 is
        // refused whole.
        if (data.size() > _request.MaxBytes - _body.size()) {
            _oversized = true;
            return false;
        }
        _body += data;
        _lastData = Clock::now();
        if (_request.OnProgress) {
            curl_off_t total = 0;
            curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // curl gives -1 when the server has declared no length; the callback then gets a total
            // of 0.
            _request.OnProgress(_body.size(), total > 0 ? static_cast<std::size_t>(total) : 0);
        }
        return true;
    }

    HttpResponse Finish() {
        // Comes first, because refusing data also makes curl report a write error, which would
        // hide the real reason.
        if (_oversized) {
            return Unanswered(HttpOutcome::Failed,
                              "The reply is larger than " + std::to_string(_request.MaxBytes) + " bytes");
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi, &queued);
        // A missing message counts as a failure to receive, not as success.
        if (const CURLcode code = message ? message->data.result : CURLE_RECV_ERROR; code != CURLE_OK) {
            // The buffer has the more detailed text when curl wrote one, and is empty otherwise.
            return Unanswered(HttpOutcome::Failed, *_error ? _error : curl_easy_strerror(code));
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 is an answer too, since curl is not told to fail on it. The body is
        // moved out, so this can run only once.
        return {
            .Outcome = HttpOutcome::Answered, .Status = static_cast<int>(status), .Body = std::move(_body)};
    }

    const HttpRequest& _request;
    const AbortSignal& _abort;
    const Clock::time_point _start;
    Clock::time_point _lastData = Clock::now();
    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
    curl_slist* _headers = nullptr;
    char _error[CURL_ERROR_SIZE] = {};
    std::string _body;
    bool _oversized = false;
};

}  // namespace

HttpResponse Transfer(const HttpRequest& request, const AbortSignal& abort) {
    if (request.Url.empty()) {
        return Unanswered(HttpOutcome::NoHost, "No host is set");
    }
    // A static is initialized once, even when several threads get here together, and before the
    // first handle is made.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);

    const Clock::time_point start = Clock::now();
    // A copy, because the address and the body change along the way; the original address is still
    // needed for the loopback check.
    HttpRequest current = request;
    // Allows the first request and five redirections, so six exchanges; if the sixth answer
    // redirects again, the loop runs out.
    for (int redirections = 0; redirections <= MaxRedirections; ++redirections) {
        // A remote server must not be able to steer a request to this machine's own services.
        if (!IsTrustedUrl(current.Url) || (IsLoopbackUrl(current.Url) && !IsLoopbackUrl(request.Url))) {
            return Unanswered(HttpOutcome::Failed, "Refused to contact " + current.Url);
        }
        Exchange exchange(current, abort, start);
        HttpResponse response = exchange.Run();
        std::string next = exchange.Redirection();
        if (!response.IsAnswered() || next.empty()) {
            return response;
        }
        current.Url = std::move(next);
        // 307 and 308 ask for the same request again, body included. After others, such as 303,
        // the body is dropped and the next request is a GET.
        if (response.Status != 307 && response.Status != 308) {
            current.Body.reset();
        }
    }
    return Unanswered(HttpOutcome::Failed, "Too many redirections");
}

}  // namespace engine
