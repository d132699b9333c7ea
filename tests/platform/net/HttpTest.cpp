/*
 * Sends real requests to a server on the loopback interface and checks both ends: the response
 * that the caller gets and the requests that the server has recorded. Answers are set per path
 * first, then a request is sent and frames are stepped until it is done. Besides plain transfers,
 * the tests cover failures, time and size limits, redirects, refused requests and callbacks tied
 * to a scene object.
 */
#include "platform/net/Http.h"

#include "support/NetworkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Method = HttpRequest::Method;
using Result = HttpResponse::Result;

class HttpTest : public NetworkTest {
protected:
    // A request must not be done right after sending, even when it is bound to fail. Its result
    // arrives while frames are stepped, so callers can treat success and failure alike.
    HttpResponse Fetch(const HttpRequest& request) {
        const auto pending = Http::Send(request);
        EXPECT_FALSE(pending.Done());
        StepUntil([&] { return pending.Done(); });
        return pending.Result();
    }
};

TEST_F(HttpTest, CarriesMethodsHeadersAndBodies) {
    server.SetAnswer("/a", {.body = "honey"});
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end after "a".
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(Fetch({Method::Get, server.Url("/a"), {{"api-version", "2"}}}).body, "honey");
    EXPECT_TRUE(Fetch({Method::Post, server.Url("/a"), {}, bytes}).Succeeded());
    EXPECT_EQ(Fetch({Method::Head, server.Url("/a")}).status, 200);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0].Header("api-version"), ElementsAre("2"));
    EXPECT_EQ(requests[1].body, bytes);
    // The client must not add a content type of its own to a body.
    EXPECT_THAT(requests[1].Header("Content-Type"), IsEmpty());
    EXPECT_EQ(requests[2].method, "HEAD");
}

TEST_F(HttpTest, TellsItsFailuresApart) {
    // Each path fails at another stage: no answer set, a body that breaks off, a redirect to
    // itself without end, and a redirect away from HTTP to a local file.
    server.SetAnswer("/cut", {.body = "hon", .breaksOff = true});
    server.SetAnswer("/loop", {.status = 302, .location = "/loop"});
    server.SetAnswer("/file", {.status = 302, .location = "file:///etc/passwd"});
    const std::pair<std::string, Result> cases[] = {{"/none", Result::StatusError},
                                                    {"/cut", Result::TransferError},
                                                    {"/loop", Result::ConnectionError},
                                                    {"/file", Result::ConnectionError}};
    for (const auto& [path, result] : cases) EXPECT_EQ(Fetch({.url = server.Url(path)}).result, result) << path;

    LoopbackServer impostor(LoopbackServer::Security::UntrustedCertificate);
    EXPECT_THAT(Fetch({.url = impostor.Url("/")}).error, testing::HasSubstr("certificate"));
    // The connection is given up before the request goes out, so nothing of it reaches the
    // impostor.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(HttpTest, FramesGoOnWhileAServerSaysNothing) {
    server.SetAnswer("/slow", {.hangs = true});
    const auto pending = Http::Send({.url = server.Url("/slow")});
    // Waits until the server holds the request. Otherwise the check below could pass merely
    // because nothing had been sent yet.
    StepUntil([&] { return !server.Requests().empty(); });
    Step(10);
    EXPECT_FALSE(pending.Done());
    EXPECT_EQ(Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.05f}).result, Result::ConnectionError);
}

TEST_F(HttpTest, AnAnswerOverItsLimitIsCutOffAtOnce) {
    const std::size_t most = HttpRequest::kAnswerLimitBytes;
    server.SetAnswer("/most", {.body = std::string(most, 'h')});
    // One byte over the limit, after which the server stalls. The client must give up by itself
    // instead of waiting for the end of the answer.
    server.SetAnswer("/more", {.body = std::string(most + 1, 'h'), .stalls = true});
    server.SetAnswer("/honey", {.body = "honey"});
    // Path, the request's own limit, the length that arrives, the error.
    const std::tuple<std::string, std::optional<std::size_t>, std::size_t, std::string> cases[] = {
        {"/most", std::nullopt, most, ""},
        {"/more", std::nullopt, 0, "The answer is longer than its limit of 8388608 bytes"},
        {"/honey", 5, 5, ""},
        {"/honey", 4, 0, "The answer is longer than its limit of 4 bytes"}};
    for (const auto& [path, limit, length, error] : cases) {
        HttpRequest request{.url = server.Url(path), .timeoutSeconds = 10};
        // Without a limit of its own, the request keeps the default of 8 * 1024 * 1024 = 8388608
        // bytes.
        if (limit) request.answerLimitBytes = *limit;
        const HttpResponse response = Fetch(request);
        // An answer exactly as long as its limit still succeeds. One that is longer leaves an
        // empty body, not a truncated one.
        EXPECT_EQ(std::tuple(response.result, response.body.size(), response.error),
                  std::tuple(error.empty() ? Result::Success : Result::ConnectionError, length, error))
            << path;
    }
}

TEST_F(HttpTest, UnsafeRequestsAreNeverSent) {
    // In turn: a scheme other than HTTP, a space in the address, and line breaks in a header's
    // value and in its name, which would otherwise add a header line.
    const HttpRequest cases[] = {{.url = "file:///etc/passwd"},
                                 {.url = server.Url("/a b")},
                                 {.url = server.Url("/"), .headers = {{"a", "1\r\nEvil: 1"}}},
                                 {.url = server.Url("/"), .headers = {{"Evil: 1\na", "1"}}}};
    for (const HttpRequest& request : cases) EXPECT_EQ(Fetch(request).result, Result::ConnectionError);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpTest, CredentialsStayWithTheirServer) {
    LoopbackServer other;
    // The first redirect stays on the server and the second leaves it, so the header must survive
    // the one and be dropped at the other.
    server.SetAnswer("/a", {.status = 302, .location = "/b"});
    server.SetAnswer("/b", {.status = 302, .location = other.Url("/c")});
    other.SetAnswer("/c", {.body = "there"});
    EXPECT_EQ(Fetch({.url = server.Url("/a"), .headers = {{"Authorization", "Bearer x"}}}).body, "there");
    EXPECT_THAT(server.Requests().at(1).Header("Authorization"), ElementsAre("Bearer x"));
    EXPECT_THAT(other.Requests().at(0).Header("Authorization"), IsEmpty());
}

TEST_F(HttpTest, ACallbackMaySendTheNextRequestAndEndsWithItsOwner) {
    SceneObject &stays = SceneObject::Create("Stays"), &goes = SceneObject::Create("Goes");
    int status = 0;
    // `last` and `status` are captured by reference, so both must outlive the requests. The wait
    // at the end of the test sees to that for the chain.
    const Callback<const HttpResponse&> last(stays, [&](const HttpResponse& response) { status = response.status; });
    Http::Send({.url = server.Url("/first")},
               {stays, [&](auto&) { Http::Send({.url = server.Url("/second")}, last); }});
    Http::Send({.url = server.Url("/dropped")}, {goes, [](auto&) {}});
    // The owner goes before any frame has run. Its request then does not reach the server at all,
    // which is why only two are counted.
    goes.DestroyNow();
    // No answer is set for "/second", so its 404 marks the end of the chain.
    StepUntil([&] { return status == 404; });
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(HttpTest, ADeviceWithoutANetworkFailsItsRequests) {
    // Taken away after the fixture is set up, so the server still runs and only the engine is
    // without a network.
    engine->GetOutside().network = nullptr;
    EXPECT_FALSE(Http::NetworkReachable());
    EXPECT_EQ(Fetch({.url = server.Url("/")}).result, Result::ConnectionError);
}

}  // namespace
