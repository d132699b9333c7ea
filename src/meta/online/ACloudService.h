#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Tolvex {

/// The base of a cloud-save service, which overrides `CloudLoad` to fetch its save and ends with `OnLoadComplete`.
/// The base has no cloud, and reports failure at once.
class ACloudService : public Component {
public:
    /// Whether the save was loaded.
    using OnCloudSaveLoaded = Event<bool>;

    virtual void CloudLoad() { OnLoadComplete(false); }
    virtual void OnLoadComplete(bool bResult) { EventOnCloudSaveLoaded.Raise(bResult); }

    OnCloudSaveLoaded EventOnCloudSaveLoaded;
};

}  // namespace Tolvex
