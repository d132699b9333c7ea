#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"

/// Writes each life-cycle call into a journal as "name.call", then does what the test has set for it.
class Probe final : public Component {
public:
    explicit Probe(std::string& journal) : journal(journal) {}

    std::function<void()> onCreate, onUpdate, onDestroy;

private:
    void Note(const char* call, const std::function<void()>& action = {}) {
        journal += GetObject().Name() + "." + call + " ";
        if (action) action();
    }

    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", onDestroy); }

    std::string& journal;
};
