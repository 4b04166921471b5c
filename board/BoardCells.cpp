/*
 * Keeps each cell as a number and a state byte in parallel arrays and works out its look on
 * request. Reset sizes the arrays, Place fills them, and later calls change parts of the state
 * byte. Number objects live in a side map mirrored by a flag bit, so both must change together.
 */
#include "board/BoardCells.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace tv {

// Squeezes brightness into 0.85 to 1: black gives 0.85 and white 1, so unfilled cells stay pale
// but still differ.
Color BoardCells::GrayLook(Color c) {
    const float v = 0.85f + 0.15f * Gray(c);
    return {v, v, v, 1};
}

BoardCells::Look BoardCells::LookOf(State s, Color cell, float opacity, const Parts& parts) {
    Look look;
    const bool filled = s == State::Filled;
    const float g = Gray(cell);
    switch (s) {
        case State::Unfilled:
            look.face = GrayLook(cell);
            break;
        case State::Selected:
            look.face = kSelectedFace;
            break;
        case State::Wrong:
            look.face = kWrongFace;
            break;
        case State::Filled:
            look.face = cell;
            break;
        case State::Gray:
            look.face = {g, g, g, 1};
            break;
    }
    const Color border = filled ? cell : s == State::Gray ? look.face : parts.borderInk;
    // The test is strict: at opacity 0.4 the border is off with alpha 0, at 0.5 it shows with
    // alpha 0.5.
    look.borderShown = opacity > kBorderFromOpacity;
    look.border = border.WithAlpha(look.borderShown ? opacity : 0);
    look.numberShown = !filled && s != State::Gray;
    look.bold = s == State::Selected;
    look.ink = (look.bold ? kSelectedNumber : parts.ink).WithAlpha(opacity);
    look.faceOrder = filled ? kFilledSorting : parts.faceOrder;
    look.borderOrder = filled ? kFilledSorting : parts.borderOrder;
    return look;
}

void BoardCells::Reset(int width, int height, std::vector<Color> colors) {
    Clear();
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    // Widening before the product avoids int overflow; zero marks a hole until Place.
    number_.assign(std::size_t(width_) * std::size_t(height_), 0);
    state_.assign(number_.size(), 0);
    colors_ = std::move(colors);
}

void BoardCells::Clear() {
    width_ = height_ = 0;
    number_ = {};
    state_ = {};
    colors_.clear();
    numberObjects_.clear();
}

void BoardCells::Place(std::size_t at, int number) {
    if (at >= number_.size()) return;
    number_[at] = number;
    // Overwrites the whole byte, so the flag bits go with the old state.
    state_[at] = std::uint8_t(State::Unfilled);
}

Color BoardCells::ColorOfNumber(int n) const {
    return n > 0 && std::size_t(n) < colors_.size() ? colors_[std::size_t(n)] : Color::Clear();
}

void BoardCells::SetHidden(std::size_t at, bool hidden) {
    if (at >= state_.size()) return;
    // Touches one bit: a Filled cell (3) becomes 0x43 when hidden, 3 again when shown.
    state_[at] = std::uint8_t(hidden ? state_[at] | kHiddenBit : state_[at] & ~kHiddenBit);
}

GameObject* BoardCells::NumberObject(std::size_t at) const {
    // Testing the bit first spares a hash lookup for each cell without an object.
    if (at >= state_.size() || !(state_[at] & kNumberObjectBit)) return nullptr;
    auto it = numberObjects_.find(at);
    return it == numberObjects_.end() ? nullptr : it->second.Get();
}

void BoardCells::SetNumberObject(std::size_t at, GameObject* number) {
    if (at >= state_.size()) return;
    if (number) {
        numberObjects_[at] = number;
        state_[at] |= kNumberObjectBit;
    } else {
        numberObjects_.erase(at);
        state_[at] &= std::uint8_t(~kNumberObjectBit);
    }
}

}  // namespace tv
