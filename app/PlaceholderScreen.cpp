/*
 * Builds a card screen with a title, a status line and a tap button, and registers that builder
 * under its screen name. The tap count lives in Prefs, not in the screen: building reads it for
 * the first label, and a click reads it again, adds one, stores it and rewrites the label.
 */
#include "app/PlaceholderScreen.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/loop/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/Prefs.h"

namespace tv {
namespace {

std::string TapLine(int taps) {
    if (taps == 0) return "Not tapped yet";
    return "Tapped " + std::to_string(taps) + (taps == 1 ? " time" : " times");
}

void Build(World& world) {
    Canvas* canvas = Ui::Canvas(world, "Canvas");
    GameObject* root = canvas->gameObject();
    Ui::Panel(root, "Background", Theme::Background);

    RoundedPanel* card = Ui::Card(root, "Card", {900, 900});
    GameObject* c = card->gameObject();
    Ui::Pin(Ui::Rt(Ui::Label(c, "Title", "Tilvane", Theme::TitleSize * 1.5f)->gameObject()),
            TextAnchor::UpperCenter, {0, -90}, {800, 140});

    std::string line =
        "Colour by number, one pixel at a time.\nThe board arrives in a later build.";
    // The level takes precedence: when both options are given, the image is not even looked up.
    if (auto level = LaunchOptions::Get("level"))
        line = *level + " will open here once the board is built.";
    else if (auto image = LaunchOptions::Get("image"))
        line = *image + " will open here once the board is built.";
    Text* body = Ui::Label(c, "Line", line, Theme::BodySize, Theme::InkSoft);
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::MiddleCenter, {0, 60}, {800, 200});

    Text* count = Ui::Label(c, "Taps", TapLine(Prefs::GetInt(PlaceholderScreen::kTapsKey)),
                            Theme::CaptionSize, Theme::InkSoft);
    Ui::Pin(Ui::Rt(count->gameObject()), TextAnchor::LowerCenter, {0, 230}, {800, 60});

    Button* button = Ui::Button(c, "HelloButton", "Say hello");
    Ui::Pin(Ui::Rt(button->gameObject()), TextAnchor::LowerCenter, {0, 80}, {480, 120});
    // A click may come when the label is gone, so the listener holds a Ref and asks for the Text
    // each time. The count is stored before that check and is kept even when there is no label to
    // redraw.
    Ref<Text> label(count);
    button->onClick.AddListener([label] {
        int taps = Prefs::GetInt(PlaceholderScreen::kTapsKey) + 1;
        Prefs::SetInt(PlaceholderScreen::kTapsKey, taps);
        if (Text* t = label.Get()) t->text = TapLine(taps);
    });
}

}  // namespace

void PlaceholderScreen::Register() {
    // An earlier registration of this name is kept, so calling this again does nothing.
    if (!Screens::Exists(kScreenName)) Screens::Register(kScreenName, Build);
}

}  // namespace tv
