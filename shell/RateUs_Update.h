#pragma once
// The one-time rate-us panel. Each start of this object (every launch and every reload of the
// main screen) counts in "RateUs_Update_launch"; the start that finds 1 there, the second,
// shows the panel, and no other does. Using the rate control stores 99, so a player who rated
// during the first start never sees the panel.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class RateUs_Update : public SingletonBehaviour<RateUs_Update> {
public:
    static constexpr int kShowOnCount = 1;

    ObjRef RateUsPanel;

    void Awake() override { SetReceivesUpdate(false); }
    void Start() override;
    void ShowrateUs();
    // The rate control: never ask again, then open the store page (or `url`).
    void OpenUrl(const std::string& url);
    // "Later" and the back key: only hides the panel; the count has already moved on.
    void Later();
};

}  // namespace tv
