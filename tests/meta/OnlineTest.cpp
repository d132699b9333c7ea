#include "meta/online/ACloudService.h"
#include "meta/online/ServerConnection.h"
#include "platform/storage/Json.h"
#include "support/NetworkTest.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ResponseData = ServerConnection::ResponseData;

/// Its claims, {"exp":1750000000,"n":"???>>>"}, need both of the URL-safe digits and padding.
const std::string kToken = "e30.eyJleHAiOjE3NTAwMDAwMDAsIm4iOiI_Pz8-Pj4ifQ.signature";

class Client final : public ServerConnection {
public:
    using ServerConnection::TokenEndTime;
};

class ServerConnectionTest : public NetworkTest {
protected:
    ServerConnectionTest() { server.SetAnswer("/api/me", {.body = "hello"}); }

    void Connect(const Json::Members& changes = {}) {
        Json settings = Json::Members{{"ServerType", "RELEASE"},
                                      {"RELEASE_SERVER_URL", server.Url("/api/")},
                                      {"PING_URL", server.Url("/api/me")},
                                      {"CLIENT_TOKEN", kToken}};
        for (const auto& [name, value] : changes) settings.Set(name, value);
        WriteAsset("config/server.json", settings.Text());
        client = SceneObject::Create("Client").Add<Client>();
    }

    void Finish(Routine request) {
        const RoutineHandle running = client->Run(std::move(request));
        StepUntil([&] { return !running; });
    }

    ServerConnection::RequestResultCallback Collect() {
        return {*client, [this](const auto& text) { answers.push_back(text); }};
    }

    Ref<Client> client;
    std::vector<std::optional<std::string>> answers;
    std::shared_ptr<ResponseData> record = std::make_shared<ResponseData>();
};

TEST_F(ServerConnectionTest, RequestsCarryTheirHeadersAndBodies) {
    engine->GetOutside().utcOffset = [] { return std::chrono::hours(2); };
    Connect();
    Finish(client->GetRequest("me", "7", true, Collect(), record));
    EXPECT_THAT(answers, ElementsAre("hello"));
    EXPECT_FALSE(record->DataReceived());
    EXPECT_EQ(client->TokenEndTime, DateTime(2025, 6, 15, 17, 6, 40));
    Finish(client->PostRequest("me", "7", R"({"имя":1})", true, {}, record));
    EXPECT_EQ(record->ToString(), "IsNetworkError: False, Data: hello");
    Finish(client->PostRequest("me", "7", std::nullopt, true));

    using Values = std::vector<std::string>;
    const std::tuple<std::string, Values, Values, std::string> expected[] = {
        {"GET", {"Bearer " + kToken}, {}, ""},
        {"POST", {"Bearer " + kToken}, {"application/json"}, R"({"имя":1})"},
        {"POST", {}, {}, ""}};
    ASSERT_EQ(server.Requests().size(), 3u);
    for (int i = 0; const auto& request : server.Requests()) {
        EXPECT_EQ(
            std::tuple(request.method, request.Header("Authorization"), request.Header("Content-Type"), request.body),
            expected[i++]);
        EXPECT_THAT(request.Header("api-version"), ElementsAre("7"));
    }
}

TEST_F(ServerConnectionTest, AnErrorStatusReachesOnlyTheLogAndTheRecord) {
    Connect();
    Finish(client->GetRequest("lost", "1", false, Collect(), record));
    Finish(client->PostRequest("lost", "1", "{}", false, Collect()));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(record->StatusCode, 404);
    EXPECT_EQ(TimesLogged("Get request error. Error: "), 1);
    EXPECT_EQ(TimesLogged("Post request error. Error: "), 1);
}

TEST_F(ServerConnectionTest, ATimeOutAndAnUntrustedCertificateAreConnectionFailures) {
    server.SetAnswer("/api/slow", {.hangs = true});
    Connect({{"REQUEST_TIMEOUT", 1}});
    Finish(client->GetRequest("slow", "1", true, Collect(), record));
    EXPECT_THAT(answers, ElementsAre(std::nullopt));
    EXPECT_FALSE(record->IsNetworkError);

    LoopbackServer impostor(LoopbackServer::Security::UntrustedCertificate);
    Connect({{"ServerType", "LOCAL"}, {"LOCAL_SERVER_URL", impostor.Url("/api/")}});
    Finish(client->GetRequest("me", "1", true, {}, record));
    EXPECT_TRUE(record->IsNetworkError);
    EXPECT_THAT(impostor.Requests(), IsEmpty());
    EXPECT_EQ(TimesLogged("Can't connect to the server: Error: "), 2);
    EXPECT_EQ(TimesLogged("certificate"), 1);
    EXPECT_EQ(TimesLogged("signature"), 0);
}

TEST_F(ServerConnectionTest, AnOverlongAnswerIsOneConnectionFailure) {
    server.SetAnswer("/api/long", {.body = std::string(HttpRequest::kAnswerLimitBytes + 1, 'h'), .stalls = true});
    Connect();
    Finish(client->GetRequest("long", "1", false, {}, record));
    EXPECT_TRUE(record->IsNetworkError);
    EXPECT_THAT(record->Data, IsEmpty());
    EXPECT_EQ(TimesLogged("Can't connect to the server: Error: The answer is longer than its limit of 8388608 bytes "
                          "uri = long"),
              1);
    EXPECT_EQ(TimesLogged("long"), 1);
}

TEST_F(ServerConnectionTest, ABadTokenStopsItsRequestAndStaysOutOfTheLog) {
    for (const char* token : {"", "secret", "secret.!!!", "secret.c2VjcmV0"}) {
        Connect({{"CLIENT_TOKEN", token}});
        Finish(client->GetRequest("me", "1", true, Collect()));
        EXPECT_EQ(TakeErrors().size(), 1u) << token;
    }
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(TimesLogged("secret"), 0);
}

TEST_F(ServerConnectionTest, ALineBreakCannotAddAHeader) {
    Connect({{"CLIENT_TOKEN", kToken + "\r\nEvil: 1"}});
    Finish(client->GetRequest("me", "1", true, Collect()));
    Finish(client->GetRequest("me", "1\nEvil: 1", false, Collect()));
    EXPECT_THAT(answers, ElementsAre(std::nullopt, std::nullopt));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ServerConnectionTest, TheShippedSettingsAreOfflineWhereOnlyThePingWorks) {
    client = SceneObject::Create("Client").Add<Client>();
    Finish(client->GetRequest("me", "1", false, Collect()));
    EXPECT_THAT(answers, IsEmpty());

    Connect({{"ServerType", "OFFLINE"}});
    std::vector<bool> pings;
    for (const int status : {200, 503}) {
        server.SetAnswer("/api/me", {.status = status});
        Finish(ServerConnection::Ping({*client, [&](bool reachable) { pings.push_back(reachable); }}));
    }
    EXPECT_THAT(pings, ElementsAre(true, false));
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
    EXPECT_EQ(TimesLogged("Some problem with connection."), 1);
}

TEST(ACloudService, TheBaseReportsFailureAtOnce) {
    ACloudService cloud;
    std::optional<bool> result;
    cloud.EventOnCloudSaveLoaded.Subscribe([&](bool loaded) { result = loaded; });
    cloud.CloudLoad();
    EXPECT_EQ(result, false);
}

}  // namespace
}  // namespace Tolvex
