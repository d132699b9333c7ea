/*
 * Builds the draw list from small scenes and checks the quads, clips and text that come out. Most
 * tests place boxes on the fixture's canvas, ask for a new list and compare areas, edges or
 * colours with values worked out by hand. The label and text query tests instead ask the label or
 * ScreenQuery what would show. Layout and tweens have to run before the list is built, which is
 * why the scrolling test lets time pass first.
 */
#include "CanvasTest.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphTexture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScreenQuery.h"
#include "platform/ui/ScrollView.h"

namespace {

class DrawingTest : public CanvasTest {
protected:
    static const DrawList& Drawn() { return Engine::Get<RenderSystem>().BuildDrawList(); }

    static float PaintedArea() {
        float area = 0;
        for (const auto& [quad, clip] : Drawn().ScreenQuads()) {
            const auto& c = quad.corners;
            // Half the cross product of the diagonals is the area of a flat quad, also when two
            // corners coincide. For 200 by 20 it is 8000 / 2 = 4000. Clips are left out of the
            // sum.
            area += glm::length(glm::cross(c[2].position - c[0].position, c[3].position - c[1].position)) / 2;
        }
        return area;
    }
};

}  // namespace

TEST_F(DrawingTest, AnImageCoversThePartThatIsFilled) {
    auto& image = Box(root, "Bar", {100, 100}, {200, 20}).Add<Image>("ui/panel");
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
        for (float amount : {0.0f, 0.375f, 1.0f}) {
            image.SetFillMethod(method).SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), 4000 * amount, 0.5f);
        }
    }
    image.SetSprite("icons/honey").SetKeepAspect();
    // The fill amount is still 1 from the last round. A square icon in a 200 by 20 box keeps its
    // shape at 20 by 20, which gives 400.
    EXPECT_NEAR(PaintedArea(), 400, 0.5f);
}

TEST_F(DrawingTest, OnlyWhatShowsInAScrollViewIsDrawnAndItIsClipped) {
    SceneObject& content = ScrollView::AddTo(Box(root, "View", {0, 100}, {400, 250})).Content().GetObject();
    content.Add<GridLayout>(Vec2(100), 4);
    content.Add<ContentSizeFitter>();
    for (int i = 0; i < 200; ++i) RectTransform::Create(content, "Icon").GetObject().Add<Image>();
    // The grid is 50 rows of 100, 5000 in all. After this move the 250 high window shows 2010 to
    // 2260, which touches rows 20, 21 and 22, so 3 rows of 4 icons are drawn.
    Tweens::AnchoredMove(RectTransform::Of(content), {0, 2010}, 0.1f);
    Tweens::Fade(root.Add<CanvasGroup>(), 0.5f, 0.1f);
    Pass(0.2f);

    const auto quads = Drawn().ScreenQuads();
    ASSERT_EQ(quads.size(), 12u);
    EXPECT_EQ(Edges(quads[0].clip), "0 100 400 350");
    EXPECT_EQ(quads[0].quad.corners[0].color.a, 0.5f);
}

TEST_F(DrawingTest, ALabelWrapsThenShrinksAndKnowsWhenItSpills) {
    // Text that can wrap is wrapped before it shrinks, and one long word can only shrink. The case
    // with an unclosed tag ends in half a UTF-8 character, and the last one has no room at all.
    // Neither may break the measuring.
    const struct {
        const char* text;
        Vec2 room;
        bool shrinks, spills;
    } cases[] = {{"Honey", {200, 30}, false, false},
                 {"Скорость рабочих пчёл", {200, 100}, false, false},
                 {"Скорость рабочих пчёл", {200, 30}, true, false},
                 {"Зачаровать", {120, 200}, true, false},
                 {"Зачаровать", {60, 200}, true, true},
                 {"One\nTwo\nThree", {200, 30}, true, true},
                 {"<sprite=9 \xD0", {300, 30}, false, false},
                 {"Honey", {0, 0}, true, true}};
    for (const auto& [text, room, shrinks, spills] : cases) {
        // Sizes start at 28 and may fall to 14. What does not fit even at 14 counts as spilling.
        const Label& label = Box(root, "Text", {}, room).Add<Label>(text, 28).SetShrinkToFit(14);
        EXPECT_EQ(label.EffectiveFontSize() < 28, shrinks) << text;
        EXPECT_GE(label.EffectiveFontSize(), 14) << text;
        EXPECT_EQ(label.Spills(), spills) << text;
    }
}

TEST_F(DrawingTest, GlyphsAreFieldsAndInlineSpritesKeepTheirColours) {
    Label::SetInlineSprites({"icons/pollen", "icons/honey"});
    Box(root, "Text", {100, 100}, {300, 60}).Add<Label>("О <sprite=1>", 30, kRed.WithAlpha(0.5f));
    const auto quads = Drawn().ScreenQuads();
    // One quad for the letter and one for the sprite; the space draws nothing.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].quad.sprite, Sprite::Load("icons/honey"));
    // The sprite takes the label's transparency but not its red.
    EXPECT_EQ(quads[1].quad.corners[0].color, kWhite.WithAlpha(0.5f));

    // A line through the middle of the letter enters its ink twice.
    const Quad& letter = quads[0].quad;
    const GlyphTexture& texture = *letter.glyphs;
    // Both axes are scaled by the width, so this counts on a square texture.
    const glm::ivec2 from = letter.corners[0].uv * float(texture.width),
                     to = letter.corners[2].uv * float(texture.width);
    const std::uint8_t* row = &texture.texels[(from.y + to.y) / 2 * texture.width];
    int strokes = 0;
    // Counts steps from below 128 to 128 or more, that is from outside to inside. A ring gives one
    // on its left side and one on its right, a filled shape would give a single one.
    for (int x = from.x; x < to.x; ++x) strokes += row[x] < 128 && row[x + 1] >= 128;
    EXPECT_EQ(strokes, 2);
}

TEST_F(DrawingTest, AWorldLabelReadsFromLeftToRightFromEitherSide) {
    SceneObject::Create("Camera").Add<Camera>().GetTransform().SetPosition({0, 0, -10});
    SceneObject& sign = SceneObject::Create("Sign");
    Canvas::AddWorld(sign, {200, 60});
    sign.Add<Label>("12", 40);
    for (float z : {10.0f, -10.0f}) {
        // The sign is turned to face away from the camera and then towards it. In both cases the 1
        // must lie left of the 2.
        sign.GetTransform().LookAt({0, 0, z});
        const auto quads = Drawn().Labels();
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_LT(quads[0].corners[0].position.x, quads[1].corners[0].position.x);
    }
}

TEST_F(DrawingTest, TextsBehindABackdropAreNotListed) {
    Box(root, "Behind", {}, {200, 60}).Add<Label>("Behind");
    RectTransform::Create(root, "Backdrop").Stretch().GetObject().Add<Image>(kBlack.WithAlpha(0.8f));
    Box(root, "Faded", {}, {200, 60}).Add<Label>("Faded").SetAlpha(0);
    Box(root, "Title", {}, {200, 60}).Add<Label>("Title", 30).GetTransform().SetLocalScale(0.5f);
    // Twice the reference size, yet the expected font size stays at 30 * 0.5 = 15, so it is
    // measured in canvas units and not in pixels.
    engine->GetOutside().screen.size = {1080, 1920};

    const auto texts = ScreenQuery::Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Title");
    EXPECT_FLOAT_EQ(texts[0].fontSize, 15);
}

TEST_F(DrawingTest, AModelViewTakesItsTurnBetweenTheImagesOfItsPanel) {
    SceneObject& panel = Box(root, "Panel", {20, 20}, {400, 400});
    panel.Add<Image>();
    ModelView::AddTo(Box(panel, "View", {10, 10}, {200, 100}), {0, 1, -4});
    Box(panel, "Frame", {}, {50, 50}).Add<Image>();

    const DrawList& list = Drawn();
    ASSERT_EQ(list.StageCount(), 1u);
    // The panel's own image lies behind the model and Frame comes after it, so the count is 1.
    EXPECT_EQ(list.StageAt(0).quadsBehind, 1u);
    EXPECT_EQ(Edges(list.StageAt(0).rect), "30 30 230 130");
    EXPECT_EQ(list.World(), nullptr) << "the stage's camera is not a main one";
}
