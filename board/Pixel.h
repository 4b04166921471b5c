#pragma once
// One cell of the board: one non-transparent pixel of the level picture. Shows its number on
// a gray face until filled, then its own colour. Its filled state lives in the preference
// store under PlayerPrefID() (5 = filled).
//
// What the cell shows lives in the board's arrays (BoardCells), not in parts of its own: the
// cell object holds only this component, and its border, face and number are read through
// FaceColor(), BorderColor(), NumberText() and the rest, with the looks BoardCells gives them.
// Every change of its state goes through this class, which also tells the board's zoomed-out
// picture.
#include <cstdint>
#include <string>

#include "board/BoardCells.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class ColorSwatch;
class AudioSource;
class PrefKeyBatch;
struct Sprite;

class Pixel : public BehaviourT<Pixel> {
public:
    // --- looks
    static constexpr Color kSelectedFace = BoardCells::kSelectedFace;
    static constexpr Color kWrongFace = BoardCells::kWrongFace;
    static constexpr Color kSelectedNumber = BoardCells::kSelectedNumber;
    static constexpr int kFilledSorting = BoardCells::kFilledSorting;
    static constexpr int kTemplateBorderSorting = 0;
    static constexpr int kTemplateFaceSorting = -1;
    static constexpr float kFxAlpha = 0.8f;
    static constexpr float kFxLifetime = 0.5f;
    static constexpr float kFillSoundVolume = 0.3f;

    // --- fields
    // The cell's number and its colour, read from the board's arrays (0 and clear for a cell
    // that is not on the board): a cell keeps no copy of them.
    int ID() const;
    Color PixelColor() const;
    // The cell's storage key: the level name, "_", x, "_", y ("" until the board places the
    // cell). Made from the interned level name and the place when asked, not kept as a string
    // per cell: a 512 x 512 board has 262,144 cells.
    std::string PlayerPrefID() const { return std::string(KeyView()); }
    // The palette entry of the cell's number, once the board's palette check has matched
    // entries to numbers (null before, as a cell restored at its first frame is counted by that
    // check and not by its fill).
    ColorSwatch* myColorSwatch() const;

    Pixel() { SetReceivesUpdate(false); }

    // --- what the cell shows now (defaults for a cell not on the board)
    Color FaceColor() const { return Shown().face; }
    Color BorderColor() const { return Shown().border; }
    bool BorderShown() const { return Shown().borderShown; }
    // The number as written on the cell: "" once filled or grayed.
    std::string NumberText() const;
    Color NumberColor() const { return Shown().ink; }
    bool NumberBold() const { return Shown().bold; }
    int FaceSorting() const { return Shown().faceOrder; }
    int BorderSorting() const { return Shown().borderOrder; }
    const Sprite* FaceSprite() const;
    const Sprite* BorderSprite() const;
    // World positions of the face's middle and of the number.
    Vec3 FaceCentre() const;
    Vec3 NumberPosition() const;
    // The number's em size in world units (narrow shapes take a smaller one).
    float NumberSize() const;
    // The object that stands for the number while an animation moves it (the hint's pulse),
    // made on first asking; the number is drawn where it is.
    GameObject* NumberObject();
    // Whether a face of colour `face` shows a cell of colour `cell` as filled in.
    static bool FaceMatches(Color face, Color cell) {
        return Color::DistanceSq(face, cell) < 1e-10;
    }

    // --- operations
    // Back to unfilled, its key no longer known to say filled (a new board or a restart).
    void ResetState();
    void Fill() { FillCell(nullptr, true); }
    void FillWrong();
    void SetSelected(bool selected);
    void ShowFX();
    void fillGray();
    // Counts the cell into its palette entry when its key says filled (as its first frame
    // read it or its fill wrote it: the key is not read again).
    void checkFilledPixelsCount();
    // The armed explosion and magic powers acting on this, the tapped cell (board/PixelPowers).
    void ExplosionPower();
    void MagicFillPower();
    bool IsFilledIn() const;
    // A hint that this cell's stored value is read soon: its index slot (`record` false, a dozen
    // reads ahead) or its record (`record` true, a few reads ahead). The board gives it for the
    // cells after the one reading, as a big board's keys lie far outside the caches. It changes
    // nothing.
    void PrefetchStoredValue(bool record) const;
    // New face and border sprites (cell shapes) for the board's cells; null leaves that part as
    // it is. A board's cells all have one shape.
    void changePixelShape(const Sprite* shape);
    void changePixelShapeInGameplay(const Sprite* shape, const Sprite* border);

    static Color GrayLook(Color c) { return BoardCells::GrayLook(c); }
    static float Gray(Color c) { return BoardCells::Gray(c); }

    // Where the board keeps the cell: its grid coordinates (-1 until it is placed) and the
    // level it belongs to (a NameTable id, which names its storage key).
    void SetBoardPlace(int x, int y, uint32_t levelNameId);
    int BoardX() const { return x_; }
    int BoardY() const { return y_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Fill(), with the cell's key added to `keysToStore` instead of written, when given: the
    // powers fill up to thousands of cells and write their keys in one batch once all are filled
    // (PreferenceStore::SetInts). Nothing a fill sets off (the entry finishing, the selection
    // moving on, the level completing) reads a cell's key, so the later write changes nothing.
    // `store` false: the key already says filled (a cell restored at its first frame).
    void FillCell(PrefKeyBatch* keysToStore, bool store);
    // The cell's new state, told to the board's arrays and its picture.
    void SetState(BoardCells::State s);
    BoardCells::State State() const;
    BoardCells::Look Shown() const;
    // The board's arrays and this cell's index in them, or null when it is not on the board.
    BoardCells* Cells(std::size_t& at) const;
    // PlayerPrefID() in a buffer shared by all cells: valid until the next call.
    std::string_view KeyView() const;
    void AppendKey(std::string& key) const;
    // About how long this board's cell keys are: the level name, the separators and two
    // three-digit places.
    size_t KeyBytes() const { return NameTable::Get(levelNameId_).size() + 8; }
    // Sixteen bits hold every place of the largest board (common/BoardLimits.h) and keep the
    // component at 48 bytes: a big board has a million of them.
    std::int16_t x_ = -1, y_ = -1;
    uint32_t levelNameId_ = NameTable::kEmpty;
};

}  // namespace tv
