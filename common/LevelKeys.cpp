/*
 * Builds preference keys and file names by joining a level or index with fixed endings. The
 * builders only return strings; IsYes and IsDone are the ones that read the preferences.
 * ThumbnailFile also asks LevelKind, so words inside a level's name decide which file its capture
 * uses.
 */
#include "common/LevelKeys.h"

#include "common/LevelKind.h"
#include "platform/Prefs.h"

namespace tv {
namespace {

std::string Join(std::string_view level, std::string_view suffix) {
    std::string key;
    key.reserve(level.size() + suffix.size());
    key.append(level).append(suffix);
    return key;
}

}  // namespace

std::string LevelKeys::InProgress(std::string_view level) {
    return Join(level, "_InProgress");
}
std::string LevelKeys::Completed(std::string_view level) {
    return Join(level, "_Completed");
}
std::string LevelKeys::FillPercentage(std::string_view level) {
    return Join(level, "_fillPercentage");
}
std::string LevelKeys::CurrentShape(std::string_view level) {
    return Join(level, "_CurrentShapeGP");
}
std::string LevelKeys::Saved(std::string_view level) {
    return Join(level, "_Saved");
}

// Column first, then row: level "Level2" with x 3 and y 14 gives "Level2_3_14".
std::string LevelKeys::Cell(std::string_view level, int x, int y) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "_" + std::string.
    std::string place(1, '_');
    place.append(std::to_string(x)).append(1, '_').append(std::to_string(y));
    return Join(level, place);
}

bool LevelKeys::IsYes(std::string_view key) {
    // The comparison is exact, so "yes" or "True" does not count as set.
    return Prefs::GetString(key) == kYes;
}

bool LevelKeys::IsDone(std::string_view key) {
    return Prefs::GetInt(key) == kDone;
}

std::string LevelKeys::ThumbnailFile(std::string_view level) {
    // "Level2" gives "Level2.png", the same file as PictureFile; "Event_5_Mar_2024" gives
    // "Event_5_Mar_2024_Edit.png", so its capture does not overwrite the source picture.
    if (!LevelKind(level).ThumbnailIsEditCopy()) return Join(level, ".png");
    return Join(level, kEditCopySuffix) + ".png";
}

std::string LevelKeys::PictureFile(std::string_view level) {
    return Join(level, ".png");
}

std::string LevelKeys::CustomArtName(int index) {
    return "CustomArt_" + std::to_string(index);
}

std::string LevelKeys::CustomArtFile(std::string_view name) {
    return std::string(name) + ".png";
}

// Index 3 and channel 'R' give "Color_3_R".
std::string LevelKeys::AddedColor(int index, char channel) {
    return "Color_" + std::to_string(index) + "_" + channel;
}

std::string LevelKeys::AddedColorAvailable(std::string_view index) {
    return std::string(index) + "_isAvailable";
}

}  // namespace tv
