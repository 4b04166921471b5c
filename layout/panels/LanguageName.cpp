/*
 * Compares the language in use with what the object shows on each update and writes only on a
 * difference, to the label's text or to the active state of the first child.
 */
#include "layout/panels/LanguageName.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/Languages.h"
#include "shell/LocalizationManager.h"

namespace tv {

void LanguageName::Update() {
    const LocalizationManager* manager = LocalizationManager::instance();
    const std::string code = manager ? manager->LanguageInUse() : std::string(Languages::kEnglish);
    if (!markFor.empty()) {
        // The child is switched, not this object, which must stay active to be updated again.
        if (GameObject* mark = gameObject()->GetChild(0)) {
            const bool shown = code == markFor;
            if (mark->ActiveSelf() != shown) mark->SetActive(shown);
        }
        return;
    }
    const Languages::Language* language = Languages::Find(code);
    Text* label = gameObject()->GetComponent<Text>();
    if (label && language && label->text != language->name) label->text = language->name;
}

}  // namespace tv
