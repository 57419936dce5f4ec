/*
 * Runs an HTTP or HTTPS server on its own thread, so that client code can be tested over real
 * sockets. A request passes from the library's handlers to `Serve`, which asks `Route` for a reply
 * and then writes it out or fails as the reply demands. The routes, the log of requests and the
 * stop flag are shared between the server's threads and the test, under one mutex. Destruction
 * wakes hanging requests before it stops the server and joins the thread.
 */
#include "tests/support/test_server.hpp"

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace moraine::test {
namespace {

constexpr const char* Loopback = "127.0.0.1";

// A self-signed certificate for one subject, and a file of it for clients to trust.
class Certificate {
public:
    explicit Certificate(const char* subjectAltName) {
        X509_set_version(Cert.get(), X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(Cert.get()), 1);
        // Valid from an hour ago until a day from now, so a clock that runs slightly behind still
        // accepts it.
        X509_gmtime_adj(X509_getm_notBefore(Cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(Cert.get()), 24 * 3600);
        X509_set_pubkey(Cert.get(), Key.get());
        X509_NAME* name = X509_get_subject_name(Cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"),
                                   -1, -1, 0);
        X509_set_issuer_name(Cert.get(), name);
        X509_EXTENSION* extension =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName);
        X509_add_ext(Cert.get(), extension, -1);
        X509_EXTENSION_free(extension);
        // The signature covers the fields set above, so it has to come after them all.
        X509_sign(Cert.get(), Key.get(), EVP_sha256());

        // mkstemp replaces the six X's within `Path` itself, so from here on `Path` names the real
        // file, which the destructor removes.
        std::FILE* file = fdopen(mkstemp(Path.data()), "w");
        if (!file) {
            throw std::runtime_error("Cannot create " + Path);
        }
        PEM_write_X509(file, Cert.get());
        std::fclose(file);
    }

    ~Certificate() { std::remove(Path.c_str()); }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> Cert{X509_new(), X509_free};
    std::string Path = std::filesystem::temp_directory_path() / "moraine-ca-XXXXXX";
};

}  // namespace

struct TestServer::State {
    Reply Route(const Request& request) {
        std::unique_lock lock(Mutex);
        // Logged before the lookup, so requests that end in a 404 are listed too.
        Received.push_back(request);
        auto route = Routes.find(request.Path);
        if (route == Routes.end()) {
            route = Routes.find("*");
        }
        if (route == Routes.end()) {
            return {.Status = 404};
        }
        // Copied, then run without the lock: a handler may itself call `On` or `Requests`, may be
        // replaced while it runs, and does not hold up other requests.
        const Handler handler = route->second;
        lock.unlock();
        return handler(request);
    }

    void Serve(const httplib::Request& request, httplib::Response& response, const std::string& body) {
        const Reply reply = Route(
            {request.method, request.path, request.target, request.get_header_value("Content-Type"), body});
        // A hanging request sleeps here until the server is destroyed, then goes on to the cut-off
        // body below, since its fault is not `None`.
        if (reply.Failure == Fault::Hang) {
            std::unique_lock lock(Mutex);
            Stopped.wait(lock, [this] { return Stopping; });
        }
        response.status = reply.Status;
        if (!reply.Location.empty()) {
            response.set_header("Location", reply.Location);
        }
        if (reply.Failure == Fault::None) {
            response.set_content(reply.Body, "application/octet-stream");
            return;
        }
        // Promises 1000 bytes, sends 2 and reports failure, so the library closes the connection
        // and the client sees a truncated body.
        response.set_content_provider(1000, "application/octet-stream",
                                      [](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write("12", 2);
                                          return false;
                                      });
    }

    std::unique_ptr<Certificate> Identity;
    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
    int Port = 0;

    std::mutex Mutex;
    std::condition_variable Stopped;
    bool Stopping = false;
    std::map<std::string, Handler> Routes;
    std::vector<Request> Received;
};

TestServer::TestServer(Security security) : _state(std::make_unique<State>()) {
    // Clients hang up on this server on purpose.
    std::signal(SIGPIPE, SIG_IGN);

    State& state = *_state;
    if (security == Security::Plain) {
        state.Server = std::make_unique<httplib::Server>();
    } else {
        state.Identity = std::make_unique<Certificate>(security == Security::Tls ? "IP:127.0.0.1"
                                                                                 : "DNS:elsewhere.invalid");
        state.Server =
            std::make_unique<httplib::SSLServer>(state.Identity->Cert.get(), state.Identity->Key.get());
    }
    // Every hanging request holds a thread.
    state.Server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection, so an idle client does not keep a pool thread.
    state.Server->set_keep_alive_max_count(1);
    state.Server->Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Serve(request, response, "");
    });
    // Reading the body by hand avoids the library's size limit on forms.
    state.Server->Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, size_t size) {
            body.append(data, size);
            return true;
        });
        state.Serve(request, response, body);
    });

    // Binding before the thread starts fixes the port, so `Host` is right as soon as the
    // constructor returns.
    state.Port = state.Server->bind_to_any_port(Loopback);
    if (state.Port < 0) {
        throw std::runtime_error("The test server found no port");
    }
    state.Thread = std::thread([&state] { state.Server->listen_after_bind(); });
    // Stopping a server that is not yet running has no effect, so without this wait an early
    // destructor could block for ever in `join`.
    while (!state.Server->is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    {
        // Changed under the lock, so a request that has just tested the flag and is about to sleep
        // cannot miss the wake-up.
        const std::lock_guard lock(_state->Mutex);
        _state->Stopping = true;
    }
    _state->Stopped.notify_all();
    _state->Server->stop();
    _state->Thread.join();
}

std::string TestServer::Host() const {
    return std::string(_state->Identity ? "https://" : "http://") + Loopback + ":" +
           std::to_string(_state->Port);
}

std::string TestServer::CaFile() const {
    return _state->Identity ? _state->Identity->Path : "";
}

void TestServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(_state->Mutex);
    _state->Routes.insert_or_assign(path, std::move(handler));
}

void TestServer::Answer(const std::string& path, std::string body, int status) {
    On(path, [reply = Reply{.Status = status, .Body = std::move(body)}](const Request&) { return reply; });
}

void TestServer::Break(const std::string& path, Fault fault) {
    On(path, [fault](const Request&) { return Reply{.Failure = fault}; });
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_state->Mutex);
    std::vector<Request> requests = _state->Received;
    std::erase_if(requests, [&](const Request& request) { return path != "*" && request.Path != path; });
    return requests;
}

}  // namespace moraine::test
