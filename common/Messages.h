#pragma once
// The toasts that tell the player something: a long toast, as the phone shows it. Texts the
// game translates pass through the installed translation first; until one is installed they
// show as they are written.
#include <functional>
#include <string>

namespace tv::Messages {

void Show(const std::string& text);
void ShowTranslated(const std::string& text);
// The installed translation of a text the game sets on a label after start-up (titles of
// downloaded levels), or the text itself.
std::string Translate(const std::string& text);
// The localization installs its translation for the rest of the process; an empty function
// takes it away again.
void SetTranslation(std::function<std::string(const std::string&)> translate);

}  // namespace tv::Messages
