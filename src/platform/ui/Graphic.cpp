/*
 * Looks up the object's rect on first use and keeps it.
 */
#include "platform/ui/Graphic.h"

RectTransform& Graphic::GetRect() const {
    if (!rect) rect = RectTransform::Of(GetObject());
    return *rect;
}
