#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace moraine::test {

// A real HTTP server on a free loopback port. A path without a route answers 404. Thread-safe.
class TestServer {
public:
    enum class Security { Plain, Tls, TlsForAnotherHost };
    enum class Fault {
        None,
        Hang,   // never answers
        Reset,  // drops the connection in the middle of the body
    };

    struct Request {
        std::string Method;
        std::string Path;
        std::string Target;  // the path with its query
        std::string ContentType;
        std::string Body;
    };

    struct Reply {
        int Status = 200;
        std::string Body = {};
        Fault Failure = Fault::None;
        std::string Location = {};
    };

    // Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    explicit TestServer(Security security = Security::Plain);
    ~TestServer();

    // The base address, fit for a host setting.
    std::string Host() const;
    // The certificate that was made for this server; empty without TLS.
    std::string CaFile() const;

    // Sets or replaces a route. The path "*" takes whatever has no route of its own.
    void On(const std::string& path, Handler handler);
    void Answer(const std::string& path, std::string body, int status = 200);
    void Break(const std::string& path, Fault fault);

    // What has arrived so far, in order: all of it, or what went to one path.
    std::vector<Request> Requests(const std::string& path = "*") const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace moraine::test
