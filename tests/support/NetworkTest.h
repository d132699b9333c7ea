#pragma once

#include <functional>
#include <thread>

#include "platform/net/CurlTransport.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

/// An engine on the real network stack, with a server of its own to talk to.
class NetworkTest : public EngineTest {
protected:
    NetworkTest() {
        outside.network = std::make_shared<CurlTransport>();
        Restart();
    }

    /// Steps while the wall clock runs; gives up, and fails the test, after a long while.
    void StepUntil(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The wait never ended";
            Step();
            std::this_thread::sleep_for(1ms);
        }
    }

    LoopbackServer server;
};
