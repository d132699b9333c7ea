#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

struct TextLayout;

/// UTF-8 text, which may hold line breaks and `<sprite=N>` tags. It is laid out when it is next drawn or measured after
/// a change. By default it is white, centred, and wraps at the width of its rect.
class Label final : public Graphic {
public:
    /// The addresses of the sprites that `<sprite=0>`, `<sprite=1>`... show, for as long as the engine runs. They keep
    /// their own colours and take only the label's alpha.
    static void SetInlineSprites(const std::vector<std::string>& addresses);

    explicit Label(std::string_view text = {}, float fontSize = 24, Color color = kWhite);
    ~Label() override;

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    Label& SetText(std::string_view value);

    float FontSize() const { return fontSize; }
    Label& SetFontSize(float value);
    /// Where in the rect the text stands: one of the `Anchor` points.
    Label& SetAlignment(Vec2 value);
    Label& SetWrap(bool value);
    /// Lets the font get smaller, down to `minimumSize`, until the text fits the rect.
    Label& SetShrinkToFit(float minimumSize);
    /// `width` is a fraction of the font size, at most 0.2; 0 for none.
    Label& SetOutline(Color color, float width = 0.12f);

    /// The size after shrinking.
    float EffectiveFontSize() const;
    /// The text reaches beyond its rect, or a word had to be cut in two.
    bool Spills() const;
    /// What the text covers, in the object's own space.
    Rect TextRect() const;
    /// The room that the text needs at its full size when lines may be `width` long.
    Vec2 PreferredSize(float width) const;

    void Paint(Painter& painter) const override;

private:
    const TextLayout& Laid() const;
    Label& Invalidate();

    std::string text;
    float fontSize;
    float minimumFontSize = 0;
    Vec2 alignment{0.5f};
    bool wrap = true;
    Color outlineColor;
    float outlineWidth = 0;

    mutable std::unique_ptr<TextLayout> layout;
    mutable Vec2 laidOutFor;
    mutable bool stale = true;
};
