#include "engine/automation/Automation.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/ObjectQuery.h"
#include "engine/automation/TreeDump.h"
#include "engine/core/Screen.h"
#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycaster.h"
#include "platform/Json.h"
#include "platform/Printable.h"
#include "platform/services/ToastLog.h"

namespace tv {
namespace {

// The pinch's second finger; the first one is the pointer, as EventPump makes it on a phone.
constexpr int kSecondFinger = 0;

// 'name', cut and escaped for a message; built by appending: GCC 12 warns falsely
// (-Wrestrict) about "'" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string out(1, '\'');
    out.append(Printable(text)).append(1, '\'');
    return out;
}

}  // namespace

Automation::Automation(Engine& engine) : engine_(engine) {}

Vec2 Automation::ToInput(Vec2 topLeft) const {
    return {topLeft.x, float(Screen::Height()) - topLeft.y};
}

int Automation::StepsFor(float seconds) const {
    // Scripts bound their durations, but C++ callers may pass anything: the count is worked
    // out in double and capped before it becomes an int (NaN and negatives give one step).
    const double steps = std::round(double(seconds) / double(engine_.NominalFrameTime()));
    return steps >= 1 ? int(std::min(steps, 1e9)) : 1;
}

// --- pointer

void Automation::Press(Vec2 p) {
    Input::PointerDown(ToInput(p));
    engine_.RunFrame();
}

void Automation::Move(Vec2 p) {
    Input::PointerMove(ToInput(p));
    engine_.RunFrame();
}

void Automation::Release(Vec2 p) {
    Input::PointerUp(ToInput(p));
    engine_.RunFrame();
}

void Automation::Tap(Vec2 p) {
    Press(p);
    if (!Stopped()) Release(p);
}

void Automation::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    const int steps = StepsFor(seconds);
    for (int i = 1; i <= steps; ++i) {
        if (Stopped()) return;
        Move(Vec2::Lerp(from, to, float(i) / float(steps)));
    }
    if (!Stopped()) Release(to);
}

void Automation::Hold(float seconds) {
    Wait(seconds);
}

// --- fingers and wheel

void Automation::Pinch(Vec2 center, float fromDistance, float toDistance, float seconds) {
    auto fingers = [&](float distance, Vec2& a, Vec2& b) {
        a = ToInput(center - Vec2(distance * 0.5f, 0));
        b = ToInput(center + Vec2(distance * 0.5f, 0));
    };
    Vec2 a, b;
    fingers(fromDistance, a, b);
    Input::PointerDown(a);
    Input::FingerDown(kSecondFinger, b);
    engine_.RunFrame();
    const int steps = StepsFor(seconds);
    for (int i = 1; i <= steps; ++i) {
        if (Stopped()) return;
        float t = float(i) / float(steps);
        fingers(fromDistance + (toDistance - fromDistance) * t, a, b);
        Input::PointerMove(a);
        Input::FingerMove(kSecondFinger, b);
        engine_.RunFrame();
    }
    if (Stopped()) return;
    Input::PointerUp(a);
    Input::FingerUp(kSecondFinger, b);
    engine_.RunFrame();
}

void Automation::Wheel(float notches) {
    Input::Wheel(notches);
    engine_.RunFrame();
}

void Automation::Wheel(float notches, Vec2 at) {
    Input::PointerMove(ToInput(at));
    Wheel(notches);
}

// --- keys and text

void Automation::PressKey(Key key) {
    Input::KeyDown(key);
    engine_.RunFrame();
    if (Stopped()) return;
    Input::KeyUp(key);
    engine_.RunFrame();
}

void Automation::Type(std::string_view utf8) {
    Input::Type(utf8);
    engine_.RunFrame();
}

// --- UI

GameObject* Automation::FindClickable(std::string_view nameOrPath) const {
    for (GameObject* o : ObjectQuery::FindAll(engine_.GetWorld(), nameOrPath, false)) {
        auto* control = o->GetComponent<Selectable>();
        if (control && control->IsInteractable() && o->GetComponent<RectTransform>()) return o;
    }
    return nullptr;
}

Status Automation::Click(std::string_view nameOrPath) {
    GameObject* target = FindClickable(nameOrPath);
    if (!target) {
        bool any = !ObjectQuery::FindAll(engine_.GetWorld(), nameOrPath, true).empty();
        return Status::Fail(any ? "no shown, interactable control " + Quoted(nameOrPath) +
                                      " (it exists but is hidden or not interactable)"
                                : "no object " + Quoted(nameOrPath));
    }
    // Where it is now: before the first frame (or after a change this frame) the rectangles
    // of the last layout pass are stale, and a player would see the laid-out screen.
    Canvas::ForceUpdateCanvases();
    const Rect r = target->GetComponent<RectTransform>()->ScreenRect();
    const Vec2 centre = r.Center();  // bottom-left pixels
    if (!Rect{0, 0, float(Screen::Width()), float(Screen::Height())}.Contains(centre))
        return Status::Fail(Quoted(nameOrPath) + " is outside the screen");
    // A player's tap there would land on whatever is on top; say so instead of pressing it.
    auto under = [&] {
        GameObject* hit = UiRaycaster::Raycast(centre);
        return hit && (hit == target || hit->IsChildOf(target)) ? nullptr : hit;
    };
    if (GameObject* other = under())
        return Status::Fail(Quoted(nameOrPath) + " is covered by " + other->Path());
    const Handle wanted = target->GetHandle();
    Input::PointerDown(centre);
    engine_.RunFrame();
    if (Stopped()) return Status::Ok();  // the program is ending; the click does not matter now
    GameObject* pressed = EventSystem::Current().pressedObject();
    const bool onTarget = pressed && pressed->GetHandle() == wanted;
    // The release is judged against this frame's layout: a control that moved away (an
    // animation, a relayout) is not clicked, and the script should hear why.
    target = engine_.GetWorld().Get(wanted);
    const bool stillThere = target && target->ActiveInHierarchy() && !under();
    Input::PointerUp(centre);
    engine_.RunFrame();
    if (!onTarget) return Status::Fail("the press on " + Quoted(nameOrPath) + " went elsewhere");
    if (!stillThere)
        return Status::Fail(Quoted(nameOrPath) + " moved away from the pointer before the release");
    return Status::Ok();
}

Status Automation::Slide(std::string_view nameOrPath, float value) {
    for (GameObject* o : ObjectQuery::FindAll(engine_.GetWorld(), nameOrPath, false))
        if (auto* slider = o->GetComponent<Slider>(); slider && slider->IsInteractable()) {
            slider->SetValue(value);
            engine_.RunFrame();
            return Status::Ok();
        }
    return Status::Fail("no shown, interactable slider " + Quoted(nameOrPath));
}

// --- screens

Status Automation::Reload() {
    if (!reload_) return Status::Fail("this program cannot reload its screen");
    reload_();
    // The frame that replaces the screen (later than the next one while the old screen's
    // pending work finishes), then the new screen's first.
    constexpr int kMostFrames = 100000;
    for (int i = 0; i < kMostFrames && Screens::LoadPending() && !Stopped(); ++i)
        engine_.RunFrame();
    Frames(1);
    return Status::Ok();
}

std::string Automation::LastToast() const {
    const auto recent = engine_.Platform().ShownToasts().Recent();
    return recent.empty() ? std::string() : recent.back().text;
}

// --- the platform's dialogs

Status Automation::AnswerNextPermission(Permissions::State state) {
    if (!permissionAnswer_) return Status::Fail("this program cannot answer permission requests");
    permissionAnswer_(state);
    return Status::Ok();
}

// --- time

bool Automation::Stopped() const {
    return engine_.QuitRequested();
}

void Automation::Frames(int count) {
    for (int i = 0; i < count && !Stopped(); ++i) engine_.RunFrame();
}

void Automation::Wait(float seconds) {
    // A tiny epsilon so that 0.5 s at 1/60 s a frame is 30 frames, not 31 after rounding.
    double waited = 0;
    while (waited + 1e-6 < seconds) {
        engine_.RunFrame();
        waited += Time::UnscaledDeltaTime();
        if (Stopped()) return;
    }
}

// --- output

Result<FramePixels> Automation::Capture() {
    FramePixels pixels;
    engine_.OnNextCapture([&](RenderDevice&) { pixels = engine_.ReadScreen(); });
    engine_.RunFrame();
    if (pixels.rgba.empty()) return Result<FramePixels>::Fail("could not read the screen");
    return pixels;
}

Status Automation::Screenshot(const std::string& path) {
    Status result = Status::Fail("the frame was not drawn");
    engine_.OnNextCapture([&](RenderDevice& device) { result = device.SaveScreenshotPng(path); });
    engine_.RunFrame();
    return result;
}

std::string Automation::DumpTree() const {
    std::string out = TreeDump::Dump(engine_.GetWorld());
    // The last toasts, bubbles gone or not (the shown ones are also objects of "ToastLayer").
    for (const ToastLog::Shown& toast : engine_.Platform().ShownToasts().Recent()) {
        TreeDump::Fields fields;
        fields.Add("text", toast.text);
        fields.Add("duration", ToastLog::DurationName(toast.duration));
        out.append("# toast:").append(fields.Text()).append("\n");
    }
    return out;
}

std::string Automation::DumpPrefs() const {
    return engine_.Store().DumpJson();
}

std::string Automation::DumpAnalytics() const {
    std::string out;
    for (const AnalyticsEvent& e : events_.Events()) {
        nlohmann::ordered_json line = {{"name", e.name}};
        if (e.type) line["type"] = *e.type;
        out += Json::Dump(line) + "\n";
    }
    return out;
}

}  // namespace tv
