#include "board/ColorSwatch.h"

#include <string>

#include "board/Game.h"
#include "board/PlayState.h"
#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// A child that is not found leaves its reference as it was, which is why later uses test each part
// for null.
void ColorSwatch::FindParts() {
    GameObject* o = gameObject();
    if (GameObject* p = o->FindChild("Txt")) Text = p->GetComponent<tv::Text>();
    if (GameObject* p = o->FindChild("Background")) Background = p->GetComponent<Image>();
    if (GameObject* p = o->FindChild("Border")) Border = p->GetComponent<Image>();
}

void ColorSwatch::Awake() {
    FindParts();
}

void ColorSwatch::Start() {
    FindParts();
    Game* game = Game::Instance;
    if (!game) return;
    // Every new entry asks for the first unfinished one; once it is selected, asking again
    // would only repeat the same highlight and the same scroll.
    ColorSwatch* first = game->FirstUnfinishedSwatch();
    if (first && game->SelectedColorSwatch.Get() == first && first->Selected) return;
    // With every entry finished, first is null and this clears the selection.
    game->SelectColorSwatch(first);
}

// The id is also the key under which Game keeps this entry's cells in PixelGroups.
void ColorSwatch::SetData(int id, Color color) {
    id_ = id;
    if (tv::Text* t = Text.Get()) t->text = std::to_string(id);
    if (Image* bg = Background.Get()) bg->color = color;
    if (Image* f = Filler.Get()) f->color = color;
    if (GameObject* frame = newBorder.Get())
        if (auto* img = frame->GetComponent<Image>()) img->color = kHighlightFrame;
}

// A finished entry ignores both selecting and deselecting, so its border stays white.
void ColorSwatch::SetSelected(bool selected) {
    if (Completed) return;
    Selected = selected;
    if (Image* b = Border.Get()) {
        Image* bg = Background.Get();
        b->color = selected && bg ? bg->color : Color::White();
    }
    SetShown(newBorder.Get(), selected);
}

void ColorSwatch::SelectColorToPaint() {
    if (Completed) return;
    Game::Call(&Game::SelectColorSwatch, this);
    SoundFX::Click();
}

// With 3 of 12 pixels coloured the indicator shows 0.25. A count of zero shows it full and, since
// 0 >= 0, completes the entry at once.
void ColorSwatch::addFillAmount() {
    if (Image* f = Filler.Get())
        f->fillAmount = PixelsCount > 0 ? float(ColoredPixels) / float(PixelsCount) : 1;
    if (ColoredPixels >= PixelsCount) SetCompleted();
}

void ColorSwatch::SetCompleted() {
    if (Image* b = Border.Get()) b->color = Color::White();
    // A finished entry is selected no more: its highlight goes now, since SetSelected leaves
    // finished entries alone and the selection moves on below.
    Selected = false;
    SetShown(newBorder.Get(), false);
    Completed = true;
    if (tv::Text* t = Text.Get()) t->text.clear();
    if (Image* f = Filler.Get()) SetShown(f->gameObject()->Parent(), false);
    if (Image* done = imgDone.Get()) SetShown(done->gameObject(), true);

    PlayState* play = PlayState::Current();
    const std::string level = PlayState::Level();
    if (!LevelKeys::IsCompleted(level)) SoundFX::Play(&SoundFX::playColorSwatchComplete);

    Game* game = Game::Instance;
    ColorSwatch* next = game ? game->FirstUnfinishedSwatch() : nullptr;
    if (next) game->SelectColorSwatch(next);
    // No unfinished entry left: the selection stays and the level is complete.
    else if (play && play->onLevelComplete)
        play->onLevelComplete();
}

void ColorSwatch::ResetSwatch() {
    if (Image* done = imgDone.Get()) SetShown(done->gameObject(), false);
    Completed = false;
    if (tv::Text* t = Text.Get()) t->text = std::to_string(id_);
    // Back to the unselected look; the selection below rings the one entry selected. (In its
    // own colour every entry would look selected.)
    Selected = false;
    if (Image* b = Border.Get()) b->color = Color::White();
    SetShown(newBorder.Get(), false);
    if (GameObject* frame = newBorder.Get())
        if (auto* img = frame->GetComponent<Image>()) img->color = kHighlightFrame;
    ColoredPixels = 0;
    if (Image* f = Filler.Get()) {
        f->fillAmount = 0;
        SetShown(f->gameObject()->Parent(), true);
    }
    if (Game* game = Game::Instance) game->SelectColorSwatch(game->FirstUnfinishedSwatch());
}

}  // namespace tv
