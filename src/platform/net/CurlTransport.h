#pragma once

#include "platform/net/HttpTransport.h"

/// The real network. Certificates are checked against the system's authorities.
class CurlTransport final : public HttpTransport {
public:
    bool Reachable() override;
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;
};
