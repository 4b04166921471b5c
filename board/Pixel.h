#pragma once
// One cell of the board: one non-transparent pixel of the level picture. Shows its number on
// a gray face until filled, then its own colour. Its filled state lives in the preference
// store under PlayerPrefID (5 = filled).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class SpriteRenderer;
class TextMesh;
class ColorSwatch;
class AudioSource;

class Pixel : public BehaviourT<Pixel> {
public:
    // --- fields
    int ID() const { return id_; }
    Color PixelColor;
    std::string PlayerPrefID;
    Ref<ColorSwatch> myColorSwatch;
    Ref<SpriteRenderer> Background;  // part "Background": the face
    Ref<SpriteRenderer> Border;      // part "Border": the outline over the face
    Ref<TextMesh> Text;              // part "Text": the number

    // --- operations
    void SetData(Color color, int colorID);
    void Fill();
    void FillWrong();
    void SetSelected(bool selected);
    void ShowFX();
    void fillGray();
    void checkFilledPixelsCount();
    bool IsFilledIn() const;
    // The per-frame step (text and border alpha from the camera's TextOpacity, the F key).
    // The board runs it for all cells in one loop; see Game.
    void FrameStep(float textOpacity, bool fillKeyDown);

    static Color GrayLook(Color c);
    static float Gray(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

    void Awake() override;
    void Start() override;
    void RemapRefs(const CloneMap& map) override;

private:
    void FindParts();
    int id_ = 0;
    float appliedOpacity_ = -1;  // last TextOpacity the frame step applied
};

}  // namespace tv
