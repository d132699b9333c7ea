/*
 * Keeps one result in an engine-wide record, apart from the component that does the asking. The
 * component registers itself there and checks once at its start. Callers get the stored answer at
 * once; if it is stale, they also set off a request whose answer only a later call can see.
 */
#include "progression/widgets/InternetConnectionChecker.h"

#include "framework/core/FrameworkConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"

namespace {

/// Real seconds.
constexpr double kCheckConnectionInterval = 60;

struct Connection final : System {
    Ref<InternetConnectionChecker> checker;
    bool connected = false;
    double lastTimeSecCheck = 0;
};

}  // namespace

bool InternetConnectionChecker::IsInternetConnected() {
    const Connection& state = Engine::Get<Connection>();
    // Without a registered checker there is nothing to run the request on, and the old result is
    // returned as it is.
    if (state.checker && Time::RealNow() - state.lastTimeSecCheck > kCheckConnectionInterval) {
        state.checker->Run(state.checker->Check());
    }
    return state.connected;
}

void InternetConnectionChecker::OnStart() {
    // The static query needs a component to run its routine on and borrows this one. The last to
    // start takes the place of any before it.
    Engine::Get<Connection>().checker = this;
    Run(Check());
}

Routine InternetConnectionChecker::Check() {
    const Pending<HttpResponse> request = Http::Send({.url = Tolvex::FrameworkConfig::Get().InternetCheckUrl});
    co_await request.Finished();

    Connection& state = Engine::Get<Connection>();
    state.connected = request.Result().Succeeded();
    // A failure is stamped as well, so the next try waits out the interval too.
    state.lastTimeSecCheck = Time::RealNow();
    if (!state.connected) Log::Info("Internet connection error: " + request.Result().error);
}
