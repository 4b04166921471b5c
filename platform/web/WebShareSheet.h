#pragma once
// Sharing in a browser: the Web Share API where the browser has it (with the picture attached
// when it can share files), else the picture is offered as a download and the text and link go
// to the clipboard. The outcome is what the browser reports: a player who closes the sheet has
// not shared. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/ShareSheet.h"
#include "platform/web/WebAnswers.h"

namespace tv {

class WebShareSheet : public ShareSheet {
public:
    void Share(const Content& content,
               std::function<void(Outcome outcome, const std::string& target)> done) override;

    const std::vector<Content>& Shared() const { return shared_; }

private:
    std::vector<Content> shared_;
    WebAnswers answers_;
};

}  // namespace tv
