#pragma once
// Answers that the page's script gives later (a share sheet closed, a permission granted): each
// request takes a number, the script calls tv_web_answer(number, ok, text) when it knows, and
// the answer runs on the main thread from the main-thread queue, never inside that call. An
// answer whose owner is gone by then is dropped. Main thread only (the page has no other).
#include <functional>
#include <map>
#include <string>

#include "platform/desktop/MainThreadAnswers.h"

namespace tv {

class WebAnswers {
public:
    using Answer = std::function<void(bool ok, const std::string& text)>;

    WebAnswers();
    ~WebAnswers();
    WebAnswers(const WebAnswers&) = delete;
    WebAnswers& operator=(const WebAnswers&) = delete;

    // The number the script answers with; never 0.
    int Add(Answer answer);
    // Called by the script through tv_web_answer; an unknown number is ignored.
    static void Deliver(int id, bool ok, const std::string& text);

private:
    std::map<int, Answer> waiting_;
    MainThreadAnswers answers_;
    static inline int nextId_ = 1;
    static inline std::map<int, WebAnswers*> owners_;
};

}  // namespace tv
