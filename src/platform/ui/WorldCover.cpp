#include "platform/ui/WorldCover.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

void WorldCover::OnEnable() { Engine::Get<RenderSystem>().IsWorldCovered.Subscribe(*this, &WorldCover::Answer); }

void WorldCover::OnDisable() { Engine::Get<RenderSystem>().IsWorldCovered.Unsubscribe(*this); }

void WorldCover::Answer(bool& covered) {
    // Less than half a pixel off, the rect still covers the middle of every pixel.
    const Vec2 slack(0.25f);
    const Rect rect = RectTransform::Of(GetObject()).ScreenRect();
    covered |= rect.Contains(slack) && rect.Contains(Engine::Current().GetOutside().screen.size - slack);
}
