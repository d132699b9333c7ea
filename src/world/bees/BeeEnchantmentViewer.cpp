/*
 * Keeps at most one of three auras lit on a bee. It redraws at the start and after each
 * `OnEnchant`, reading the dominant enchantment from the bee's current record.
 */
#include "world/bees/BeeEnchantmentViewer.h"

#include <stdexcept>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/BeeStats.h"

namespace {

void Show(const Ref<SceneObject>& aura, const Ref<ParticleSystem>& particles) {
    aura->SetActive(true);
    if (particles) particles->Play();
}

void Hide(const Ref<SceneObject>& aura, const Ref<ParticleSystem>& particles) {
    aura->SetActive(false);
    if (particles) particles->Stop();
}

}  // namespace

void BeeEnchantmentViewer::OnStart() {
    magenta = magentaAura->Require<ParticleSystem>();
    cyan = cyanAura->Require<ParticleSystem>();
    orange = orangeAura->Require<ParticleSystem>();
    bee = GetObject().Require<BeeStats>();
    bee->OnEnchant.Subscribe(*this, &BeeEnchantmentViewer::UpdateAura);
    UpdateAura();
}

void BeeEnchantmentViewer::UpdateAura() {
    if (!bee || !bee->BeeData) return;
    const Enchantment dominant = bee->BeeData->DominantEnchantment();
    if (dominant != Enchantment::Empty) SetEnchantmentAura(dominant);
}

void BeeEnchantmentViewer::SetEnchantmentAura(Enchantment value) {
    // Runs before the range check, so a value that throws leaves the bee with no aura.
    DisableAllAuras();
    if (value < Enchantment::Empty || value > Enchantment::Super_Businessman) throw std::out_of_range("value");
    // The order of the tests matters: super enchantments are taken out first, and the next test
    // relies on the enum's order, with everything from `Team_Agility` up counting as cyan.
    if (IsSuper(value)) {
        Show(orangeAura, orange);
    } else if (value >= Enchantment::Team_Agility) {
        Show(cyanAura, cyan);
    } else if (value != Enchantment::Empty) {
        Show(magentaAura, magenta);
        if (magenta) magenta->SetLooping(true);
    }
}

void BeeEnchantmentViewer::DisableAllAuras() {
    Hide(magentaAura, magenta);
    Hide(cyanAura, cyan);
    Hide(orangeAura, orange);
}
