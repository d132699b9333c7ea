#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "platform/render/SceneView.h"

class ViewStage;

/// Everything in one frame's picture, from back to front: the world, its labels, then the screen's quads and stages
/// in the order in which they were added. `RenderSystem` refills it for each frame that is drawn, keeping its memory.
class DrawList {
public:
    struct ScreenQuad {
        Quad quad;
        Rect clip;
    };

    struct Stage {
        SceneView view;
        Rect rect;
        Rect clip;
        float opacity = 1;
        /// How many of the screen's quads lie behind it.
        std::size_t quadsBehind = 0;
    };

    /// A quad in the world, seen by the main camera. It lies over all of the world and over the labels added before.
    void AddLabel(const Quad& quad);
    /// A quad on the screen, cut to `clip`. Both are in pixels from the lower left.
    void AddScreenQuad(const Quad& quad, const Rect& clip);
    /// What the stage's camera sees, without a background, filling `rect` and cut to `clip`.
    /// A stage without an active camera shows nothing.
    void AddStage(const ViewStage& stage, const Rect& rect, const Rect& clip, float opacity = 1);

    /// The whole screen: the clip of what is not clipped.
    Rect Screen() const { return {{0, 0}, screenSize}; }
    /// Null without a main camera, and while the interface covers all of it.
    const SceneView* World() const { return hasWorld ? &world : nullptr; }
    std::span<const Quad> Labels() const { return labels; }
    std::span<const ScreenQuad> ScreenQuads() const { return screenQuads; }
    std::size_t StageCount() const { return stageCount; }
    const Stage& StageAt(std::size_t index) const { return stages[index]; }

private:
    friend class RenderSystem;

    /// Empties the list, and fills in the world.
    void Begin();

    Vec2 screenSize;
    SceneView world;
    bool hasWorld = false;
    std::vector<Quad> labels;
    std::vector<ScreenQuad> screenQuads;
    std::deque<Stage> stages;
    std::size_t stageCount = 0;
};
