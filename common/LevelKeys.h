#pragma once
// Every name the game stores things under, written once: the preference keys (per level, per
// cell and global), the value conventions all of them share, and the files of the data
// directory. Callers build keys here and never by hand, so a typo cannot split one key in two.
//
// Conventions: only the exact string "Yes" counts as set (a key never written reads "", which
// is not set); only the integer 5 counts as done; settings are on unless they read "OFF".
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class LevelKeys {
public:
    // --- value conventions
    static constexpr std::string_view kYes = "Yes";
    static constexpr std::string_view kNo = "No";
    static constexpr std::string_view kOn = "ON";
    static constexpr std::string_view kOff = "OFF";
    static constexpr std::string_view kTrue = "True";
    static constexpr int32_t kDone = 5;  // a cell filled, a one-time event seen, a request
    static constexpr int32_t kNotDone = 0;

    // --- per-level keys: <level> + a suffix that starts with a fixed word, so a level name
    // with "_" in it still gives unambiguous keys.
    static std::string InProgress(std::string_view level);      // "Yes" once a cell was filled
    static std::string Completed(std::string_view level);       // "Yes" once completed
    static std::string FillPercentage(std::string_view level);  // float, 0 to 100
    static std::string CurrentShape(std::string_view level);    // "Square", "Circle", ...
    static std::string Saved(std::string_view level);           // "Yes" once saved to the gallery
    // <level>_<x>_<y>: 5 when the cell at column x (from the left), row y (from the bottom) is
    // filled. The board builds these itself in a shared buffer for speed, in this same form.
    static std::string Cell(std::string_view level, int x, int y);

    // --- global keys
    static constexpr std::string_view kHowToPlayShown = "FTGP";  // 5 once shown by itself
    static constexpr std::string_view kCustomID = "CustomID";
    static constexpr std::string_view kPreviewImg = "PreviewImg";  // return flag, 5 = pending
    static constexpr std::string_view kDeleteArt = "DeleteArt";    // return flag, 5 = pending
    static constexpr std::string_view kLevelCompleteReview = "LevelCompleteReview";
    static constexpr std::string_view kUsername = "Username";
    // Starts of the rate-us object so far; 99 once its rate control was used.
    static constexpr std::string_view kRateUsLaunch = "RateUs_Update_launch";
    static constexpr int32_t kRateUsDone = 99;
    // The daily rewards: the local date of the last claim ("YYYY-MM-DD"), the days claimed in
    // a row up to it, and the power-up charges the claims gave, one key per power.
    static constexpr std::string_view kDailyRewardLastClaim = "DailyRewards_LastClaim";
    static constexpr std::string_view kDailyRewardStreak = "DailyRewards_Streak";
    static constexpr std::string_view kChargesExplosion = "PowerCharges_Explosion";
    static constexpr std::string_view kChargesMagic = "PowerCharges_Magic";
    static constexpr std::string_view kChargesAuto = "PowerCharges_Auto";
    static constexpr std::string_view kChargesTimer = "PowerCharges_Timer";
    static constexpr std::string_view kMusicNumber = "MusicNumber";
    // 5: the power's help panel is not shown again when the power is armed.
    static constexpr std::string_view kDontShowExplosionHelp = "DSA_ExpPower";
    static constexpr std::string_view kDontShowMagicHelp = "DSA_MagicPower";
    static constexpr std::string_view kDontShowAutoHelp = "DSA_AutoPower";

    // The pixel editor's added colours: how many were ever added (the next one's index), each
    // one's channels Color_<i>_R / _G / _B (floats, 0..1) and <i>_isAvailable ("No" once removed).
    static constexpr std::string_view kNewColorID = "newColorID";
    static std::string AddedColor(int index, char channel);  // channel 'R', 'G' or 'B'
    static std::string AddedColorAvailable(std::string_view index);

    // --- reading with the conventions
    static bool IsYes(std::string_view key);
    static bool IsDone(std::string_view key);
    static bool IsInProgress(std::string_view level) { return IsYes(InProgress(level)); }
    static bool IsCompleted(std::string_view level) { return IsYes(Completed(level)); }

    // --- files of the data directory
    static constexpr std::string_view kLevelsDataFile = "LevelsData.json";
    static constexpr std::string_view kCameraCaptureFile = "N2.jpg";
    // The capture of a level's board: <level>_Edit.png for downloaded and event pictures, else
    // <level>.png.
    static std::string ThumbnailFile(std::string_view level);
    // The one ending the files above add to a level name besides ".png": a level named
    // <other>_Edit would keep its picture in <other>'s thumbnail.
    static constexpr std::string_view kEditCopySuffix = "_Edit";
    // The picture file a downloaded level or event is stored as: <level>.png.
    static std::string PictureFile(std::string_view level);
    static std::string CustomArtName(int index);              // CustomArt_<n>, also its level name
    static std::string CustomArtFile(std::string_view name);  // <name>.png
};

}  // namespace tv
