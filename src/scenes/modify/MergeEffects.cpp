/*
 * Puts together the particles of the merging show: a swirl that draws inwards and a burst whose
 * size and colour depend on the rarity. `AddDeformMerge` hangs the swirl below a new `DeformMerge`
 * and gives it a list of rarities, each with a template that builds its burst. The swirl loops and
 * is handed over for its owner to run, whereas the parts of a burst play once as soon as they are
 * enabled.
 */
#include "scenes/modify/MergeEffects.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "progression/modify/DeformMerge.h"
#include "scenes/kit/Palette.h"

namespace modify {
namespace {

/// The stage moves with its screen, which has frozen the game.
ParticleSystem& AddEffect(SceneObject& parent, ParticleSettings settings) {
    // Set here for each effect, whatever the caller passed: in game time the particles would stand
    // still while the game is frozen. The child is named after its sprite.
    settings.realTime = true;
    settings.space = Space::Local;
    return parent.AddChild(settings.sprite).Add<ParticleSystem>(std::move(settings));
}

/// Sparks are drawn in to the middle, where a glow builds up.
ParticleSystem& AddSwirl(SceneObject& parent) {
    // The negative speed sends the sparks from the ring inwards. In 0.6 seconds they cover 2.4 to
    // 3 units, so from a radius of 2.9 they end close to the middle. Radius, speed and lifetime
    // have to be changed together.
    ParticleSystem& sparks = AddEffect(parent, {.sprite = "fx/sparkle",
                                                .looping = true,
                                                .burst = 12,
                                                .rate = 90,
                                                .shape = EmitterShape::Ring,
                                                .radius = 2.9f,
                                                .lifetime = 0.6f,
                                                .speed = {-5, -4},
                                                .size = {0.3f, 0.6f},
                                                .spin = {90, 240},
                                                .color = kWhite,
                                                .secondColor = kit::kHoney,
                                                .swirl = 330,
                                                .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}});
    // Hangs below the sparks, since only they are returned; their node leads to the glow as well.
    // With 9 a second living 0.6 seconds, about five glows overlap and look like one that lasts.
    AddEffect(sparks.GetObject(), {.sprite = "fx/glow",
                                   .looping = true,
                                   .rate = 9,
                                   .lifetime = 0.6f,
                                   .speed = 0,
                                   .size = 3.4f,
                                   .color = Color::Hex(0xFFF2B8, 0.7f),
                                   .sizeOverLife = {{0, 0.3f}, {1, 1}},
                                   .alphaOverLife = {{0, 0}, {0.5f, 1}, {1, 0}}});
    return sparks;
}

/// A flash, rings and a shower of stars. The better the rarity, the more there is of it.
void BuildBurst(SceneObject& root, int rarityIndex) {
    // `rarityIndex` must be a valid index into the colours; the loop in `AddDeformMerge` stays
    // below `kRarityCount`.
    const Color color = kit::kRarityColors[rarityIndex];
    // None of these effects loops, so enabling the burst is all it takes to play it through once.
    const auto addOnce = [&](ParticleSettings settings) {
        settings.playOnEnable = true;
        AddEffect(root, std::move(settings));
    };
    addOnce({.sprite = "fx/glow",
             .burst = 2,
             .lifetime = 0.7f,
             .speed = 0,
             .size = 2.9f,
             .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0.9f}}});
    addOnce({.sprite = "fx/puff",
             .burst = 14,
             .radius = 0.3f,
             .lifetime = {0.55f, 0.8f},
             .speed = {1.5f, 2.6f},
             .size = {0.6f, 0.95f},
             .spin = {20, 90},
             .color = color,
             .secondColor = Lerp(color, kWhite, 0.6f),
             .drag = 4,
             .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.7f}}});
    // One ring comes at once, and more follow in the 0.3 seconds of emission. At index 2 the rate
    // is 4 a second, which makes for about one more; a higher index adds further rings.
    addOnce({.sprite = "fx/ring",
             .duration = 0.3f,
             .burst = 1,
             .rate = static_cast<float>(2 * rarityIndex),
             .lifetime = 0.45f,
             .speed = 0,
             .size = 2.9f,
             .color = Lerp(color, kWhite, 0.4f),
             .sizeOverLife = {{0, 0.2f}, {0.5f, 0.8f}, {1, 1}},
             .alphaOverLife = {{0, 1}, {0.4f, 0.9f}, {1, 0}}});
    // Six more stars for each step in rarity: 22 at index 1, 28 at index 2.
    addOnce({.sprite = "fx/star",
             .burst = 16 + 6 * rarityIndex,
             .radius = 0.3f,
             .lifetime = {0.6f, 1},
             .speed = {3, 5.5f},
             .size = {0.16f, 0.34f},
             .spin = {120, 360},
             .color = color,
             .secondColor = kWhite,
             .gravity = 1,
             .drag = 4});
}

}  // namespace

// `center` is in the coordinates of `stage`. Whatever is later added below the returned object's
// node, such as the bees, therefore has its origin at the middle of the swirl.
DeformMerge& AddDeformMerge(SceneObject& stage, Vec3 center) {
    SceneObject& root = stage.AddChild("DeformMerge");
    root.GetTransform().SetLocalPosition(center);
    auto& show = root.Add<DeformMerge>();
    show.center = root.AddChild("Center").GetTransform();
    show.mergeParticles = AddSwirl(root);
    // Rarities below Uncommon get no entry. The index is captured by value because the template
    // keeps the function after the loop has ended.
    for (int index = RarityIndex(BeeRareType::Uncommon); index < kRarityCount; ++index) {
        show.MergeParticleSystem.push_back(
            {RarityAt(index), {"MergeBurst", [index](SceneObject& burst) { BuildBurst(burst, index); }}});
    }
    return show;
}

}  // namespace modify
