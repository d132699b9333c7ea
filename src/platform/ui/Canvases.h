#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Outside.h"
#include "platform/scene/System.h"

class Canvas;
class DrawList;
class LayoutRule;

/// Knows the enabled canvases, keeps them fitted to the screen, applies the layouts that are due and draws them. Part
/// of the engine; game code goes through `Canvas`.
class Canvases final : public System {
public:
    Canvases();

    /// Back to front.
    const std::vector<Canvas*>& OnScreen() const { return onScreen; }
    const std::vector<Canvas*>& InWorld() const { return inWorld; }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Raised once the canvases have taken the screen's new size or safe area.
    Event<> ScreenChanged;

    void Queue(LayoutRule& rule);
    /// Does nothing unless the screen has changed or a rule is queued.
    void Settle();

private:
    void Run(Phase phase) override;
    void FollowScreen();
    void Draw(DrawList& list);

    std::vector<Canvas*> onScreen, inWorld;
    std::vector<Ref<LayoutRule>> due, applying;
    /// The world canvases in the picture, with their depths; kept for its memory.
    std::vector<std::pair<float, const Canvas*>> seen;
    ScreenShape fittedTo;
};
