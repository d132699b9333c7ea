/*
 * Compares the screen edges of laid out rectangles with numbers worked out by hand. The scenes
 * hang below a canvas of 540 by 960, change size, order, parent or text, and are then read again.
 * Some rectangles must be right at once, while fitted groups are read after a Step or a forced
 * layout.
 */
#include "platform/ui/Layout.h"

#include "CanvasTest.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, RectsAreRightWhileATemplateIsBuiltAndAfterAChangeOfParent) {
    SceneObject& panel =
        Template("Panel", [](SceneObject& object) {
            RectTransform::Of(object).Stretch({10, 20, 30, 40});
            SceneObject& close =
                RectTransform::Create(object, "Close").Place(Anchor::kTopRight, {-5, -5}, {60, 60}).GetObject();
            // The insets are left, bottom, right and top, so the edges are 540 - 30 = 510 and 960
            // - 40 = 920. They must already hold while the template is being built.
            EXPECT_EQ(Edges(object), "10 20 510 920");
            EXPECT_EQ(Edges(close), "445 855 505 915");
        }).Instantiate(&root);

    RectTransform::Of(panel).SetOffsets({10, 20}, {-30, -140});
    EXPECT_EQ(Edges(panel.Child(0)), "445 755 505 815");
    SceneObject& close = panel.Child(0);
    close.SetParent(&root, Keep::WorldPlacement);
    EXPECT_EQ(Edges(close), "445 755 505 815");
    // The box keeps its place on the screen, so its offset is now counted from the root's corner:
    // 505 - 540 = -35 and 815 - 960 = -145.
    EXPECT_EQ(RectTransform::Of(close).AnchoredPosition(), Vec2(-35, -145));
}

TEST_F(LayoutTest, TheWholeReferenceFitsAnyScreenAndTheSafeAreaIsFollowed) {
    SceneObject& reference = RectTransform::Create(root, "Reference").SetSize({540, 960}).GetObject();
    SceneObject& safe = root.AddChild("Safe");
    safe.Add<SafeAreaFitter>();
    // The smaller ratio decides the scale. For 1080 by 2520 it is 2, so the reference is 1920 high
    // with 300 left above and below. For 1000 by 480 it is 0.5, which gives a width of 270.
    const struct {
        ScreenShape screen;
        const char *reference, *safe;
    } cases[] = {{{{1080, 2520}, 40, 100}, "0 300 1080 2220", "0 40 1080 2420"},
                 {{{1000, 480}}, "365 0 635 480", "0 0 1000 480"}};
    for (const auto& shape : cases) {
        engine->GetOutside().screen = shape.screen;
        Step();
        EXPECT_EQ(Edges(reference), shape.reference);
        EXPECT_EQ(Edges(safe), shape.safe);
    }
}

TEST_F(LayoutTest, AFittedGridFollowsItsChildren) {
    SceneObject& grid = RectTransform::Create(root, "Grid").StretchX(1, 0, 0).GetObject();
    grid.Add<GridLayout>(Vec2(100, 50), 3, Vec2(10, 20)).Padding = Insets::All(5);
    grid.Add<ContentSizeFitter>();
    for (int i = 0; i < 4; ++i) RectTransform::Create(grid, "Cell");
    SceneObject& last = grid.Child(3);
    Canvas::ForceLayout();
    // Four cells in three columns make two rows: 5 + 50 + 20 + 50 + 5 = 130, taken from the top at
    // 960.
    EXPECT_EQ(Edges(grid), "0 830 540 960");
    EXPECT_EQ(Edges(last), "110 835 210 885");

    last.SetSiblingIndex(1);
    Step();
    EXPECT_EQ(Edges(last), "220 905 320 955");

    grid.Child(0).Destroy();
    Step();
    EXPECT_EQ(Edges(last), "110 905 210 955");
    EXPECT_EQ(Edges(grid), "0 900 540 960");

    while (grid.ChildCount() > 0) grid.Child(0).SetParent(&root);
    Step();
    // Without children only the padding of 5 + 5 is left.
    EXPECT_EQ(Edges(grid), "0 950 540 960");
}

TEST_F(LayoutTest, NestedRowsAndColumnsSettleInTheFrameInWhichATextChanges) {
    SceneObject& column = RectTransform::Create(root, "Column").Place(Anchor::kTopLeft, {}, {200, 0}).GetObject();
    column.Add<ColumnLayout>(10);
    column.Add<ContentSizeFitter>();
    SceneObject& text = Box(column, "Text", {}, {200, 0});
    auto& label = text.Add<Label>("One", 20);
    text.Add<ContentSizeFitter>();
    SceneObject& row = Box(column, "Row", {}, {200, 40});
    row.Add<RowLayout>(20);
    Box(row, "Left", {}, {30, 20});
    Box(row, "Off", {}, {500, 20}).SetActive(false);
    SceneObject& right = Box(row, "Right", {}, {50, 40});
    Step();
    // The inactive box takes no room. Left, gap and Right make 30 + 20 + 50 = 100, centred in 200,
    // so Right starts at 100.
    EXPECT_EQ(Edges(right), "100 890 150 930");

    label.SetText("A sentence that needs two lines");
    Step();
    // The second line makes the text 24 higher, and the row below has to move down by that much
    // within the same Step.
    EXPECT_EQ(Edges(right), "100 866 150 906");
    EXPECT_EQ(Edges(column), "0 866 200 960");
    EXPECT_FALSE(label.Spills());
}
