/*
 * Checks web requests, starts them and delivers their answers through a pending result or a
 * callback. A request that fails a check gets a transfer that merely reports the reason, so
 * refusals and real answers take the same path. Running requests wait in a list that is polled in
 * the completions phase, and each leaves it once answered or no longer wanted.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <list>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/HttpTransport.h"
#include "platform/scene/Engine.h"

namespace {

HttpTransport* Network() { return Engine::Current().GetOutside().network.get(); }

bool FitsOnItsLine(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    // A line break in a name or value would let it start another header. The characters are
    // compared as unsigned, so that UTF-8 bytes in a value do not count as negative and fail.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return c > ' ' && c < 0x7F && c != ':'; }) &&
           std::ranges::all_of(value, [](unsigned char c) { return c >= ' ' || c == '\t'; });
}

class RefusedTransfer final : public HttpTransfer {
public:
    explicit RefusedTransfer(std::string reason) : reason(std::move(reason)) {}

    std::optional<HttpResponse> Poll() override {
        return HttpResponse{.result = HttpResponse::Result::ConnectionError, .error = reason};
    }

private:
    std::string reason;
};

std::unique_ptr<HttpTransfer> StartTransfer(const HttpRequest& request) {
    if (!App::IsWebAddress(request.url)) return std::make_unique<RefusedTransfer>("Not an http or https address");
    if (!std::ranges::all_of(request.headers, FitsOnItsLine)) {
        return std::make_unique<RefusedTransfer>("A header holds a forbidden character");
    }
    // The checks of address and headers come first, so a malformed request gets the same reason
    // with or without a network.
    if (!Network()) return std::make_unique<RefusedTransfer>("The device has no network");
    return Network()->Start(request);
}

class Requests final : public System {
public:
    void Add(const HttpRequest& request, Pending<HttpResponse>::Outlet outlet, Callback<const HttpResponse&> done) {
        // The transfer starts at once, and the request itself is not kept.
        running.push_back({StartTransfer(request), Time::Frame(), std::move(outlet), std::move(done)});
    }

    void Run(Phase phase) override {
        if (phase == Phase::Completions) running.remove_if(Advance);
    }

private:
    struct Running {
        std::unique_ptr<HttpTransfer> transfer;
        std::uint64_t startFrame;
        Pending<HttpResponse>::Outlet outlet;
        Callback<const HttpResponse&> done;
    };

    /// True once the request is over.
    static bool Advance(const Running& request) {
        // Nobody can receive the answer any more, so removing the entry destroys the transfer and
        // thereby cancels it. A request sent with a callback has an outlet that is expired from
        // the start, so there the callback alone decides.
        if (request.outlet.expired() && !request.done) return true;
        // Even a refusal, which is ready at once, waits for a later frame, so callers never get an
        // answer in the frame of sending.
        if (request.startFrame == Time::Frame()) return false;
        const std::optional<HttpResponse> response = request.transfer->Poll();
        if (!response) return false;
        if (const auto outlet = request.outlet.lock()) *outlet = response;
        Log::Guarded([&] { request.done(*response); });
        return true;
    }

    /// A list, because a callback may send the next request.
    std::list<Running> running;
};

}  // namespace

namespace Http {

Pending<HttpResponse> Send(const HttpRequest& request) {
    Pending<HttpResponse> pending;
    Engine::Get<Requests>().Add(request, pending.GetOutlet(), {});
    return pending;
}

void Send(const HttpRequest& request, Callback<const HttpResponse&> done) {
    // The empty outlet leaves the callback as the one receiver.
    Engine::Get<Requests>().Add(request, {}, std::move(done));
}

bool NetworkReachable() { return Network() && Network()->Reachable(); }

}  // namespace Http
