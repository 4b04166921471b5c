#pragma once
// The look of the game's interface: a warm coral accent on a soft cream background, white
// rounded cards, dark ink for text, and touch targets of at least 96 reference units. Sizes
// are in canvas units of the 1080 x 1920 reference layout.
#include "engine/core/Math.h"

namespace tv {

struct Theme {
    // --- colours
    static constexpr Color Accent = Color::FromBytes(255, 111, 97);       // coral
    static constexpr Color AccentDark = Color::FromBytes(229, 87, 74);    // pressed coral
    static constexpr Color AccentSoft = Color::FromBytes(255, 226, 221);  // tinted chips
    static constexpr Color Background = Color::FromBytes(255, 247, 243);  // cream
    static constexpr Color Card = Color::FromBytes(255, 255, 255);
    static constexpr Color Ink = Color::FromBytes(45, 42, 50);          // primary text
    static constexpr Color InkSoft = Color::FromBytes(122, 116, 128);   // secondary text
    static constexpr Color OnAccent = Color::FromBytes(255, 255, 255);  // text on coral
    static constexpr Color Divider = Color::FromBytes(239, 231, 228);
    static constexpr Color Track = Color::FromBytes(232, 224, 221);  // slider, switch off
    static constexpr Color Success = Color::FromBytes(76, 175, 130);
    static constexpr Color Shadow = Color::FromBytes(80, 40, 30);  // tinted shadows

    // --- shapes and sizes
    static constexpr float CardRadius = 36;
    static constexpr float ButtonRadius = 48;  // pill buttons at the standard height
    static constexpr float TouchTarget = 96;   // smallest tappable side
    static constexpr float ButtonHeight = 120;
    static constexpr float Spacing = 24;
    static constexpr float CardShadowAlpha = 0.10f;

    // --- text (Roboto)
    static constexpr float TitleSize = 64;
    static constexpr float BodySize = 44;
    static constexpr float CaptionSize = 36;
    // No text is smaller: 12 sp on a phone 360 dp wide, the narrowest the game is laid out
    // for (1080 units over 360 dp is 3 units a dp), and more on wider phones.
    static constexpr float SmallestText = 36;
    static constexpr const char* FontRegular = "Roboto-Regular.ttf";
    static constexpr const char* FontBold = "Roboto-Bold.ttf";

    // --- motion (seconds)
    static constexpr float QuickEase = 0.2f;
    static constexpr float PanelEase = 0.3f;
    static constexpr float SlowEase = 0.35f;
};

}  // namespace tv
