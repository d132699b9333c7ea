/*
 * Serves reviews from the provider that the device brings, or else from LocalInAppReview.
 */
#include "platform/sdk/LocalInAppReview.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/SdkProviders.h"

InAppReview& Sdks::GetInAppReview() {
    const SdkProviders* given = Engine::Current().GetOutside().sdks.get();
    if (given && given->review) return *given->review;
    return Engine::Get<LocalInAppReview>();
}
