#pragma once

#include "platform/net/HttpTransport.h"

/// A network that answers every request with an empty page, without one leaving the program.
class QuietNetwork final : public HttpTransport {
public:
    bool Reachable() override { return reachable; }
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& /*request*/) override { return std::make_unique<Answer>(); }

    bool reachable = true;

private:
    struct Answer final : HttpTransfer {
        std::optional<HttpResponse> Poll() override { return HttpResponse{.status = 200}; }
    };
};
