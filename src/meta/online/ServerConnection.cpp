/*
 * Sends GET and POST requests to the server chosen in the settings, and checks for a connection
 * with a separate ping. Both request methods only fill in an `HttpRequest`; `Send` adds the
 * address, the timeout and, if asked, the token, then waits and hands out the result. The token is
 * fetched anew before each request that needs it, through `RetrieveToken` and `SaveToken`.
 * Routines can outlive the component, so its members are read after a wait only once a reference
 * to it has been checked.
 */
#include "meta/online/ServerConnection.h"

#include <fmt/format.h>

#include "platform/assets/Config.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"

namespace Tolvex {
namespace {

constexpr std::string_view kSettingsAsset = "config/server.json";
constexpr float kPingTimeoutSeconds = 3;

// Reads the claims from the middle part of a token: in "aaa.bbb.ccc" the text after the first dot
// is "bbb.ccc", and it is cut at the next dot to "bbb". Text without a dot, or a JSON error, gives
// no payload.
std::optional<ServerConnection::TokenPayload> PayloadOf(std::string_view token) {
    const std::size_t dot = token.find('.');
    if (dot == token.npos) return std::nullopt;
    token.remove_prefix(dot + 1);
    try {
        const auto claims = Base64::DecodeUrl(token.substr(0, token.find('.')));
        return FromJsonText<ServerConnection::TokenPayload>(claims.value_or(""));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string ServerConnection::ResponseData::ToString() const {
    return fmt::format("IsNetworkError: {0}, Data: {1}", IsNetworkError ? "True" : "False", Data);
}

void ServerConnection::OnCreate() {
    // Fills the members described in the header. `Token` and `TokenEndTime` are not among them, so
    // the settings cannot set them. `ServerType` is `OFFLINE` until this has run.
    ReadJsonAsset(kSettingsAsset, [this](const Json& settings) { FromJson(settings, *this); });
}

std::string ServerConnection::PING_URL() {
    std::string address;
    // The lambda writes to a local by reference, so this depends on `ReadJsonAsset` calling it
    // before it returns.
    ReadJsonAsset(kSettingsAsset, [&](const Json& settings) { address = settings.At("PING_URL").AsString(); });
    return address;
}

std::string ServerConnection::SERVER_URL() const {
    switch (ServerType) {
        case EServerType::LOCAL: return LOCAL_SERVER_URL;
        case EServerType::DEVELOPMENT: return DEVELOPMENT_SERVER_URL;
        case EServerType::RELEASE: return RELEASE_SERVER_URL;
        // `Send` stops before it asks for an address when offline, so the empty text is not used
        // for a request.
        case EServerType::OFFLINE: break;
    }
    return "";
}

Routine ServerConnection::GetRequest(std::string uri, std::string apiVersion, bool sendToken,
                                     RequestResultCallback callback, std::shared_ptr<ResponseData> responseData) {
    HttpRequest request{.headers = {{"api-version", std::move(apiVersion)}}};
    // The arguments are moved into `Send`, whose routine takes them by value and so owns them
    // across its waits.
    return Send(std::move(request), std::move(uri), sendToken, std::move(callback), std::move(responseData));
}

Routine ServerConnection::PostRequest(std::string uri, std::string apiVersion, std::optional<std::string> json,
                                      bool sendToken, RequestResultCallback callback,
                                      std::shared_ptr<ResponseData> responseData) {
    HttpRequest request{.method = HttpRequest::Method::Post, .headers = {{"api-version", std::move(apiVersion)}}};
    // What counts is whether there is a body, not what is in it: an empty string still gets the
    // JSON content type and may carry a token.
    if (json) {
        request.body = *json;
        request.headers.emplace_back("Content-Type", "application/json");
    }
    return Send(std::move(request), std::move(uri), sendToken && json, std::move(callback), std::move(responseData));
}

Routine ServerConnection::Send(HttpRequest request, std::string uri, bool sendToken, RequestResultCallback callback,
                               std::shared_ptr<ResponseData> responseData) {
    if (ServerType == EServerType::OFFLINE) co_return;
    request.url = SERVER_URL() + uri;
    request.timeoutSeconds = static_cast<float>(REQUEST_TIMEOUT);
    if (sendToken) {
        // The request may be part of another component's routine, which outlives this component.
        const Ref<ServerConnection> self(*this);
        co_await RetrieveToken();
        // The reference is tested first, because `Token` belongs to a component that may be gone
        // after the wait. Nothing below this block reads a member.
        if (!self || Token.empty()) co_return;
        request.headers.emplace_back("Authorization", "Bearer " + Token);
    }

    const Pending<HttpResponse> pending = Http::Send(request);
    co_await pending.Finished();
    const HttpResponse& response = pending.Result();
    // The status is recorded before the outcomes part, so the record has it for an error answer
    // too. There it is the caller's only sign, as the callback is not run.
    if (responseData) responseData->StatusCode = response.status;

    if (response.result == HttpResponse::Result::ConnectionError) {
        Log::Warning(fmt::format("Can't connect to the server: Error: {} uri = {}", response.error, uri));
        if (!callback && responseData) responseData->IsNetworkError = true;
        callback(std::nullopt);
    } else if (!response.Succeeded()) {
        const bool post = request.method == HttpRequest::Method::Post;
        Log::Warning((post ? "Post request error. Error: " : "Get request error. Error: ") + response.error);
    } else {
        if (!callback && responseData) responseData->Data = response.body;
        callback(response.body);
    }
}

Routine ServerConnection::RetrieveToken() {
    const Ref<ServerConnection> self(*this);
    co_await NextFrame();
    if (!self) co_return;
    // Both times are local. An expired token is cleared before the new one is installed, because
    // `SaveToken` changes nothing when it throws and the old one would otherwise stay.
    if (DateTime::Now() >= TokenEndTime) {
        Token.clear();
        TokenEndTime = {};
    }
    SaveToken(CLIENT_TOKEN);
}

void ServerConnection::SaveToken(std::string tokenBase64Str) {
    // The expiry has to be read before the text is moved into `Token`. A bad token throws before
    // either member is changed.
    const std::optional<TokenPayload> payload = PayloadOf(tokenBase64Str);
    // The message goes to the log, so it quotes nothing.
    if (!payload) throw std::invalid_argument("The server token is not a JSON Web Token");
    Token = std::move(tokenBase64Str);
    // `exp` counts seconds in UTC, while `RetrieveToken` compares with local time, hence the
    // conversion.
    TokenEndTime = DateTime::FromUnixSeconds(payload->exp).ToLocal();
}

Routine ServerConnection::Ping(Callback<bool> callback) {
    // With nobody to tell, no request is sent.
    if (!callback) co_return;
    const Pending<HttpResponse> pending =
        Http::Send({.method = HttpRequest::Method::Head, .url = PING_URL(), .timeoutSeconds = kPingTimeoutSeconds});
    co_await pending.Finished();
    const HttpResponse::Result result = pending.Result().result;
    // Only a failed connection or an error status counts as unreachable; any other result passes.
    const bool reachable =
        result != HttpResponse::Result::ConnectionError && result != HttpResponse::Result::StatusError;
    if (!reachable) Log::Warning("Some problem with connection.");
    callback(reachable);
}

}  // namespace Tolvex
