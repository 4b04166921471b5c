#include "shell/ReviewPrompt.h"

#include <memory>

#include "common/LevelKeys.h"
#include "engine/core/Behaviour.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"

namespace tv {

void ReviewPrompt::AskForReview() {
    const int32_t count = Prefs::GetInt(LevelKeys::kLevelCompleteReview, 0) + 1;
    Prefs::SetInt(LevelKeys::kLevelCompleteReview, count);
    if (count != kCompletionsBeforeReview) return;
    host_->StartCoroutine(requestReview());
    Log::Info("ASK FOR REVIEW");
}

Task ReviewPrompt::requestReview() {
    _reviewManager = Services::Current().reviewFlow;
    if (!_reviewManager) co_return;
    // The answers may come after this sequence has stopped (the screen reloaded), so they
    // write into state the sequence shares rather than into the sequence itself.
    struct Answers {
        bool infoDone = false, infoOk = false, launchDone = false;
    };
    auto answers = std::make_shared<Answers>();
    _reviewManager->RequestInfo([answers](const Status& status) {
        answers->infoOk = status.ok();
        answers->infoDone = true;
    });
    WaitAwaiter info = Until([answers] { return answers->infoDone; });
    co_await info;
    if (!answers->infoOk) co_return;
    _playReviewInfo = true;
    _reviewManager->Launch([answers] { answers->launchDone = true; });
    WaitAwaiter launched = Until([answers] { return answers->launchDone; });
    co_await launched;
    _playReviewInfo = false;
}

}  // namespace tv
