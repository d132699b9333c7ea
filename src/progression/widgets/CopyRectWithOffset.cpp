/*
 * Copies the position on each update, adds the offset and then caps the height: y 80 with offset
 * 50 and cap 100 gives 100.
 */
#include "progression/widgets/CopyRectWithOffset.h"

#include "platform/ui/RectTransform.h"

void CopyRectWithOffset::OnStart() { myRect = RectTransform::Of(GetObject()); }

void CopyRectWithOffset::OnUpdate() {
    if (!copy) return;
    const Vec2 wanted = copy->AnchoredPosition() + offset;
    myRect->SetAnchoredPosition({wanted.x, std::min(wanted.y, maxYpos)});
}
