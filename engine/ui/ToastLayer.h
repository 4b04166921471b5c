#pragma once
// Message bubbles over everything, the way a phone shows toasts: a dark pill near the bottom of
// the screen that fades in, stays for its duration and fades out. The layer is a root canvas of
// its own, a system overlay drawn over every other canvas after the game's own captures (so a
// thumbnail never contains a toast), and kept across screen loads (a toast shown just before
// the main screen is reloaded stays up on the new one). Bubbles take no input.
//
// Stacking: the newest bubble sits nearest the spot's edge, older ones further from it; at most
// kMaxShown stay, the oldest going first. A toast with the same text as the newest bubble restarts
// that bubble instead of stacking a copy of it. Timing is real time, so a paused game's toast still
// goes.
//
// Where: by default near the bottom; the game names a spot for the screen it shows (SetSpot),
// so a bubble lies where it covers nothing the player needs there. Bubbles stack away from the
// spot's edge. The spot is asked again every frame a bubble shows, so a bubble follows the
// player from one screen to the next.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class World;

class ToastLayer : public BehaviourT<ToastLayer> {
public:
    static constexpr const char* kName = "ToastLayer";
    static constexpr int kSortingOrder = 1000;
    static constexpr float kLongSeconds = 3.5f;
    static constexpr float kShortSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kMaxShown = 3;
    static constexpr float kBottom = 470;  // canvas units above the bottom edge

    static constexpr float kMaxWidth = 920;

    struct Spot {
        bool fromTop = false;        // measured down from the top edge, else up from the bottom
        float offset = kBottom;      // canvas units from that edge to the nearest bubble
        float left = -1;             // from the left edge; below 0, centred
        float maxWidth = kMaxWidth;  // longer texts wrap
    };
    // The game's choice of spot, asked at every placement; none gives the default.
    static void SetSpot(std::function<Spot()> spot);
    static Spot CurrentSpot();

    // The world's layer, made (and kept on load) at the first toast.
    static ToastLayer& In(World& world);
    // Shows `text` for `seconds` (fades included).
    void Show(std::string_view text, float seconds);
    // The texts shown now, oldest first.
    std::vector<std::string> Shown() const;

    void Update() override;

private:
    struct Bubble {
        ObjRef object;
        std::string text;
        float age = 0;
        float seconds = 0;
    };
    void Place();
    std::vector<Bubble> bubbles_;
    static inline std::function<Spot()> spot_;
};

}  // namespace tv
