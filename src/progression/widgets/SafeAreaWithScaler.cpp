/*
 * Converts the screen's insets from pixels to canvas units and writes them as the rect's vertical
 * offsets, while left and right keep theirs.
 */
#include "progression/widgets/SafeAreaWithScaler.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

void SafeAreaWithScaler::ApplyVerticalSafeArea() {
    const ScreenShape& screen = Engine::Current().GetOutside().screen;
    // With a reference height of 1280 on a screen 2560 pixels high, a pixel is half a unit, and a
    // 100-pixel notch takes 50 units.
    const float unitsPerPixel = CanvasScaler->ReferenceResolution().y / screen.size.y;
    const float bottomUnits = screen.bottomInset * unitsPerPixel;
    const float topUnits = screen.topInset * unitsPerPixel;

    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetOffsets({rect.OffsetMin().x, bottomUnits}, {rect.OffsetMax().x, -topUnits});
}
