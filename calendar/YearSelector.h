#pragma once
// One button of the calendar's year list; its label `YearText` is the year it opens.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Text;

class YearSelector : public BehaviourT<YearSelector> {
public:
    Ref<Text> YearText;

    // The button's click: the calendar jumps to this year.
    void SelectYear();
    // The year the label names; 0 when it names none.
    int Year() const;
};

}  // namespace tv
