#pragma once

#include "platform/animation/Animator.h"
#include "progression/widgets/AppearMenuPart.h"

/// Sets an animator's trigger "Appear" when it is enabled, and whenever `menuPart` has slid in.
class PlayAnimOnApear final : public Component {
public:
    void AppearAnim() { anim->SetTrigger("Appear"); }

    Ref<AppearMenuPart> menuPart;
    Ref<Animator> anim;

private:
    void OnEnable() override { AppearAnim(); }
    void OnStart() override { menuPart->OnAppearEvent.Subscribe(*this, &PlayAnimOnApear::AppearAnim); }
};
