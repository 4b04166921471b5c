#pragma once
// The translation of the interface. When it is made, before the screen's first frame, it
// loads the table of the language in use (Languages::Chosen) into `localizedTexts`;
// `ChangeLanguageText` translates one message just before it is shown, and `ChangeLanguage`
// rewrites every text label of the main screen in place, hidden ones and templates included.
// Key I runs `ChangeLanguage`.
//
// Beyond rewriting on request, the game shows the chosen language from the first frame: when
// a table is in use, the first frame's update runs `ChangeLanguage` once, and labels that come
// to life later are rewritten on the frame they appear (English, which has no table, leaves
// every label as written). `UseLanguage` switches tables while the screen lives: labels
// showing a translation of the old table go back to their English text first. Messages
// without an entry are shown in English, never as an empty toast.
#include <string>
#include <string_view>
#include <vector>

#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/SingletonBehaviour.h"
#include "shell/LocalizedText.h"

namespace tv {

class Text;

class LocalizationManager : public SingletonBehaviour<LocalizationManager> {
public:
    static LocalizationManager* instance() { return Instance; }

    std::string localizedLanguage;  // the table's text
    std::vector<LocalizedText> localizedTexts;

    // The value of the first entry whose key is exactly `text`; empty when none is.
    std::string ChangeLanguageText(const std::string& text) const;
    // Every label whose text equals an entry's key takes its value, walking all entries in
    // order, so a later entry whose key is an earlier value replaces that again.
    void ChangeLanguage();

    // Replaces the table with `table`'s entries (the text as read from a table file).
    void Load(std::string_view table);
    const std::string& LanguageInUse() const { return language_; }
    // Stores the choice and shows the screen in that language.
    void UseLanguage(std::string_view code);
    // For a message shown now: its translation, or the message itself without one.
    std::string TranslatedOrEnglish(const std::string& text) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A label this manager rewrote: its English text and what it was made to show.
    struct Rewritten {
        std::string english, shown;
    };
    void Rewrite(Text& label);
    void RestoreEnglish();

    std::unordered_map<Handle, Rewritten, HandleHash> rewrites_;
    std::string language_ = "en";
    bool shownOnce_ = false;
};

}  // namespace tv
