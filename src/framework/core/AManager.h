#pragma once

#include <typeinfo>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex {

/// A new, empty scene object that is named after `type`, without its namespace.
SceneObject& CreateObjectNamedAfter(const std::type_info& type);

/// The base of a component that exists at most once and is reached from anywhere. `T` is the derived class.
/// A manager dies with its scene unless `DontDOnLoad` says otherwise.
template <class T>
class AManager : public Component {
public:
    using InitComplete = Event<>;

    /// Raised after a manager of this type has run its `Init`.
    static inline InitComplete EventInitComplete;

    /// Makes an empty manager when there is none. One made while a scene is torn down goes with that scene.
    static T& I() {
        if (!Instance) Create();
        return *Instance;
    }

    static bool Exist() { return static_cast<bool>(Instance); }

    static void Create() { Instance = CreateObjectNamedAfter(typeid(T)).template Add<T>(); }

    static void Destroy(bool immediate) {
        if (Instance) immediate ? Instance->GetObject().DestroyNow() : Instance->GetObject().Destroy();
        Instance = nullptr;
    }

    virtual void StartUp() {}

protected:
    virtual bool DontDOnLoad() const { return false; }

    /// Runs once, before the manager is registered: an `Init` that reaches its own `I` first sets `Instance` itself.
    virtual void Init() {}

    void OnCreate() override {
        if (Instance && Instance.Get() != this) {
            GetObject().Destroy();
            Log::Error("Two singletons at a time!");
            return;
        }
        // One that `I` made while a scene was being built is registered already, and comes to life only now.
        if (!bInitialized) InternalInit();
        Instance = static_cast<T*>(this);
    }

    void InternalInit() {
        if (DontDOnLoad()) GetObject().KeepAcrossScenes();
        Init();
        bInitialized = true;
        EventInitComplete.Raise();
    }

    static inline Ref<T> Instance;
    bool bInitialized = false;
};

}  // namespace Tolvex
