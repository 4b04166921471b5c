#pragma once
// Sizes and colours of the menu, in canvas units of the 1080 x 1920 reference layout. The menu
// is three bands: a header with the game's name, the pages (or My Work) between, and the
// bottom bar with its three tabs.
#include "engine/core/Math.h"
#include "engine/ui/Theme.h"

namespace tv {

struct MenuStyle {
    // --- the bands
    static constexpr float HeaderHeight = 150;     // the all-levels panel starts below it
    static constexpr float BottomBarHeight = 200;  // every panel ends above it
    static constexpr float MyWorkListsTop = 300;   // the header and My Work's two sub-tabs
    static constexpr float TabStripHeight = 132;   // the page tabs, riding or pinned

    // --- level tiles: three columns across the reference width
    static constexpr int Columns = 3;
    static constexpr Vec2 Tile{320, 384};
    static constexpr float TileGap = 30;
    static constexpr float TileRadius = 28;
    static constexpr float PictureInset = 10;  // between the tile's edge and its picture
    static constexpr float FooterHeight = 64;  // under the picture: title, gauge, mark
    static constexpr float GaugeThickness = 8;

    // --- category tiles: two columns of larger cards
    static constexpr int CategoryColumns = 2;
    static constexpr Vec2 CategoryTile{480, 560};

    // --- colours: one accent for everything that is selected
    static constexpr Color ActiveText = Theme::Accent;
    static constexpr Color InactiveText = Theme::InkSoft;
    static constexpr Color Marker = Theme::AccentSoft;
    static constexpr Color GaugeTrack = Theme::Divider;
    static constexpr Color Done = Theme::Success;
};

}  // namespace tv
