/*
 * Builds a file path for the level on the board, or for the app's icon, and passes it to the share
 * sheet or the gallery of the current services. Both share buttons fill the same content and
 * differ only in the file and in the analytics event, which btnShareApp does not send. The
 * services answer through callbacks: a share's answer is only logged, while a save's answer picks
 * the toast and may set the level's saved mark.
 */
#include "creation/PictureSharing.h"

#include "board/PlayState.h"
#include "common/AppAddresses.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "common/Messages.h"
#include "common/SoundFX.h"
#include "platform/Analytics.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"

namespace tv {

namespace {

ShareSheet::Content ContentWith(std::string file) {
    ShareSheet::Content content;
    content.filePath = std::move(file);
    content.subject = PictureSharing::kSubject;
    content.text = PictureSharing::kText;
    content.url = AppAddresses::StorePage();
    return content;
}

void LogShareResult(ShareSheet::Outcome outcome, const std::string& target) {
    Log::Info("Share result: " + std::string(ShareSheet::OutcomeName(outcome)) +
              ", selected app: " + target);
}

}  // namespace

// A downloaded level is shared from its edit copy: level "x" gives x_Edit.png, where another kind
// of level gives x.png.
std::string PictureSharing::PictureFileOf(const std::string& level) {
    const std::string name = LevelKind(level).IsDownloaded()
                                 ? level + std::string(LevelKeys::kEditCopySuffix) + ".png"
                                 : LevelKeys::PictureFile(level);
    return DataDir::Path(name);
}

// Custom levels share one event name without their core, while the other two kinds carry it. The
// downloaded check comes first and so wins over the custom one.
std::string PictureSharing::SharedEventOf(const std::string& level) {
    const LevelKind kind(level);
    const std::string core = LevelKind::AnalyticsCore(level);
    if (kind.IsDownloaded()) return "Server_Level_" + core + "_Shared";
    if (kind.IsCustom()) return "Custom_Level_Shared";
    return "Level_" + core + "_Shared";
}

void PictureSharing::btnShare() {
    SoundFX::Click();
    const std::string& level = play_.imgName;
    Analytics::Event(SharedEventOf(level), "type", "Level_Shared");
    Services::Current().shareSheet->Share(ContentWith(PictureFileOf(level)), LogShareResult);
}

void PictureSharing::btnShareApp() {
    SoundFX::Click();
    Services::Current().shareSheet->Share(ContentWith(IconFile()), LogShareResult);
}

void PictureSharing::btnSaveToGallery() {
    SoundFX::Click();
    // A copy, not a reference as in btnShare: the callback captures it, and play_.imgName may name
    // another level by the time the save answers.
    const std::string level = play_.imgName;
    Services::Current().gallery->SaveToAlbum(
        PictureFileOf(level), kAlbum, LevelKeys::PictureFile(level),
        [level](bool saved, const std::string& savedPath) {
            Log::Info(std::string("Media save result: ") + (saved ? "True" : "False") + " " +
                      savedPath);
            // The toast tells what happened: a save that failed is never reported as done.
            if (!saved) {
                Messages::ShowTranslated(kSaveFailed);
                return;
            }
            // The mark only chooses the toast. A repeated save has already written its copy when
            // this is read, and it leaves the mark alone.
            const std::string key = LevelKeys::Saved(level);
            if (LevelKeys::IsYes(key)) {
                Messages::ShowTranslated(kAlreadySavedToast);
                return;
            }
            Messages::ShowTranslated(kSavedToast);
            Prefs::SetString(key, LevelKeys::kYes);
        });
}

// The path is returned only once the file is written. On "" btnShareApp still opens the sheet,
// with the text and store page but no file path.
std::string PictureSharing::IconFile() const {
    // Written at every share, so a new version's icon replaces the old one's.
    const std::string path = DataDir::Path(kIconFile);
    if (icon.Width() == 0) return "";
    Result<ImageBytes> png = EncodePng(icon);
    if (!png) {
        Log::Warning("App icon not encoded: " + png.error());
        return "";
    }
    if (Status written = DataDir::WriteAllBytes(path, *png); !written) {
        Log::Warning("App icon not written: " + written.error());
        return "";
    }
    return path;
}

}  // namespace tv
