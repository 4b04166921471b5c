#pragma once
// One cell of the board: one non-transparent pixel of the level picture. Shows its number on
// a gray face until filled, then its own colour. Its filled state lives in the preference
// store under PlayerPrefID() (5 = filled).
//
// The face colour is the cell's state on screen (IsFilledIn reads it), so every change of it
// goes through this class, which also tells the board's zoomed-out picture.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class SpriteRenderer;
class TextMesh;
class ColorSwatch;
class AudioSource;
class PrefKeyBatch;
struct Sprite;

class Pixel : public BehaviourT<Pixel> {
public:
    // --- looks
    static constexpr Color kSelectedFace{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kWrongFace{1, 0.6666667f, 0.6666667f, 1};
    // The number on a highlighted face: mid gray leaves dark ink at about 3.6 : 1, pure black
    // at 5.3 : 1, and the bold weight carries it further at small sizes.
    static constexpr Color kSelectedNumber{0, 0, 0, 1};
    static constexpr int kFilledSorting = -2;
    static constexpr int kTemplateBorderSorting = 0;
    static constexpr int kTemplateFaceSorting = -1;
    static constexpr float kFxAlpha = 0.8f;
    static constexpr float kFxLifetime = 0.5f;
    static constexpr float kFillSoundVolume = 0.3f;

    // --- fields
    int ID() const { return id_; }
    Color PixelColor;
    // The cell's storage key: the level name, "_", x, "_", y ("" until the board places the
    // cell). Made from the interned level name and the place when asked, not kept as a string
    // per cell: a 512 x 512 board has 262,144 cells.
    std::string PlayerPrefID() const { return std::string(KeyView()); }
    Ref<ColorSwatch> myColorSwatch;
    Ref<SpriteRenderer> Background;  // part "Background": the face
    Ref<SpriteRenderer> Border;      // part "Border": the outline over the face
    Ref<TextMesh> Text;              // part "Text": the number

    Pixel() { SetReceivesUpdate(false); }

    // --- operations
    void SetData(Color color, int colorID);
    void Fill() { FillCell(nullptr); }
    void FillWrong();
    void SetSelected(bool selected);
    void ShowFX();
    void fillGray();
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
    // The per-frame step (text and border alpha from the camera's TextOpacity, the F key).
    // The board runs it for its cells; see Game for which cells a frame reaches.
    void FrameStep(float textOpacity, bool fillKeyDown);
    // New face and border sprites (cell shapes); null leaves that part as it is.
    void changePixelShape(const Sprite* shape);
    void changePixelShapeInGameplay(const Sprite* shape, const Sprite* border);

    static Color GrayLook(Color c);
    static float Gray(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

    // Where the board keeps the cell: its grid coordinates (-1 until it is placed) and the
    // level it belongs to (a NameTable id, which names its storage key).
    void SetBoardPlace(int x, int y, uint32_t levelNameId);
    int BoardX() const { return x_; }
    int BoardY() const { return y_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    // Fill(), with the cell's key added to `keysToStore` instead of written, when given: the
    // powers fill up to thousands of cells and write their keys in one batch once all are filled
    // (PreferenceStore::SetInts). Nothing a fill sets off (the entry finishing, the selection
    // moving on, the level completing) reads a cell's key, so the later write changes nothing.
    void FillCell(PrefKeyBatch* keysToStore);
    void SetFace(Color c);
    // The number in the ink of its face: black and bold on a highlighted face, else the
    // template's own ink. The alpha stays the frame step's.
    void InkNumber(bool highlighted);
    // The border or text colour was rewritten: the next frame step must apply its alpha again.
    void NeedsStep();
    // PlayerPrefID() in a buffer shared by all cells: valid until the next call.
    std::string_view KeyView() const;
    void AppendKey(std::string& key) const;
    // About how long this board's cell keys are: the level name, the separators and two
    // three-digit places.
    size_t KeyBytes() const { return NameTable::Get(levelNameId_).size() + 8; }
    int id_ = 0;
    int x_ = -1, y_ = -1;
    float appliedOpacity_ = -1;  // last TextOpacity the frame step applied
    // The template's number colour, kept packed: it sits in what would otherwise be padding.
    std::uint8_t ink_[3] = {0, 0, 0};
    uint32_t levelNameId_ = NameTable::kEmpty;
    // The face shows the wrong mark. A cell whose own colour is the mark's light red would
    // otherwise read as filled once marked, and its level could no longer be finished.
    bool markedWrong_ = false;
};

}  // namespace tv
