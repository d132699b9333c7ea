#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "platform/core/Pending.h"

enum class ReviewErrorCode { NoError, StoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
BOOST_DESCRIBE_ENUM(ReviewErrorCode, NoError, StoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow)

struct ReviewOffer {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    /// The store's own token, good for one launch.
    std::string reviewInfo;
};

/// The store's way to rate the app without leaving it: a request, then a launch with what the request gave.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual Pending<ReviewOffer> RequestReviewFlow() = 0;
    virtual Pending<ReviewErrorCode> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};
