#pragma once
// The board: turns a level picture into numbered cells and palette entries, keeps the
// selection and runs the painting gestures. One per main screen (Game::Instance).
//
// The cells' looks are the board's arrays (BoardCells), drawn by the holder's CellPainter:
// each cell object holds only its `Pixel`, made from a copy of the template "Pixel" without
// its parts, whose face, border and number sprites, inks and places the arrays take once a
// board. Cells leave the engine's update list; the frame in which F goes down fills every cell.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/BoardCells.h"
#include "board/BoardView.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"
#include "platform/Bitmap.h"

namespace tv {

class Camera;
class ColorSwatch;
class Pixel;
struct Sprite;
class ScrollRect;

class Game : public SingletonBehaviour<Game> {
public:
    static constexpr float kPaletteCheckDelay = 0.01f;
    static constexpr float kLongPressSeconds = 0.15f;
    static constexpr float kTapRadius = 100;   // pixels between press and release
    static constexpr float kScrollLead = 100;  // strip units left of the goal entry
    static constexpr float kScrollSeconds = 1;

    // --- construction
    Ref<Camera> camera;              // the main camera
    Bitmap Texture;                  // the level picture; set before GenPixels
    int width = 0, height = 0;       // size of Pixels
    std::vector<Ref<Pixel>> Pixels;  // Pixels[x + y * width]; empty where transparent
    ObjRef PixelsHolder;
    ObjRef ColorButtonPrefab;
    ObjRef ColorButtonsHolder;
    ObjRef PixelTemplate;  // the cell template "Pixel"
    int ID = 1;
    std::vector<std::pair<Color, int>> Colors;  // insertion order
    std::vector<Ref<ColorSwatch>> ColorSwatches;
    std::map<int, std::vector<Ref<Pixel>>> PixelGroups;
    int FilledPixelsCount = 0;
    int allSwatchID = 0;

    // --- selection and gestures
    Ref<ColorSwatch> SelectedColorSwatch;
    bool canPaint = false;
    bool startLongPress = false;
    float paintTimer = kLongPressSeconds;
    Vec3 lastMousePos;

    Pixel* PixelAt(int x, int y) const;
    // The number of a colour, compared exactly (all four channels); 0 when it is not on the
    // board.
    int ColorNumber(Color c) const;

    void GenPixels();
    void CreatePixelMap();
    void CreateColorSwatches();
    void SelectColorSwatch(ColorSwatch* swatch);
    bool CheckIfSelectedComplete() const;
    void checkSwatches();
    Task LerpToChild(Ref<ScrollRect> scroller, ObjRef target);
    // The palette strip back at its first entry at once, as a new board shows it.
    void ScrollStripToStart();
    // Empties the board (leaving a level): cells and entries destroyed at the end of the frame,
    // counters reset. Build the next board in a later frame.
    void ClearBoard() {
        ResetBoardState();
        DestroyBoard();
    }
    // The counters and lists of the board go; the cells stay (and stay drawn) a little longer,
    // as the level flow leaves them while the thumbnail is taken.
    void ResetBoardState();
    // The picture goes, and every cell and palette entry is destroyed at the end of the frame.
    void DestroyBoard();

    // The first entry in strip order that is not finished, or null.
    ColorSwatch* FirstUnfinishedSwatch() const;
    // The palette entry of number n as the last palette check matched it, or null.
    ColorSwatch* SwatchOfNumber(int n) const;
    // Cells under PixelsHolder: the denominator of the fill percentage.
    int CellCount() const;

    // --- what cells tell the board
    void CellFaceChanged(const Pixel& cell, Color face);
    void CellShown(const Pixel& cell, bool shown);
    // A cell's first frame is about to read its stored value; the cells made after it follow in
    // the same frame, so the reads of those a little ahead are started now (a hint only).
    void CellStarting(const Pixel& cell);
    void ForgetCell(const Pixel& cell);
    // A cell was filled: counts it and stores the level's progress.
    void CellFilled();
    // Ends the hint's pulse on every cell's number.
    void StopHintPulses(const char* animation);

    // The cells' looks, [x * height + y]; CellSlot is a cell's index there, -1 when it is not
    // (or no longer) on this board.
    BoardCells& Cells() { return cells_; }
    const BoardCells& Cells() const { return cells_; }
    int CellSlot(const Pixel& cell) const { return GridIndex(cell); }
    // New face and border sprites for every cell (null leaves that part as it is); the number
    // moves to the face's place for it (ShapeControls::NumberPlaceFor).
    void SetCellShape(const Sprite* face, const Sprite* border);

    const BoardView& View() const { return view_; }
    // Picks between cells and picture for the camera as it is now. The camera calls it when
    // it moves, so a jump to the whole board never draws a quarter million cells one by one.
    void SyncView();

    void Awake() override;
    void Update() override;

private:
    // How far ahead of a cell reading its stored value the next cells' index slots and records
    // are asked for (PreferenceStore::Prefetch): far enough to cover a miss to memory, near
    // enough that the lines are still in the cache when the read comes.
    static constexpr size_t kSlotLead = 16;
    static constexpr size_t kRecordLead = 8;
    // A smaller board's keys stay in the caches from one read to the next (a 64 x 64 board's
    // are 140 KB), and the hints would only cost the time to make them.
    static constexpr size_t kPrefetchFromCells = size_t{1} << 16;

    // The number of every pixel, [x * height + y], 0 where transparent; fills Colors.
    std::vector<int> NumberPixels();
    void FillPixelsFromGrid();
    // Whether the board and the store are both big enough for the hints to pay.
    bool WorthPrefetching() const;
    void HandleInput();
    void StepCells();
    // The template's parts as every cell of this board shows them.
    void ReadCellParts(const GameObject& tpl);
    // The template without its parts (a cell object holds only its Pixel), made once.
    GameObject* BareCellTemplate(GameObject* tpl);
    Pixel* CellUnder(const Camera& cam, Vec2 screen) const;
    static bool AboveStrip(const Camera& cam, Vec2 screen);
    // The selected number fills a cell of its own and marks any other (an armed power acts).
    void PaintCell(Pixel* cell);
    void PaintAlong(const Camera& cam, Vec2 from, Vec2 to);
    void RightNumberFill(Pixel* c);
    void OtherNumberAction(Pixel* c);
    int NumberFor(uint32_t rgba);
    ScrollRect* StripScroller() const;
    // The cell's index in cellGrid_, or -1 when it is not (or no longer) on this board.
    int GridIndex(const Pixel& cell) const;
    const std::string& LevelKey(const char* suffix, std::string& cache);

    std::unordered_map<uint32_t, int> colorIndex_;  // packed RGBA8 -> number
    // [x * height + y]: a column at a time, the order cells are made in; null in holes and
    // once a cell is destroyed.
    std::vector<Pixel*> cellGrid_;
    BoardCells cells_;
    std::vector<Ref<ColorSwatch>> swatchOf_;  // by number, set by the palette check
    ObjRef bareTemplate_;
    const GameObject* bareFrom_ = nullptr;  // the template bareTemplate_ was made from
    float lastOpacity_ = -1;
    bool prepared_ = false;       // the view's painter is on the holder
    bool twoFingers_ = false;     // the current press became a two-finger gesture
    Vec2 dragFrom_;               // the pointer in the last frame a press was watched
    Ref<Pixel> painted_;          // the cell the drag painted or marked last
    unsigned layoutFrame_ = ~0u;  // frame of the strip scroll's last layout refresh
    unsigned stripScroll_ = 0;    // the latest strip glide (or jump)
    BoardView view_;
    std::string keyLevel_, percentKey_, progressKey_;
};

}  // namespace tv
