#pragma once
// Permissions as a desktop has them: every permission is granted, since a desktop program runs
// with its user's rights and shows no dialog. Tests (and automation) can make a named
// permission denied or should-ask, to walk the paths a phone's player can take. Answers arrive
// on the main thread, never inside Request, so callers meet the phone's ordering. Every
// request is recorded. A script can also answer the next request as a player would answer its
// dialog (AnswerNext): that one answer holds for every permission of that request, and the
// player's choice stays, as a phone keeps it. Safe from any thread.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/Permissions.h"

namespace tv {

class DesktopPermissions : public Permissions {
public:
    struct Asked {
        std::vector<std::string> permissions;
        std::vector<State> answers;  // one per permission, as they were sent
    };

    explicit DesktopPermissions(MainThreadQueue& queue = MainThreadQueue::Main());

    bool Has(const std::string& permission) const override;
    void Request(const std::vector<std::string>& permissions,
                 std::function<void(const std::vector<State>& states)> done) override;
    void Request(const std::string& permission, Callbacks callbacks) override;

    // What the named permission answers from now on; Granted takes the override away. A request
    // does not change it: there is no dialog whose answer could.
    void SetState(const std::string& permission, State state);
    State StateOf(const std::string& permission) const;
    // The next request gets `state` for each of its permissions, which keep it from then on.
    void AnswerNext(State state);
    std::vector<Asked> Requests() const;

private:
    std::vector<State> Answer(const std::vector<std::string>& permissions);

    mutable std::mutex mutex_;
    std::map<std::string, State> overrides_;
    std::vector<State> nextAnswers_;  // oldest first
    std::vector<Asked> requests_;
    MainThreadAnswers answers_;
};

}  // namespace tv
