#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"

/// Shows what lies below its object only within its rect, and lets the pointer move the content up and down, with
/// inertia and elastic ends, on real time. The content's anchored y is 0 at the top and grows as it scrolls; setting it
/// scrolls there.
class ScrollView final : public Component, public IDragHandler {
public:
    /// Adds a scroll view to `object`, with an empty child "Content" of its width that hangs from its top.
    static ScrollView& AddTo(SceneObject& object);

    RectTransform& Content() const { return *content; }
    /// The content's anchored y when its lower end is in view.
    float MaxScroll() const;
    void StopMovement() { velocity = 0; }

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { dragging = false; }

    float Scroll() const { return content->AnchoredPosition().y; }
    void SetScroll(float value);
    void Coast(float seconds);

    Ref<RectTransform> content;
    /// Where the finger has pulled the content, before the ends resist.
    float pulledTo = 0;
    float lastScroll = 0;
    /// Units a second.
    float velocity = 0;
    bool dragging = false;
};
