/*
 * Routes a number from the page's script to the callback stored for it: a map shared by all
 * objects names the owner, whose own map holds the callback.
 */
#include "platform/web/WebAnswers.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace tv {

WebAnswers::WebAnswers() = default;

WebAnswers::~WebAnswers() {
    for (auto& [id, answer] : waiting_) owners_.erase(id);
}

int WebAnswers::Add(Answer answer) {
    const int id = nextId_++;
    waiting_[id] = std::move(answer);
    owners_[id] = this;
    return id;
}

void WebAnswers::Deliver(int id, bool ok, const std::string& text) {
    auto owner = owners_.find(id);
    if (owner == owners_.end()) return;
    WebAnswers* self = owner->second;
    // Both entries go before the callback is posted, so a second call with the same number finds
    // nothing.
    owners_.erase(owner);
    auto found = self->waiting_.find(id);
    if (found == self->waiting_.end()) return;
    Answer answer = std::move(found->second);
    self->waiting_.erase(found);
    if (answer) self->answers_.Post([answer = std::move(answer), ok, text] { answer(ok, text); });
}

}  // namespace tv

extern "C" EMSCRIPTEN_KEEPALIVE void tv_web_answer(int id, int ok, const char* text) {
    tv::WebAnswers::Deliver(id, ok != 0, text ? text : "");
}
