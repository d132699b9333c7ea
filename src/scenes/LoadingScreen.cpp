/*
 * Builds the loading screen from back to front: sky, clouds, sunburst, island, bee, logo and honey
 * drops, each added to one group on a canvas of its own. The moving pieces carry their own
 * `IdleMotion`, so nothing here has to drive them. Last, the group gets a `CanvasGroup` and the
 * loader, which is handed both that group and the sky image.
 */
#include "scenes/LoadingScreen.h"

#include "framework/ui/UILoaderBetween.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr int kSortingOrder = 100;

void AddClouds(SceneObject& screen) {
    struct Cloud {
        float x, y, width, seconds;
    };
    // The first four clouds stay within 215 units of the centre; the last four stand 520 to 700
    // units out and fill the sides of a wide screen. A cloud is half as high as it is wide, so 190
    // gives 95.
    constexpr Cloud kClouds[] = {{-190, 390, 190, 9}, {200, 130, 160, 7},  {-215, 40, 120, 11}, {170, 420, 110, 13},
                                 {-520, 240, 220, 8}, {560, 320, 200, 10}, {-700, 60, 140, 12}, {690, 90, 150, 9}};
    for (const Cloud& cloud : kClouds) {
        kit::Icon(screen, "art/cloud", kit::Center(cloud.x, cloud.y, cloud.width, cloud.width / 2))
            .GetObject()
            .Add<kit::IdleMotion>(kit::Motion{.drift = {18, 0}, .seconds = cloud.seconds});
    }
}

void AddLogo(SceneObject& screen) {
    struct Layer {
        float y;
        Color color;
        float thickening;
    };
    // From the back: copies of the name give the letters an outline and a lip like the buttons'.
    constexpr Layer kLayers[] = {{268, kit::kInk, 0.11f},
                                 {275, kit::kInk, 0.11f},
                                 {271, Color::Hex(0xE8860F), 0.04f},
                                 {275, Color::Hex(0xFFD23F), 0.035f}};
    for (const Layer& layer : kLayers) {
        // Outline and text share one colour, which makes each copy a thickened silhouette. The
        // orange copy at 271 shows 4 units below the yellow one at 275 and forms the lip.
        kit::Title(screen, "Glimmerfen", kit::Center(0, layer.y, 520, 110), 72)
            .SetOutline(layer.color, layer.thickening)
            .SetColor(layer.color);
    }
    kit::Icon(screen, "ui/sparkle", kit::Center(226, 318, 40, 40))
        .GetObject()
        .Add<kit::IdleMotion>(kit::Motion{.swell = 0.3f, .seconds = 1.3f});
}

void AddWaitingDrops(SceneObject& screen) {
    for (int i = -1; i <= 1; ++i) {
        // For i = -1, 0, 1 the drops stand at -46, 0 and 46 with periods of 0.88, 1 and 1.12
        // seconds, so they gradually fall out of step.
        kit::Icon(screen, kit::kHoneyIcon, kit::Bottom(i * 46.0f, 60, 38, 38))
            .GetObject()
            .Add<kit::IdleMotion>(kit::Motion{.drift = {0, 6}, .swell = 0.1f, .seconds = 1 + i * 0.12f});
    }
}

}  // namespace

Tolvex::UILoaderBetween& BuildLoadingScreen() {
    SceneObject& screen = kit::Group(kit::ScreenCanvas("LoadingCanvas", kSortingOrder), "LoadingScreen");
    Image& sky = kit::Scenery(screen, "ui/gradient_sky");
    AddClouds(screen);
    kit::Sunburst(screen, kit::Center(0, 80, 520, 520), Color::Hex(0xFFFBE0));
    kit::Icon(screen, "art/island", kit::Center(0, -200, 500, 330));
    kit::Icon(screen, "art/player_bee", kit::Center(0, 84, 220, 220))
        .GetObject()
        .Add<kit::IdleMotion>(kit::Motion{.drift = {0, 14}, .seconds = 1.5f});
    AddLogo(screen);
    AddWaitingDrops(screen);

    CanvasGroup& group = screen.Add<CanvasGroup>();
    auto& loader = screen.Add<Tolvex::UILoaderBetween>();
    loader.LoaderBcgrImages = {sky};
    loader.CanvasGroup = group;
    return loader;
}
