#pragma once

#include <memory>
#include <optional>

#include "platform/net/HttpMessage.h"

/// One request under way. Destroying it cancels the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Does what can be done without waiting. Called once a frame, until it answers.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// The device's network. Components reach it through `Http`, which has checked a request before it comes here.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Whether the device is on some network; that says nothing of the internet behind it.
    virtual bool Reachable() = 0;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};
