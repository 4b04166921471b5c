#pragma once
// One day button of the calendar grid (tag "EventButton"): its day number in `label`, the
// marker of the picked day (`Active`) and of today (`ActiveMain`). Initialize names the button
// after its date's event, marks it by the calendar's state and disables it when the date is
// still to come, so no future event can be opened.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Button;
class Text;
struct DateTime;

class ButtonManager : public BehaviourT<ButtonManager> {
public:
    using ClickHandler = std::function<void(const std::pair<std::string, std::string>&)>;
    static constexpr const char* kTag = "EventButton";
    // The label of a day that has not come yet.
    static constexpr Color kFutureLabel = Color::FromBytes(188, 188, 188, 255);

    Ref<Text> label;
    ObjRef Active, ActiveMain;
    Ref<tv::Button> button;  // this object's own button, taken when it is made
    ClickHandler buttonAction;

    // Sets the button up for `label` (its day number) in the month the calendar shows.
    void Initialize(const std::string& label, ClickHandler clickEventHandler);

    // Marks and enables the button for day `day` of the calendar's shown month, given the
    // target date, today and CalenderStart.
    void Show(int day, const DateTime& target, const DateTime& today, int calenderStart);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tv
