#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "platform/core/Callback.h"
#include "platform/core/DateTime.h"
#include "platform/net/HttpMessage.h"
#include "platform/scene/Component.h"

namespace Tolvex {

/// A client of the game server, set up by config/server.json. Its requests are routines to `Run` on it.
///
/// The body of an answer goes to the callback, or else into the record. When there is no connection the callback gets
/// no text, or else the record is marked. An error status reaches only the log and the record's `StatusCode`.
class ServerConnection : public Component {
public:
    /// `OFFLINE` sends nothing and answers nothing.
    enum class EServerType { OFFLINE, LOCAL, DEVELOPMENT, RELEASE };
    BOOST_DESCRIBE_NESTED_ENUM(EServerType, OFFLINE, LOCAL, DEVELOPMENT, RELEASE)

    struct ResponseData {
        bool DataReceived() const { return !IsNetworkError && !Data.empty(); }
        std::string ToString() const;

        bool IsNetworkError = false;
        std::string Data;
        std::int64_t StatusCode = 0;
    };

    struct TokenPayload {
        /// The expiry, in Unix seconds.
        std::int64_t exp = 0;
        BOOST_DESCRIBE_CLASS(TokenPayload, (), (exp), (), ())
    };

    using RequestResultCallback = Callback<const std::optional<std::string>&>;

    /// `uri` is the path after the base address.
    virtual Routine GetRequest(std::string uri, std::string apiVersion, bool sendToken,
                               RequestResultCallback callback = {}, std::shared_ptr<ResponseData> responseData = {});
    /// Without `json` no token is sent.
    virtual Routine PostRequest(std::string uri, std::string apiVersion, std::optional<std::string> json,
                                bool sendToken, RequestResultCallback callback = {},
                                std::shared_ptr<ResponseData> responseData = {});

    /// Whether the internet answers, whatever the server type.
    static Routine Ping(Callback<bool> callback);
    /// The public page that `Ping` asks for.
    static std::string PING_URL();

protected:
    void OnCreate() override;

    /// Installs `CLIENT_TOKEN`; a game may log in instead. A request that needs a token is dropped when none results.
    virtual Routine RetrieveToken();
    /// Takes a JSON Web Token and reads its expiry. Throws for any other text, which ends the waiting request.
    void SaveToken(std::string tokenBase64Str);

    EServerType ServerType = EServerType::OFFLINE;
    std::string LOCAL_SERVER_URL;
    std::string DEVELOPMENT_SERVER_URL;
    std::string RELEASE_SERVER_URL;
    /// In seconds.
    int REQUEST_TIMEOUT = 3;
    std::string Token;
    /// In local time.
    DateTime TokenEndTime;
    std::string CLIENT_TOKEN;

private:
    std::string SERVER_URL() const;
    Routine Send(HttpRequest request, std::string uri, bool sendToken, RequestResultCallback callback,
                 std::shared_ptr<ResponseData> responseData);

    BOOST_DESCRIBE_CLASS(ServerConnection, (), (),
                         (ServerType, LOCAL_SERVER_URL, DEVELOPMENT_SERVER_URL, RELEASE_SERVER_URL, REQUEST_TIMEOUT,
                          CLIENT_TOKEN),
                         ())
};

}  // namespace Tolvex
