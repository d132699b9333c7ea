#pragma once

#include <string_view>

#include "platform/ui/Graphic.h"

class Sprite;

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite tinted by the colour, or without one a plain rectangle. A sprite that has a border is nine-sliced.
class Image final : public Graphic {
public:
    explicit Image(Color color = kWhite);
    /// `address` names a sprite, such as "ui/panel".
    explicit Image(std::string_view address, Color color = kWhite);

    const Sprite* GetSprite() const { return sprite; }
    Image& SetSprite(const Sprite* value);
    Image& SetSprite(std::string_view address);

    /// Shows the sprite in its own proportions, as large as fits, in the middle of the rect.
    Image& SetKeepAspect(bool value = true);

    Image& SetFillMethod(FillMethod value);
    /// The part that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    Image& SetFillAmount(float value);

    void Paint(Painter& painter) const override;

private:
    const Sprite* sprite = nullptr;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool keepAspect = false;
};
