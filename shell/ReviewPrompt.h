#pragma once
// The in-app review request: every completed picture is counted in "LevelCompleteReview",
// which the splash screen sets to 0 at each launch, and the third of a run asks the platform's
// review flow once. Shape changes recapture the picture but complete nothing, so they are not
// counted (the capture only signals a completion).
#include "engine/core/Task.h"

namespace tv {

class Behaviour;
class ReviewFlow;

class ReviewPrompt {
public:
    static constexpr int kCompletionsBeforeReview = 3;

    // `host` runs the review sequence; it outlives this.
    explicit ReviewPrompt(Behaviour& host) : host_(&host) {}

    // The platform's flow while the sequence runs, and whether it holds the flow's
    // information (between a successful request and the end of the launch).
    ReviewFlow* _reviewManager = nullptr;
    bool _playReviewInfo = false;

    void AskForReview();
    // Requests the flow's information and launches the flow with it; a failed request ends it
    // without a retry, as the count has passed 3 for this run.
    Task requestReview();

private:
    Behaviour* host_;
};

}  // namespace tv
