// GameManager: the start-up sequence, before the first frame of the main screen, at launch and
// after every reload of it. Its twelve steps, in this order:
//    1 the storage permission's answers   made once per screen, held in `callbacks`
//    2 remote values                      copied into the store once they have arrived
//    3 the player's name                  "Username" into the name field
//    4 the timer fill label               "00:10"
//    5 the settings                       CheckSettings
//    6 the current track's marker         the "Active" child of the track button at "MusicNumber"
//    7 the all-levels tab                 marked and coloured as selected
//    8 the "PreviewImg" return flag       5: preview the art just saved, store 0
//    9 the "DeleteArt" return flag        5: reopen My Work on its completed list, store 0
//   10 the remote level catalogue         only with the storage permission granted
//   11 the version label                  the app's version, with the remote build code if any
//   12 "Tilvane_Start"                    one event per start, reloads included
// A step whose object or collaborator is absent is skipped.
#include <cstdio>
#include <string>

#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "platform/AppVersion.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

#include "creation/EditorFront.h"

namespace tv {

namespace {

constexpr std::string_view kUsername = "Username";
constexpr int kTimerFillSeconds = 10;

bool Reachable() {
    const Reachability* network = Services::Current().reachability;
    return network && network->IsReachable();
}

void RemoteValuesStep(GameManager& gm) {
    // Without the network the values an earlier run stored stay in force.
    if (gm.remoteConfigLoaded && gm.showRemoteData && gm.remoteConfigLoaded() && Reachable())
        gm.showRemoteData();
}

void UsernameStep(GameManager& gm) {
    if (InputField* field = gm._username.Get(); field && Prefs::HasKey(kUsername))
        field->SetText(Prefs::GetString(kUsername));
}

void TimerFillLabelStep(GameManager& gm) {
    if (Text* label = gm._powerTimerFillText.Get()) {
        char text[8];
        std::snprintf(text, sizeof text, "00:%02d", kTimerFillSeconds);
        label->text = text;
    }
}

void TrackMarkerStep(GameManager& gm) {
    if (GameObject* tracks = gm.MusicButtonsContainer.Get()) {
        const int track = Prefs::GetInt(LevelKeys::kMusicNumber, 0);
        if (GameObject* button = track >= 0 ? tracks->GetChild(size_t(track)) : nullptr)
            if (GameObject* marker = button->FindChild("Active")) marker->SetActive(true);
    }
}

void AllLevelsTabStep(GameManager& gm) {
    if (GameObject* marker = gm.AllLevelsActive.Get()) marker->SetActive(true);
    if (Text* label = gm.AllLevelsText.Get()) label->color = gm.ActiveTextColorMain;
}

void PreviewImgStep(GameManager& gm) {
    if (Prefs::GetInt(LevelKeys::kPreviewImg) != LevelKeys::kDone) return;
    // The art just saved is number CustomID - 1, the save having used its number up. It is
    // looked for by that name, not taken as the list's last entry: when its file went, the last
    // entry is an older drawing or a finished level, and the preview's Delete acts on what the
    // preview shows.
    const int saved = Prefs::GetInt(LevelKeys::kCustomID, 0) - 1;
    GameObject* list = gm.MyWorkContainer_Completed.Get();
    GameObject* entry =
        list && saved >= 0 ? list->FindChild(LevelKeys::CustomArtName(saved)) : nullptr;
    // Only with a preview to show: the preview panel is what empties imgName again, and a name
    // left set on the menu would make every tile ignore its taps.
    if (entry && gm.CustomPreviewPanel) {
        gm.imgName = entry->Name();
        gm.Editor().ShowPreviewOf(entry->GetChild(0));
    }
    Prefs::SetInt(LevelKeys::kPreviewImg, LevelKeys::kNotDone);
}

void DeleteArtStep(GameManager& gm) {
    if (Prefs::GetInt(LevelKeys::kDeleteArt) != LevelKeys::kDone) return;
    gm.btnMyWork();
    gm.btnMyWork_Completed();
    Prefs::SetInt(LevelKeys::kDeleteArt, LevelKeys::kNotDone);
}

void CatalogueStep(GameManager& gm) {
    // Without the permission the granted answer runs the same step later.
    const Permissions* permissions = Services::Current().permissions;
    if (!permissions || !permissions->Has(GameManager::kStoragePermission)) return;
    if (gm.loadLevelCatalogue) gm.loadLevelCatalogue();
}

void VersionLabelStep(GameManager& gm) {
    Text* label = gm.versionText.Get();
    if (!label) return;
    std::string version(AppVersion::Text());
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "." + std::string.
    if (const std::string code = gm.remoteVersionCode ? gm.remoteVersionCode() : ""; !code.empty())
        version.append(1, '.').append(code);
    label->text = Messages::Translate("Version") + " " + version;
}

}  // namespace

void GameManager::Start() {
    callbacks = PermissionAnswers();
    RemoteValuesStep(*this);
    UsernameStep(*this);
    TimerFillLabelStep(*this);
    CheckSettings();
    TrackMarkerStep(*this);
    AllLevelsTabStep(*this);
    PreviewImgStep(*this);
    DeleteArtStep(*this);
    CatalogueStep(*this);
    VersionLabelStep(*this);
    Analytics::Event("Tilvane_Start");
}

}  // namespace tv
