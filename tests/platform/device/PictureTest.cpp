/*
 * Renders scenes off the test loop, takes the result as a bitmap and judges it by the share of
 * pixels near an expected colour or by the number of draw calls. Areas to look at come from the
 * scene itself: a rectangle on the interface, or a square round a projected world position. Both
 * are measured from the lower left, while the bitmap counts its rows from the top, so each lookup
 * flips y. Some tests load the showcase scene, others build a small scene with a camera or draw
 * quads straight onto the screen.
 */
#include <fmt/format.h>

#include "Showcase.h"
#include "platform/device/Screenshot.h"
#include "platform/device/SpriteAtlas.h"
#include "platform/model/Models.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

constexpr Color kCream = Color::Hex(0xFFF6DF);
constexpr Color kInk = Color::Hex(0x4A2C14);
constexpr Color kHoney = Color::Hex(0xFFB81F);

// Compares by the largest difference among red, green and blue, and ignores alpha. A tolerance of
// 0 asks for equal channels.
bool Resembles(Color a, Color b, float tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

/// The share of `area`, in pixels from the lower left, that has about that colour.
float Share(const Bitmap& picture, const Rect& area, Color color, float tolerance = 0.12f) {
    int matching = 0, all = 0;
    // The bounds are cut to whole pixels at the start only: from 10.5 to 12.5 the loop visits 10,
    // 11 and 12.
    for (int y = area.min.y; y < area.max.y; ++y) {
        for (int x = area.min.x; x < area.max.x; ++x, ++all) {
            matching += Resembles(picture.ColorAt(x, picture.height - 1 - y), color, tolerance);
        }
    }
    // An area without pixels gives 0 / 0, which is NaN, so a greater-than or less-than check on it
    // fails instead of passing by chance.
    return static_cast<float>(matching) / all;
}

// The name must belong to an object that exists, since the result of the search is dereferenced at
// once.
Rect AreaOf(std::string_view name) { return RectTransform::Of(*SceneObject::Find(name)).ScreenRect(); }

// A square about the object's projected middle, twice `pixels` on a side: 50 gives 100 by 100. It
// needs a main camera, and its size does not depend on the object's distance.
Rect AreaRound(std::string_view name, float pixels) {
    const Vec2 center = Camera::Main()->WorldToScreenPoint(SceneObject::Find(name)->GetTransform().Position());
    return {center - pixels, center + pixels};
}

class PictureTest : public EngineTest {
protected:
    /// From now on, every picture shows that quad over `rect`.
    static void Show(const Rect& rect, const Sprite* sprite, Color color = kWhite) {
        // The quad is spanned from its centre by two half axes, hence half of the size.
        const Vec2 half = rect.Size() / 2.0f;
        const Quad quad = Quad::Around({rect.Center(), 0}, kRight * half.x, kUp * half.y, sprite, color);
        // The handler keeps its own copy of the quad, and nothing unsubscribes it within a test.
        // Later calls therefore add to the earlier quads instead of replacing them.
        Engine::Get<RenderSystem>().DrawInterface.Subscribe(
            [quad](DrawList& list) { list.AddScreenQuad(quad, list.Screen()); });
    }

    void LoadShowcase() {
        engine->AddScene(BuildShowcase);
        engine->LoadScene(0);
        Step(2);
    }
};

TEST_F(PictureTest, TheShowcaseShowsEverythingThatTheEngineDraws) {
    LoadShowcase();
    SceneObject& bee = *SceneObject::Find("Bee");
    bee.Require<NavAgent>().SetDestination({5, 0, 0});
    // Stops as soon as the bee is level with the hive at x = 0, where its detour can be measured.
    // The limit of 600 frames keeps a stuck bee from hanging the test.
    for (int frame = 0; frame < 600 && bee.GetTransform().Position().x < 0; ++frame) Step();
    // Either side will do, hence the absolute value. The obstacle round the hive has a radius of
    // 1.8, and the bee starts at z = -0.2, so a straight flight would fail.
    EXPECT_GT(std::abs(bee.GetTransform().Position().z), 1.8f) << "it goes round the hive";
    Screenshot::Save(scratchFolder / "showcase.png");
    EXPECT_GT(std::filesystem::file_size(scratchFolder / "showcase.png"), 10'000);

    const Bitmap picture = Screenshot::Take();
    EXPECT_GT(Share(picture, AreaRound("Hive", 50), kHoney, 0.2f), 0.2f);
    EXPECT_GT(Share(picture, AreaRound("Sparks", 15), Color::Hex(0xFF2080)), 0.3f);
    EXPECT_GT(Share(picture, AreaRound("Sign", 20), kInk), 0.05f);
    for (const char* text : {"Latin", "Cyrillic"}) {
        EXPECT_GT(Share(picture, AreaOf(text), kWhite), 0.02f) << text;
        EXPECT_GT(Share(picture, AreaOf(text), kInk), 0.04f) << text;
    }
    // The text of this label is ink, so the honey colour looked for is that of its inline sprite.
    EXPECT_GT(Share(picture, AreaOf("Inline"), kHoney), 0.002f);

    const Rect list = AreaOf("List");
    // A row of the list crosses the lower edge. The strip of 8 pixels above that edge must show
    // the row's blue, and the strip below it only the panel.
    EXPECT_GT(Share(picture, {list.min, list.min + Vec2(250, 8)}, Color::Hex(0x2478D4), 0.2f), 0.5f);
    EXPECT_GT(Share(picture, {list.min - Vec2(0, 8), list.min + Vec2(250, 0)}, kCream), 0.95f) << "it is clipped";
    // The tight tolerance counts little but the bare panel. A share near 1 would mean that no
    // model is drawn, and a share near 0 that the view hides the panel behind it.
    const float panelBehindModel = Share(picture, AreaOf("Portrait"), kCream, 0.03f);
    EXPECT_GT(panelBehindModel, 0.3f);
    EXPECT_LT(panelBehindModel, 0.8f);
}

TEST_F(PictureTest, OnlyAnOpaqueBackdropSavesDrawingWhatIsBehindIt) {
    LoadShowcase();
    // Black at half opacity halves what is behind it, which is why the hive is then looked for at
    // half of its honey colour.
    Show({{0, 0}, {540, 960}}, nullptr, kBlack.WithAlpha(0.5f));
    Show({{0, 0}, {540, 960}}, Sprite::Load("ui/ring"));
    EXPECT_GT(Share(Screenshot::Take(), AreaRound("Hive", 50), kHoney * 0.5f), 0.2f);

    // The two earlier quads are still drawn each time, so a count of 1 means that they are skipped
    // along with the whole scene.
    Show({{0, 0}, {540, 960}}, Sprite::Load("ui/gradient_merge"));
    EXPECT_EQ(Screenshot::Measure().drawCalls, 1);
}

TEST_F(PictureTest, APaletteRecoloursAHexagonsTopAndNotItsSides) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.background = kBlack;
    camera.GetTransform().SetPosition({0, 5, -9});
    camera.GetTransform().LookAt(Vec3(0));
    MeshRenderer& hexagon = SceneObject::Create("Hexagon").Add<MeshRenderer>(Models::LoadMesh("hex/meadow"));
    hexagon.OwnMaterial().SetColor("_Color", Color::Hex(0x0000FF));

    // A mirrored mesh winds the other way, and must not turn inside out.
    for (float mirror : {1, -1}) {
        hexagon.GetTransform().SetLocalScale({mirror, 1, 1});
        const Bitmap picture = Screenshot::Take();
        EXPECT_GT(Share(picture, AreaRound("Hexagon", 30), Color::Hex(0x0000E0), 0.2f), 0.9f);
        // A point below the top on the side that faces the camera, which stands at negative z.
        const Vec3 side = camera.WorldToScreenPoint({0.7f, -0.5f, -1.3f});
        const Color earth = picture.ColorAt(side.x, picture.height - side.y);
        // The palette colour is pure blue, so red ahead of blue shows that the side has kept its
        // own colour.
        EXPECT_GT(earth.r, earth.b + 0.1f);
    }
}

TEST_F(PictureTest, SeeThroughCopiesShareADrawCallWithTheirMirrorImagesAndLookTheSame) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.zenith = {};
    camera.GetTransform().SetPosition({0, 0, -12});
    // `side` sets both the place and the handedness: 1 puts a plain copy at y = 2, and -1 a copy
    // mirrored in x at y = -2, so the two do not share a position.
    const auto addCopy = [](const char* name, float side) -> SceneObject& {
        SceneObject& copy = SceneObject::Create(name);
        copy.Add<MeshRenderer>(Models::LoadMesh("bees/0"), Material::Load("wing"));
        copy.GetTransform().SetPosition({0, 2 * side, 0});
        copy.GetTransform().SetLocalScale({side, 1, 1});
        return copy;
    };
    SceneObject &plain = addCopy("Plain", 1), &mirrored = addCopy("Mirrored", -1);
    EXPECT_EQ(Screenshot::Measure().drawCalls, 1);
    const Bitmap together = Screenshot::Take();

    for (auto [shown, hidden] : {std::pair(&plain, &mirrored), std::pair(&mirrored, &plain)}) {
        // The second round must switch on again the copy that the first round hid.
        shown->SetActive(true);
        hidden->SetActive(false);
        const Bitmap alone = Screenshot::Take();
        int drawn = 0, unlike = 0;
        for (int y = 0; y < alone.height; ++y) {
            for (int x = 0; x < alone.width; ++x) {
                // The corner pixel stands for the background, so the background has to be of one
                // colour and the model must stay clear of the corner.
                if (Resembles(alone.ColorAt(x, y), alone.ColorAt(0, 0), 0)) continue;
                ++drawn;
                unlike += !Resembles(alone.ColorAt(x, y), together.ColorAt(x, y), 0.02f);
            }
        }
        // Without this, an empty picture would pass the next check, having no pixel that could
        // differ.
        EXPECT_GT(drawn, 1000);
        EXPECT_EQ(unlike, 0) << shown->Name();
    }
}

TEST_F(PictureTest, SpritesStayRightWhenTheyOverflowTheAtlasOrTheScreenChanges) {
    constexpr int kCount = 40;
    // A deque leaves its elements in place as it grows, so the addresses handed to `Show` stay
    // valid. A vector would move them.
    std::deque<Sprite> sprites;
    // Forty tiles of 10 pixels take 400, which still fits the narrowest screen below, 405 wide.
    const auto areaOf = [](int i) { return Rect{{i * 10, 0}, {i * 10 + 10, 10}}; };
    // Red rises by 6 for each sprite, up to 234 at i = 39, so it stays within its byte. Neighbours
    // differ by 6 / 255, about 0.024, which is more than the tolerance of 0.01, so a mixed-up
    // sprite is noticed.
    const auto colorOf = [](int i) { return 0x0000FF + i * 0x060000; };
    for (int i = 0; i < kCount; ++i) {
        // Sliced, so that each takes its full size in the atlas however small it is shown.
        const std::string svg = fmt::format(R"(<svg width="500" height="500" data-border="1 1 1 1">)"
                                            R"(<rect width="500" height="500" fill="#{:06X}"/></svg>)",
                                            colorOf(i));
        Show(areaOf(i), &sprites.emplace_back("square", svg));
    }
    // The same size comes twice to cover a repeated picture with nothing changed, and then a
    // smaller one to cover the change.
    for (Vec2 screen : {Vec2(540, 960), Vec2(540, 960), Vec2(405, 720)}) {
        engine->GetOutside().screen.size = screen;
        const Bitmap picture = Screenshot::Take();
        ASSERT_EQ(picture.width, screen.x);
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(Share(picture, areaOf(i), Color::Hex(colorOf(i)), 0.01f), 1) << i;
    }
}

TEST_F(PictureTest, SpritesOfManyHeightsShareTheAtlasWithoutOverlapping) {
    Screenshot::Take();
    SpriteAtlas atlas;
    std::deque<Sprite> sprites;
    std::vector<Rect> taken;
    // The heights go up, drop back and repeat, so that a later sprite may land in space beside
    // earlier ones.
    for (int height : {16, 24, 40, 64, 100, 160, 250, 380, 600, 20, 380, 600, 64}) {
        const std::string svg = fmt::format(R"(<svg width="301" height="{}"></svg>)", height);
        const auto region = atlas.Find(sprites.emplace_back("blank", svg), 1);
        ASSERT_TRUE(region) << height;
        const Vec2 corner = region->origin + region->extent;
        // The extent may be negative along an axis, so the corners are sorted before areas are
        // compared.
        const Rect area{glm::min(region->origin, corner), glm::max(region->origin, corner)};
        for (const Rect& other : taken) {
            // The larger of the lower corners and the smaller of the upper ones bound the common
            // area. It is real only if it has a size along both axes, so regions that merely touch
            // pass.
            EXPECT_FALSE(glm::all(glm::lessThan(glm::max(area.min, other.min), glm::min(area.max, other.max))));
        }
        taken.push_back(area);
    }
}

TEST_F(PictureTest, EveryShippedMaterialDrawsAndAMissingShaderIsNamed) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.zenith = {};
    camera.GetTransform().SetPosition({0, 0, -5});
    MeshRenderer& thing = SceneObject::Create("Thing").Add<MeshRenderer>(Models::LoadMesh("bees/0"));
    const std::filesystem::path folder = outside.assetFolder / "materials";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".material") continue;
        // A material's name is its path below the folder without the extension: "a/b.material" is
        // loaded as "a/b".
        thing.SetMaterial(Material::Load(file.path().lexically_relative(folder).replace_extension().string()));
        EXPECT_EQ(Screenshot::Measure().drawCalls, 1) << file;
    }

    // A material made in code can name a shader that does not exist. The object is then left out
    // of the picture, and the error has to say which shader it was.
    thing.SetMaterial(std::make_shared<Material>(Material::Look{.shader = "velvet"}));
    EXPECT_EQ(Screenshot::Measure().drawCalls, 0);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("velvet")));
}

}  // namespace
