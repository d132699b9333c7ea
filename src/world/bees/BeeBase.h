#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Label;

/// Where pollen becomes honey: the hive, or the portable second base. Bees find it by a collider on or below it.
class BeeBase final : public Component {
public:
    using EnablePortable = Event<>;

    /// A portable base has become active.
    static inline EnablePortable OnEnablePortable;
    /// On all converted honey; raised while the triple-honey offer runs.
    static inline float ConventHoneyMultiplayer = 1;

    /// The portable base that became active last; null while none is.
    static BeeBase* ActivePortable() { return portables.empty() ? nullptr : portables.back(); }
    /// What that much pollen is worth now.
    static float HoneyFor(float pollen);

    void ConventPollenToHoney(float pollen);
    void UpdateConversionText();

    /// Pollen has just been turned into honey here.
    Event<> PollenDelivered;

    /// The two sides of the base's sign; the second shows the conversion multiplier.
    Ref<Label> FirstConversionText, SecondConversionText;
    /// Unless 0, only the player's bee unloads here, and only this near to the base's centre.
    float CustomDistance = 0;
    bool isPorable = false;

private:
    void OnEnable() override;
    void OnDisable() override { std::erase(portables, this); }
    void OnStart() override;

    static inline std::vector<BeeBase*> portables;
};
