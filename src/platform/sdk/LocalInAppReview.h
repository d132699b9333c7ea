#pragma once

#include "platform/scene/System.h"
#include "platform/sdk/InAppReview.h"

/// For a device without a store: both steps end at once, with an error code.
class LocalInAppReview final : public System, public InAppReview {
public:
    Pending<ReviewOffer> RequestReviewFlow() override { return Ended(ReviewOffer{ReviewErrorCode::StoreNotFound}); }

    Pending<ReviewErrorCode> LaunchReviewFlow(const std::string& /*reviewInfo*/) override {
        return Ended(ReviewErrorCode::StoreNotFound);
    }

private:
    template <class T>
    static Pending<T> Ended(T result) {
        Pending<T> pending;
        pending.GetOutlet().lock()->emplace(std::move(result));
        return pending;
    }
};
