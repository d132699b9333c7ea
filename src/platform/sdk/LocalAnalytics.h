/*
 * Declares the providers that record events, attribution and app analytics on the device. Calls
 * that report something end in a journal, while the short setters only change flags that the later
 * calls consult. Answers go through Later of the shared base, so a caller must not expect them
 * before the call returns.
 */
#pragma once

#include "platform/sdk/Analytics.h"
#include "platform/sdk/EventJournal.h"
#include "platform/sdk/LocalProvider.h"

// Each of these providers keeps a journal of its own. Nothing leaves the device.

class LocalEventAnalytics final : public EventAnalytics, public LocalProvider {
public:
    void ReportEvent(std::string_view name, const EventParameters& parameters) override;
    void ReportAdRevenue(double revenue, std::string_view currency) override;
    void SetUserAttribute(std::string_view name, std::string_view value) override;
    /// The journal holds nothing back.
    void FlushEventsBuffer() override {}

private:
    EventJournal journal{"events"};
};

/// To this provider every player is an organic one.
class LocalAttribution final : public Attribution, public LocalProvider {
public:
    void SetDebug(bool value) override { debug = value; }
    // A later call with an empty key takes the key away again, and Start then answers with a
    // failure.
    void Initialize(std::string_view developerKey) override { hasKey = !developerKey.empty(); }
    void Start() override;
    void SendEvent(std::string_view name, const EventParameters& parameters) override;
    // Switches only the log line of LogAdRevenue; the revenue reaches the journal whatever the
    // value.
    void StartAdRevenue(bool value) override { adRevenueDebug = value; }
    void LogAdRevenue(const AdRevenue& revenue) override;
    void WriteLog(std::string_view source, std::string_view text) override;

private:
    EventJournal journal{"attribution"};
    bool hasKey = false;
    bool debug = false;
    bool adRevenueDebug = false;
};

// Records an event only once OpenDefaultApp has been called and while collection is enabled; one
// that comes earlier is dropped, not kept for later. Both flags start as false and may be set in
// either order. The dependency check neither opens the app nor holds events back.
class LocalAppAnalytics final : public AppAnalytics, public LocalProvider {
public:
    void CheckAndFixDependencies(Callback<Dependencies> onChecked) override;
    void OpenDefaultApp() override { open = true; }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

    /// What the check will find.
    void SetDependencies(Dependencies value) { dependencies = value; }

private:
    EventJournal journal{"app"};
    Dependencies dependencies = Dependencies::Available;
    bool open = false;
    bool collecting = false;
};
