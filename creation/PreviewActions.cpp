/*
 * Both actions first resolve the art's name to an existing file and do nothing without one, then
 * hand the path to a service whose callback reports the outcome: a log line for a share, a toast
 * for a save.
 */
#include "creation/PreviewActions.h"

#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "library/CustomArtList.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/services/Gallery.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"

namespace tv {

namespace {

// Gives "" both for an empty name and for a file that is not there, so callers have a single check
// to make.
std::string FileOf(const std::string& name) {
    if (name.empty()) return {};
    const std::string path = DataDir::Path(LevelKeys::CustomArtFile(name));
    return DataDir::FileExists(path) ? path : std::string();
}

}  // namespace

void PreviewActions::Share(const std::string& name) {
    const std::string path = FileOf(name);
    if (path.empty()) return;
    ShareSheet::Content content;
    content.filePath = path;
    content.subject = CustomArtList::Title(name);
    content.text = "I drew this in Tilvane!";
    Services::Current().shareSheet->Share(
        content, [](ShareSheet::Outcome outcome, const std::string&) {
            Log::Info(std::string("Custom art shared: ") +
                      std::string(ShareSheet::OutcomeName(outcome)));
        });
}

// The toast waits for the gallery's answer, so it tells of the save itself and not of the tap.
void PreviewActions::SaveToGallery(const std::string& name) {
    const std::string path = FileOf(name);
    if (path.empty()) return;
    Services::Current().gallery->SaveToAlbum(
        path, kAlbum, LevelKeys::CustomArtFile(name), [](bool saved, const std::string&) {
            Messages::ShowTranslated(saved ? "Saved to gallery" : "Could not save the picture");
        });
}

}  // namespace tv
