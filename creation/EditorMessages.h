#pragma once
// The editor's toasts: a long toast, its text passed through the localization manager's
// ChangeLanguageText first when one exists.
#include <string>

namespace tv {

class EditorMessages {
public:
    static void Say(const std::string& text);
};

}  // namespace tv
