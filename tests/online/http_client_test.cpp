/*
 * Checks the HTTP clients and the request controller against the test server: how failures
 * surface, how parameters are written into a body and how the blocking call behaves. The fixture
 * binds RequestController in a fresh run, and each test makes its own client and passes it to the
 * controller call by call. Await runs a task to its end and rethrows its error, so a failure shows
 * up there and not at the call that began the request.
 */
#include <thread>

#include "online/http/web_http_client.hpp"
#include "online/requests/request_controller.hpp"
#include "tests/online/online_fixture.hpp"

namespace moraine::test {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public OnlineFixture {
protected:
    HttpClientTest() { NewRun().Bind<RequestController>(); }
};

TEST_F(HttpClientTest, ARequestOutlivesTheClientThatANewFacadeReplaces) {
    Server.Answer("/page", "text", 404);
    UniHttpClient first("");
    first.SetTimeout(4s);
    const auto request = first.GetAsync(Server.Host() + "/page", {}, -1);

    // Making another facade replaces the client behind the first as well, so its 4 seconds read
    // back as 100, while the request already under way still completes.
    const UniHttpClient second("");

    EXPECT_EQ(first.GetTimeout(), 100s);
    const UniResponse response = Await(request);
    EXPECT_EQ(response.StatusCode(), 404);
    EXPECT_FALSE(response.IsSuccessStatusCode());
    EXPECT_EQ(Await(response.GetStringAsync()), "text");
}

TEST_F(HttpClientTest, FailuresComeAsTheirKindOfError) {
    Server.Break("/hang", TestServer::Fault::Hang);
    Server.Break("/reset", TestServer::Fault::Reset);
    UniHttpClient client("");
    // Aborted before it is used, so the request must fail without ever reaching the server.
    const RequestToken cancelled;
    cancelled.Signal.Abort();

    // The server never answers this path, so the limit of 50 milliseconds is what ends the
    // request.
    EXPECT_THROW(Await(client.GetAsync(Server.Host() + "/hang", {50ms}, -1)), HttpTimeoutError);
    EXPECT_THROW(Await(client.GetAsync(Server.Host() + "/reset", {}, -1)), HttpRequestError);
    EXPECT_THROW(Await(client.GetAsync(Server.Host() + "/never", cancelled, -1)), HttpCancelledError);
    EXPECT_TRUE(Server.Requests("/never").empty());
}

TEST_F(HttpClientTest, TheWebClientNeitherEscapesNorFails) {
    Server.Answer("/empty", "", 204);
    WebHttpClient client("");

    // A 204 does not count as success here, but it does not throw either.
    EXPECT_FALSE(
        Await(client.BinaryPostAsync(Server.Host() + "/empty", {{"a", "1 2&3"}}, {})).IsSuccessStatusCode());
    EXPECT_EQ(Server.Requests("/empty").at(0).Body, "a=1 2&3");
    // A missing page also gives a response, one with null content.
    EXPECT_EQ(Await(client.GetAsync(Server.Host() + "/missing", {}, 1)).Content(), nullptr);
}

TEST_F(HttpClientTest, RequestsGoAsPlainTextOrAsAnEscapedForm) {
    const std::string path = "/emberglade/events/send";
    Server.Answer(path, R"({"status": 1, "data": "yes", "other": []})");
    auto& requests = Get<RequestController>();
    UniHttpClient client("");
    // One value of each kind: text with characters a form must escape, a flag that becomes True, a
    // null that becomes empty and a number.
    const RequestParams params{{"text", "a b&c"}, {"flag", true}, {"none", nullptr}, {"n", 5}};
    const auto stata = std::make_shared<RequestStataObject>();

    const auto body = Await(requests.DoRequestWithResponse<std::string>(client, "/send", params, stata));
    EXPECT_EQ(body.value().status, 1);
    EXPECT_EQ(body.value().data, "yes");
    EXPECT_EQ(stata->URI, Server.Host() + path);
    // The plain request records the address but leaves the status at 0; the multipart one below
    // fills it in.
    EXPECT_EQ(stata->StatusCode, 0);
    EXPECT_TRUE(Await(
        requests.DoMultipartRequestWithResponse<std::string>(client, Server.Host() + path, params, stata)));
    EXPECT_EQ(stata->StatusCode, 200);

    const auto sent = Server.Requests(path);
    // The plain body keeps the & inside the text as it is, whereas the form below turns it into
    // %26 and the space into a plus.
    EXPECT_EQ(sent.at(0).Body, "text=a b&c&flag=True&none=&n=5");
    EXPECT_EQ(sent.at(0).ContentType, "text/plain; charset=utf-8");
    EXPECT_EQ(sent.at(1).Body, "text=a+b%26c&flag=True&none=&n=5");
}

TEST_F(HttpClientTest, ABadReplyGivesNothingAndNoErrorLine) {
    Server.Answer("/emberglade/events/empty", "");
    Server.Answer("/emberglade/events/garbage", "<html>");
    Server.Break("/emberglade/events/reset", TestServer::Fault::Reset);
    auto& requests = Get<RequestController>();
    UniHttpClient client("");

    // A missing page, an empty body, a body that is not JSON, a broken connection and a malformed
    // address all end in an empty result.
    for (const char* url : {"/missing", "/empty", "/garbage", "/reset", "http//malformed"}) {
        EXPECT_FALSE(Await(requests.DoRequestWithResponse<std::string>(client, url, {}, nullptr))) << url;
    }
    EXPECT_EQ(Logged("[REQUEST] "), 3);
    EXPECT_EQ(Logged("response error url: " + Server.Host() + "/emberglade/events/garbage <html>"), 1);
    // An empty body is a valid answer when only the string is wanted.
    EXPECT_EQ(Await(requests.DoRequestWithStringResponse(client, "/empty", {}, nullptr)), "");
    EXPECT_FALSE(Await(requests.DoRequest(client, "/missing", {}, nullptr)));
    EXPECT_FALSE(requests.DoRequestWithBinaryResponse(client, "/reset", {}, nullptr));
    // Here the malformed address throws, unlike in the typed request above, which turned it into
    // an empty result.
    EXPECT_THROW(Await(requests.DoRequest(client, "http//malformed", {}, nullptr)), std::invalid_argument);
    EXPECT_THAT(Game->Errors, testing::IsEmpty());
}

TEST_F(HttpClientTest, TheBlockingPostWaitsForAWorkerAndEndsAtQuit) {
    Server.Answer("/emberglade/events/bytes", "body");
    Server.Break("/emberglade/events/hang", TestServer::Fault::Hang);
    std::thread::id sender;
    UniHttpClient client("", [&sender](const engine::HttpRequest& request, const engine::AbortSignal& abort) {
        // Written on the thread that does the transfer and read only after the blocking call has
        // returned.
        sender = std::this_thread::get_id();
        return engine::Transfer(request, abort);
    });
    auto& requests = Get<RequestController>();

    EXPECT_EQ(requests.DoRequestWithBinaryResponse(client, "/bytes", {}, nullptr), "body");
    EXPECT_NE(sender, std::this_thread::get_id());

    // After the quit request a call to a path that never answers must be cancelled soon, or the
    // blocked caller would hold up the shutdown.
    Game->World.RequestQuit();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(requests.DoRequestWithBinaryResponse(client, "/hang", {}, nullptr), HttpCancelledError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

}  // namespace
}  // namespace moraine::test
