#pragma once
// One palette entry: a number on its colour, a fill indicator and a done mark. Child k of the
// palette strip's content is the entry for number k+1.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Image;
class Text;

class ColorSwatch : public BehaviourT<ColorSwatch> {
public:
    int ID() const { return id_; }
    bool Completed = false;
    bool Selected = false;
    Ref<tv::Text> Text;     // part "Txt"
    Ref<Image> Background;  // part "Background"
    Ref<Image> Border;      // part "Border"
    ObjRef newBorder;       // outer highlight frame (has an Image)
    Ref<Image> Filler;      // fill indicator; its parent is the indicator's container
    Ref<Image> imgDone;     // done mark
    int PixelsCount = 0;
    int ColoredPixels = 0;

    static constexpr Color kHighlightFrame{188 / 255.0f, 188 / 255.0f, 188 / 255.0f, 0.2f};

    void SetData(int id, Color color);
    void SelectColorToPaint();  // the entry's button
    void SetSelected(bool selected);
    void addFillAmount();
    void SetCompleted();
    void ResetSwatch();

    void Awake() override;
    void Start() override;

private:
    void FindParts();
    int id_ = 0;
};

}  // namespace tv
