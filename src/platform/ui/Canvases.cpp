/*
 * Keeps the enabled canvases in two lists and brings their layout up to date before anything
 * relies on it. `Settle` first fits the screen canvases to a changed screen, then applies the
 * queued layout rules. It runs in the input and present phases and once more at the start of
 * `Draw`. Drawing sends the world canvases from far to near and then the screen canvases through
 * one walk, which paints each node that has a visible graphic.
 */
#include "platform/ui/Canvases.h"

#include <algorithm>

#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"

namespace {

/// A size change travels one level of nesting in a pass. Rules that contradict each other go on in the next frame.
constexpr int kMostLayoutPasses = 16;

}  // namespace

Canvases::Canvases() : fittedTo(Engine::Current().GetOutside().screen) {
    Engine::Get<RenderSystem>().DrawInterface.Subscribe(*this, &Canvases::Draw);
}

void Canvases::Add(Canvas& canvas) {
    if (canvas.InWorld()) return inWorld.push_back(&canvas);
    // A canvas goes behind none of its equals: with orders 0, 5, 5, a new 5 lands at the end and
    // is drawn last.
    onScreen.insert(std::ranges::upper_bound(onScreen, canvas.SortingOrder(), {}, &Canvas::SortingOrder), &canvas);
}

// Looks in the list that `Add` chose, so `InWorld()` must still answer as it did then.
void Canvases::Remove(Canvas& canvas) { std::erase(canvas.InWorld() ? inWorld : onScreen, &canvas); }

void Canvases::Queue(LayoutRule& rule) {
    // The flag keeps a rule from standing in `due` twice.
    if (!std::exchange(rule.queued, true)) due.emplace_back(rule);
}

void Canvases::Settle() {
    FollowScreen();
    for (int pass = 0; pass < kMostLayoutPasses && !due.empty(); ++pass) {
        // Rules queued by an `Apply` land in `due` for the next pass, so the vector being looped
        // over does not change.
        applying.swap(due);
        for (const Ref<LayoutRule>& rule : applying) {
            if (!rule) continue;
            // Cleared before `Apply`, so that a rule can be queued again while it runs.
            rule->queued = false;
            if (rule->ActiveAndEnabled()) rule->Apply();
        }
        applying.clear();
    }
}

void Canvases::Run(Phase phase) {
    if (phase == Phase::Input || phase == Phase::Present) Settle();
}

void Canvases::FollowScreen() {
    const ScreenShape& screen = Engine::Current().GetOutside().screen;
    if (screen.size == fittedTo.size && screen.SafeArea() == fittedTo.SafeArea()) return;
    fittedTo = screen;
    for (Canvas* canvas : onScreen) canvas->FitToScreen();
    ScreenChanged.Raise();
}

void Canvases::Draw(DrawList& list) {
    Settle();
    WalkWith paint([&](const CanvasNode& node) {
        if (!node.graphic || node.graphic->Alpha() <= 0) return;
        Painter painter(list, node);
        node.graphic->Paint(painter);
    });

    seen.clear();
    if (const SceneView* world = list.World()) {
        for (const Canvas* canvas : inWorld) {
            const Transform& transform = canvas->GetTransform();
            // The whole diagonal as the radius leaves room for what hangs over the canvas's edge.
            const float radius = glm::length(canvas->GetRect().Size() * Vec2(transform.WorldScale()));
            if (world->Sees(transform.Position(), radius))
                seen.emplace_back(glm::dot(transform.Position(), world->Forward()), canvas);
        }
    }
    // Farthest first. The camera's own position is left out of the depths, which shifts them all
    // alike and keeps their order.
    std::ranges::sort(seen, std::greater());
    for (const auto& [depth, canvas] : seen) paint.Walk(*canvas);
    paint.WalkScreen();
}
