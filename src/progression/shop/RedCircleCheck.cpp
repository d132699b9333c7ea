/*
 * Writes the count on the badge, or hides the badge when the count is zero or less.
 */
#include "progression/shop/RedCircleCheck.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

void RedCircleCheck::SetAvalable(int count) {
    redCircle->SetActive(count > 0);
    if (count > 0) text->SetText(std::to_string(count));
}
