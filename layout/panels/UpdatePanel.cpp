/*
 * Builds the update prompt from the general question card, adding a version line to it, and builds
 * a header button that leads to the same store page. Both are handed to GameManager through its
 * fields.
 */
#include "layout/panels/UpdatePanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/InfoPanel.h"
#include "platform/BuildSettings.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

void OpenStorePage() {
    GameManager::Call(&GameManager::OpenUrl, std::string(BuildSettings::StorePage()));
}

}  // namespace

GameObject* UpdatePanel::Build(GameObject* canvas, GameManager& manager) {
    GameObject* panel = InfoPanel::Question(
        canvas, "UpdateGamePanel", "new_releases", "A new version",
        "Get the newest Tilvane from the store for new looks and fixes.", {"Update", OpenStorePage},
        {"Later", [] { GameManager::Call(&GameManager::cancelUpdate); }});
    // The question card must have a child named "Card", as the rest is placed on it. A missing
    // "Body" only skips the move below.
    GameObject* card = panel->FindChild("Card");
    // The version under the title, the explanation below it.
    if (GameObject* body = card->FindChild("Body"))
        Ui::Pin(Ui::Rt(body), TextAnchor::UpperCenter, {0, -440}, {780, 240});
    // Starts with no text; the manager gets the label through newVersionText. It spans -340 to
    // -410, which leaves 30 above the body at -440.
    Text* version = Ui::Label(card, "NewVersionText", "", Theme::BodySize, Theme::Accent);
    version->bold = true;
    version->raycastTarget = false;
    Ui::Pin(Ui::Rt(version->gameObject()), TextAnchor::UpperCenter, {0, -340}, {800, 70});
    manager.newVersionText = version;
    manager.UpdateGamePanel = panel;
    return panel;
}

GameObject* UpdatePanel::BuildButton(GameObject* header, GameManager& manager) {
    Button* update =
        Ui::IconButton(header, "UpdateButton", "download", Theme::TouchTarget, Ui::Secondary);
    update->onClick.AddListener(OpenStorePage);
    manager.UpdateButton = update->gameObject();
    // Starts hidden, and the manager holds the object so that it can be shown later.
    update->gameObject()->SetActive(false);
    return update->gameObject();
}

}  // namespace tv
