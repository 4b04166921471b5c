#pragma once
// The board: turns a level picture into numbered cells and palette entries, keeps the
// selection and runs the painting gestures. One per main screen (Game::Instance).
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/Bitmap.h"

namespace tv {

class Camera;
class ColorSwatch;
class Pixel;
class ScrollRect;

// Colours compare exactly (all four channels) when numbering cells.
struct ColorKey {
    Color c;
    bool operator<(const ColorKey& o) const {
        if (c.r != o.c.r) return c.r < o.c.r;
        if (c.g != o.c.g) return c.g < o.c.g;
        if (c.b != o.c.b) return c.b < o.c.b;
        return c.a < o.c.a;
    }
};

class Game : public BehaviourT<Game> {
public:
    static inline Game* Instance = nullptr;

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
    float paintTimer = 0.15f;
    Vec3 lastMousePos;

    Pixel* PixelAt(int x, int y) const;
    int ColorNumber(Color c) const;  // 0 when the colour is not on the board

    void GenPixels();
    void CreatePixelMap();
    void CreateColorSwatches();
    void SelectColorSwatch(ColorSwatch* swatch);
    bool CheckIfSelectedComplete() const;
    void checkSwatches();
    Task LerpToChild(Ref<ScrollRect> scroller, ObjRef target);
    // Empties the board (leaving a level): cells and entries destroyed, counters reset.
    void ClearBoard();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void RemapRefs(const CloneMap& map) override;

private:
    void HandleInput();
    void RightNumberFill(Pixel* c);
    void OtherNumberAction(Pixel* c);
    std::map<ColorKey, int> colorIndex_;
};

}  // namespace tv
