#pragma once
// What kind of level a level name stands for. The kind is read from words inside the name, and
// several behaviours depend on it: which thumbnail file a capture writes, whether a capture is
// taken at all, how analytics events are named, whether a button opens without its "Image".
// Asked here, once, instead of with find() all over the game.
//
//   contains "Server"            a level downloaded from the catalogue
//   contains "Event"             a daily event picture (Event_7_Mar_2023)
//   contains "Story"             a part of a story (the part's name adds "Part")
//   contains "Custom"            a picture drawn in the editor (CustomArt_0)
//   contains "Level", none above a level shipped with the game (Level2)
//   begins with "Image_"         a picture of the player's own (--image, a picked picture)
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class LevelKind {
public:
    explicit LevelKind(std::string_view levelName);

    bool IsDownloaded() const { return Has(kServer); }
    bool IsEvent() const { return Has(kEvent); }
    bool IsStory() const { return Has(kStory); }
    // A story part button opens its level without an "Image" child showing.
    bool IsStoryPart() const { return Has(kPart); }
    bool IsCustom() const { return Has(kCustom); }
    bool IsOwnPicture() const { return Has(kImage); }
    bool IsShipped() const { return Has(kLevel) && !Has(kServer | kEvent | kStory | kCustom); }
    // Leaving or finishing such a level captures a thumbnail: names with "Level", "Custom",
    // "Story" or "Event" (so downloaded levels, whose names hold "Level" too, are captured),
    // and the player's own pictures, whose finished board is what sharing hands on.
    bool HasThumbnail() const { return Has(kLevel | kCustom | kStory | kEvent | kImage); }
    // "<level>_Edit.png" for downloaded and event pictures, whose "<level>.png" is the source
    // picture itself; "<level>.png" for every other level.
    bool ThumbnailIsEditCopy() const { return Has(kServer | kEvent); }

    // Analytics names built from a level: prefix + core + suffix ("Level_" "2" "_Started").
    static std::string AnalyticsPrefix(std::string_view levelName);
    // The level name with every "Level" and then every "Server" removed.
    static std::string AnalyticsCore(std::string_view levelName);

private:
    enum : uint8_t {
        kLevel = 1,
        kServer = 2,
        kEvent = 4,
        kStory = 8,
        kPart = 16,
        kCustom = 32,
        kImage = 64,
    };
    bool Has(unsigned mask) const { return (bits_ & mask) != 0; }
    uint8_t bits_ = 0;
};

}  // namespace tv
