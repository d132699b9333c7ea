#pragma once

#include "platform/core/Callback.h"

class SceneObject;

namespace Tolvex {

/// A piece of interface that shows and closes in phases. Implemented by components.
class IPanel {
public:
    using CloseStartCallback = Callback<IPanel&>;
    /// Also told whether the panel is to be deleted.
    using CloseFinishCallback = Callback<IPanel&, bool>;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual SceneObject& GetGameObject() const = 0;
    /// The show phase is running.
    virtual bool IsShowing() const = 0;
    /// The close phase is running.
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    virtual void InitCloseCallbacksInUIManager(CloseStartCallback start, CloseFinishCallback finish) = 0;

protected:
    ~IPanel() = default;
};

}  // namespace Tolvex
