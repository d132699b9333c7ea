/*
 * Runs the store's review as two awaited steps, a request and then a launch. One error variable
 * carries the outcome of the last step that ran to a single log call.
 */
#include "framework/ui/RateUsUtils.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/sdk/InAppReview.h"
#include "platform/sdk/SdkProviders.h"

namespace Tolvex {

Routine InAppReviewFlow() {
    InAppReview& store = Sdks::GetInAppReview();
    const Pending<ReviewOffer> request = store.RequestReviewFlow();
    co_await request.Finished();

    ReviewErrorCode error = request.Result().error;
    if (error == ReviewErrorCode::NoError) {
        // The launch needs the `reviewInfo` of the request, so it is reached only after a request
        // without error.
        const Pending<ReviewErrorCode> launch = store.LaunchReviewFlow(request.Result().reviewInfo);
        co_await launch.Finished();
        error = launch.Result();
    }
    if (error != ReviewErrorCode::NoError) Log::Error(EnumName(error));
}

}  // namespace Tolvex
