#pragma once

#include "platform/core/Ref.h"

/// The points of a frame at which systems work, in their order.
enum class Phase {
    Input,        ///< Before the starts.
    Triggers,     ///< Between the starts and the updates.
    Tweens,       ///< After the updates, delayed calls and routines.
    Agents,       ///< After the tweens.
    Completions,  ///< Loads, requests and SDK callbacks, before the late updates.
    Present,      ///< Last: after destruction and a requested scene load, just before drawing.
};

/// A service of the engine with one instance, made on first use by `Engine::Get` and kept until the engine ends.
/// Systems outlive every scene object.
class System : public Object {
public:
    virtual void Run(Phase /*phase*/) {}
    /// The app has left the foreground or is back, and every component has been told. No frame may follow a pause.
    virtual void OnPause(bool /*paused*/) {}
    /// The app quits, and every component has been told.
    virtual void OnQuit() {}
};
