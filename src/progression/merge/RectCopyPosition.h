#pragma once

#include "platform/ui/RectTransform.h"

/// Puts its rect where another one stands, when it is asked to.
class RectCopyPosition final : public Component {
public:
    void UpdateBackGround() { curRectTransform->SetAnchoredPosition(copyPos->AnchoredPosition()); }

    Ref<RectTransform> copyPos;

private:
    void OnStart() override { curRectTransform = RectTransform::Of(GetObject()); }

    Ref<RectTransform> curRectTransform;
};
