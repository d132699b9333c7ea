#pragma once

#include "platform/scene/Component.h"
#include "world/records/BeeKinds.h"

class BeeStats;
class ParticleSystem;

/// Shows a coloured aura round a bee, by the family of its dominant enchantment.
class BeeEnchantmentViewer final : public Component {
public:
    /// A bee whose first slot is empty keeps the aura that it has.
    void UpdateAura();
    /// Throws for a value that is no enchantment.
    void SetEnchantmentAura(Enchantment value);
    void DisableAllAuras();

    /// Each carries a particle system. Set by the bee's template.
    Ref<SceneObject> magentaAura, cyanAura, orangeAura;

private:
    void OnStart() override;

    Ref<BeeStats> bee;
    Ref<ParticleSystem> magenta, cyan, orange;
};
