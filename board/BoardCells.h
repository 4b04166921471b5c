#pragma once
// The board's cells as arrays, indexed by place [x * height + y] (a column at a time, the
// order the cells are made and drawn in): each cell's number and its state. Everything a cell
// shows (face, border, number, their colours and orders) follows from those two, the colour of
// its number, the board's cell shape and the camera's text opacity, by the rules of LookOf.
// The drawing (CellPainter) and the cells' own view (Pixel) both read them here, so a cell
// keeps no renderer or label of its own: a 1024 x 1024 board has a million cells.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextAnchor.h"

namespace tv {

class GameObject;
struct Sprite;

class BoardCells {
public:
    enum class State : std::uint8_t { Unfilled, Selected, Wrong, Filled, Gray };

    // What the cell template gives every cell: its parts' sprites, inks, orders and places in
    // the cell's own frame (whose origin is the cell's corner).
    struct Parts {
        const Sprite* face = nullptr;
        const Sprite* border = nullptr;
        Affine faceLocal, borderLocal, numberLocal;
        Color borderInk = Color::Black();
        Color ink = Color::Black();  // the number's template colour
        int faceOrder = -1, borderOrder = 0, numberOrder = 1;
        float numberSize = 0.5f;
        TextAnchor anchor = TextAnchor::MiddleCenter;
        // The template's own place and size of the number, for shapes that leave it alone.
        Affine numberHome;
        float numberHomeSize = 0.5f;
        // Rotation and scale of the template's root, applied under every part.
        Affine root;
    };

    // How one cell looks now.
    struct Look {
        Color face;
        Color border;
        bool borderShown = false;
        bool numberShown = false;  // its number is written (not filled, not gray)
        Color ink;                 // the number's colour, the opacity as alpha
        bool bold = false;
        int faceOrder = 0, borderOrder = 0;
    };

    static constexpr Color kSelectedFace{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kWrongFace{1, 0.6666667f, 0.6666667f, 1};
    // The number on a highlighted face: mid gray leaves dark ink at about 3.6 : 1, pure black
    // at 5.3 : 1, and the bold weight carries it further at small sizes.
    static constexpr Color kSelectedNumber{0, 0, 0, 1};
    static constexpr int kFilledSorting = -2;
    // Borders show only once numbers are clearly visible.
    static constexpr float kBorderFromOpacity = 0.4f;

    static Color GrayLook(Color c);
    static float Gray(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    // The looks of a cell of colour `cell` in state `s`.
    static Look LookOf(State s, Color cell, float opacity, const Parts& parts);

    // Forgets every cell and sizes the grid; `colors[n]` is the colour of number n.
    void Reset(int width, int height, std::vector<Color> colors);
    void Clear();
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Size() const { return number_.size(); }

    void Place(std::size_t at, int number);
    bool Has(std::size_t at) const { return at < number_.size() && number_[at] != 0; }
    int Number(std::size_t at) const { return number_[at]; }
    Color ColorOfNumber(int n) const;
    State StateOf(std::size_t at) const { return State(state_[at] & kStateBits); }
    void SetState(std::size_t at, State s) {
        state_[at] = std::uint8_t((state_[at] & ~kStateBits) | std::uint8_t(s));
    }
    // An inactive cell object (the finished picture's replay shows them one by one) draws
    // nothing.
    bool Hidden(std::size_t at) const { return state_[at] & kHiddenBit; }
    void SetHidden(std::size_t at, bool hidden);
    // The cell's key is known to hold "filled": read so at its first frame, or written by its
    // fill. The palette check counts these instead of reading every key again.
    bool StoredDone(std::size_t at) const { return state_[at] & kStoredDoneBit; }
    void SetStoredDone(std::size_t at, bool done) {
        state_[at] =
            std::uint8_t(done ? state_[at] | kStoredDoneBit : state_[at] & ~kStoredDoneBit);
    }
    Look LookAt(std::size_t at, float opacity) const {
        return LookOf(StateOf(at), ColorOfNumber(number_[at]), opacity, parts);
    }

    // The object that stands for a cell's number while something moves it (the hint's pulse):
    // made on demand, a child of the cell object at the number's place. Null when none.
    GameObject* NumberObject(std::size_t at) const;
    void SetNumberObject(std::size_t at, GameObject* number);
    const std::unordered_map<std::size_t, ObjRef>& NumberObjects() const { return numberObjects_; }

    Parts parts;

private:
    static constexpr std::uint8_t kStateBits = 0x07;
    static constexpr std::uint8_t kStoredDoneBit = 0x20;
    static constexpr std::uint8_t kHiddenBit = 0x40;
    static constexpr std::uint8_t kNumberObjectBit = 0x80;

    int width_ = 0, height_ = 0;
    std::vector<std::int32_t> number_;  // 0 in holes
    std::vector<std::uint8_t> state_;   // State, and the flag bits above
    std::vector<Color> colors_;         // by number
    std::unordered_map<std::size_t, ObjRef> numberObjects_;
};

}  // namespace tv
