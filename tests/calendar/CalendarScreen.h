#pragma once
// The real main screen on a pinned date with the daily events page open, for the calendar's
// tests: the calendar, its day buttons by date, and event pictures written as the download
// would leave them.
#include <fstream>
#include <string>
#include <vector>

#include "calendar/BodyManager.h"
#include "calendar/CalendarManager.h"
#include "calendar/DailyEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"

namespace tv::test {

class CalendarScreen {
public:
    explicit CalendarScreen(const char* today) : app(TestApp::Options{.now = today}), menu(app) {
        EXPECT_TRUE(app.Click("DailyPageTab"));
        app.Wait(0.2f);
    }

    CalendarManager& calendar() { return *CalendarManager::Instance; }
    GameManager& gm() { return menu.gm(); }
    BodyManager& body() { return *calendar().bodyManager.Get(); }

    // The grid's day buttons, in order.
    std::vector<GameObject*> DayButtons() {
        std::vector<GameObject*> days;
        for (const ObjRef& cell : body().cells)
            if (cell && cell->GetComponent<ButtonManager>()) days.push_back(cell.Get());
        return days;
    }
    static bool Clickable(GameObject* day) { return day->GetComponent<Button>()->interactable; }
    static Color LabelColour(GameObject* day) {
        return day->FindChild("Text")->GetComponent<Text>()->color;
    }
    // Shows `month` of `year` as a player would reach it: title, title, year, month.
    void ShowMonth(int year, int month) {
        calendar().btnCustomDate();
        calendar().btnCustomDate();
        calendar().btnSelectYear(year);
        calendar().btnSelectMonth(month);
        app.Frames(2);
    }

    // A small picture, as the cloud store keeps it.
    static void WritePicture(const std::string& path) {
        Bitmap picture(20, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.SetPixel(x, y,
                                 {std::uint8_t(40 + 10 * x), std::uint8_t(200 - 8 * y), 90, 255});
        const std::vector<std::uint8_t> bytes = EncodePng(picture).value();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    TestApp app;
    MenuScreen menu;
};

}  // namespace tv::test
