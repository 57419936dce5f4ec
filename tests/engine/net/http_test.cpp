/*
 * Transfer is run against a local TestServer, and the response it returns is checked for its
 * outcome, status, body and error text. Each test that needs a server starts its own and registers
 * replies, faults or redirections by path before the first request. The address checks and the
 * form encoding are tested beside it.
 */
#include "engine/net/http.hpp"

#include <thread>

#include <gtest/gtest.h>

#include "engine/net/url.hpp"
#include "tests/support/test_server.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using moraine::test::TestServer;

TEST(Url, OnlyHttpsAndLoopbackAreTrusted) {
    for (const char* url :
         {"https://game.example/a", "http://127.0.0.1:80/a", "http://localhost", "http://[::1]:9/"}) {
        EXPECT_TRUE(IsTrustedUrl(url)) << url;
    }
    // The parsed host decides, not the start of the text: what stands before an @ is user
    // information, so a loopback address there does not count.
    for (const char* url : {"", "game.example", "http://game.example", "http://127.0.0.1.example/",
                            "http://127.0.0.1@game.example/", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(IsTrustedUrl(url)) << url;
    }
    EXPECT_EQ(JoinUrl("https://game.example/", "/a"), "https://game.example/a");
    EXPECT_EQ(Transfer({.Url = JoinUrl("", "/a")}).Outcome, HttpOutcome::NoHost);
}

TEST(Http, PostsABodyAndReturnsAnyStatus) {
    TestServer server;
    // The length is given because the body holds a zero byte, at which a plain C string would end.
    server.Answer("/post", std::string("a\0b", 3), 418);

    const HttpResponse response =
        Transfer({.Url = server.Host() + "/post", .Body = EncodeForm({{"a b", "x&y=é~"}, {"c", ""}})});

    EXPECT_TRUE(response.IsAnswered());
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.Status, 418);
    EXPECT_EQ(response.Body, std::string("a\0b", 3));
    EXPECT_EQ(server.Requests().at(0).Body, "a+b=x%26y%3D%C3%A9~&c=");
    EXPECT_EQ(server.Requests().at(0).ContentType, FormContentType);
}

TEST(Http, ChecksTheCertificateAndItsHostName) {
    TestServer server(TestServer::Security::Tls);
    TestServer impostor(TestServer::Security::TlsForAnotherHost);
    server.Answer("*", "secret");
    impostor.Answer("*", "secret");

    EXPECT_EQ(Transfer({.Url = server.Host(), .CaFile = server.CaFile()}).Body, "secret");
    EXPECT_EQ(Transfer({.Url = server.Host()}).Outcome, HttpOutcome::Failed);
    // The impostor's own CA is passed so that the host name is the only thing left to fail.
    EXPECT_EQ(Transfer({.Url = impostor.Host(), .CaFile = impostor.CaFile()}).Outcome, HttpOutcome::Failed);
}

TEST(Http, FollowsRedirectionsToTrustedAddressesOnly) {
    TestServer server;
    const auto redirect = [&](const char* path, const char* location) {
        // The handler runs after this call has returned, so it copies the two pointers; they point
        // to string literals, which last.
        server.On(path, [=](const auto&) { return TestServer::Reply{.Status = 302, .Location = location}; });
    };
    server.Answer("/here", "found");
    redirect("/moved", "/here");
    redirect("/away", "http://game.invalid/");
    redirect("/loop", "/loop");

    EXPECT_EQ(Transfer({.Url = server.Host() + "/moved"}).Body, "found");
    EXPECT_EQ(Transfer({.Url = server.Host() + "/away"}).Error, "Refused to contact http://game.invalid/");
    EXPECT_EQ(Transfer({.Url = server.Host() + "/loop"}).Error, "Too many redirections");
}

TEST(Http, GivesUpOnABadServer) {
    TestServer server;
    server.Break("/hang", TestServer::Fault::Hang);
    server.Break("/reset", TestServer::Fault::Reset);
    server.Answer("/big", std::string(1001, 'x'));
    const std::string hang = server.Host() + "/hang";

    EXPECT_EQ(Transfer({.Url = hang, .Timeout = 50ms}).Outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(Transfer({.Url = hang, .Timeout = 0ms, .StallTimeout = 50ms}).Outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(Transfer({.Url = server.Host() + "/reset"}).Outcome, HttpOutcome::Failed);
    // The limit is inclusive: a body of 1001 bytes fails under 1000 and passes under 1001.
    EXPECT_EQ(Transfer({.Url = server.Host() + "/big", .MaxBytes = 1000}).Outcome, HttpOutcome::Failed);
    EXPECT_TRUE(Transfer({.Url = server.Host() + "/big", .MaxBytes = 1001}).IsSuccess());

    // Declared before the thread, so that the jthread joins in its destructor while the signal
    // still exists. The timeout of 10 s lies far beyond the abort at 50 ms, so the two outcomes
    // cannot be confused.
    const AbortSignal abort;
    const std::jthread aborter([&] {
        std::this_thread::sleep_for(50ms);
        abort.Abort();
    });
    EXPECT_EQ(Transfer({.Url = hang, .Timeout = 10s}, abort).Outcome, HttpOutcome::Aborted);
}

}  // namespace
}  // namespace engine
