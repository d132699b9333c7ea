#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Event.h"

using EventValue = std::variant<std::string, int, double>;
/// Named values, which an SDK receives in this order.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// An SDK that counts what players do.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void ReportEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void ReportAdRevenue(double revenue, std::string_view currency) = 0;
    virtual void SetUserAttribute(std::string_view name, std::string_view value) = 0;
    /// Sends what was reported so far without waiting for more.
    virtual void FlushEventsBuffer() = 0;
};

/// An SDK that tells which campaign brought a player, and what that player earned it.
class Attribution {
public:
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        EventParameters additionalParameters;
    };

    virtual ~Attribution() = default;

    /// A success carries the text of a JSON object, a failure a message.
    Event<const std::string&> ConversionDataSuccess, ConversionDataFail, AppOpenAttribution, AppOpenAttributionFailure;

    virtual void SetDebug(bool debug) = 0;
    virtual void Initialize(std::string_view developerKey) = 0;
    virtual void Start() = 0;
    /// Also taken before `Start`.
    virtual void SendEvent(std::string_view name, const EventParameters& parameters = {}) = 0;

    virtual void StartAdRevenue(bool debug) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

    /// The SDK's own log.
    virtual void WriteLog(std::string_view source, std::string_view text) = 0;
};

/// An SDK that collects an app's usage and revenue, once what it depends on is known to be on the device.
class AppAnalytics {
public:
    enum class Dependencies { Available, Disabled, Missing, Outdated };

    virtual ~AppAnalytics() = default;

    /// `onChecked` is called later, on the main thread.
    virtual void CheckAndFixDependencies(Callback<Dependencies> onChecked) = 0;
    /// Events are taken only from an app that is open and has collection switched on.
    virtual void OpenDefaultApp() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};
