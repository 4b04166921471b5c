/*
 * Runs a two-panel flow in which each step feeds the next: btnPictures fills the list, a tapped
 * row calls Pick, Pick decodes the file into picture_, and the stepping buttons change choice_ and
 * have ShowPreview rebuild preview_ from it. btnPlayPicture hands that same preview_ on as the
 * board, so the player gets exactly the cells last shown. An empty picture_ means that no picture
 * is chosen, and the methods that need one return early on it. choice_ outlives the panels, so the
 * next picture opens with the grid and colours last used.
 */
#include "creation/PicturePicker.h"

#include <algorithm>

#include "common/Messages.h"
#include "common/SoundFX.h"
#include "creation/ColourReducer.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/BoardOpener.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace tv {

namespace {

constexpr const char* kPreviewSprite = "PicturePreview";

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

}  // namespace

// Built once, on the first call: 16, 24, 32 and so on to 128, fifteen sizes. The last is reached
// because 128 - 16 is a multiple of 8.
const std::vector<int>& PicturePicker::GridSteps() {
    static const std::vector<int> steps = [] {
        std::vector<int> s;
        for (int n = PictureImport::kMinGrid; n <= PictureImport::kMaxGrid; n += 8) s.push_back(n);
        return s;
    }();
    return steps;
}

// kAllColours is 0 but stands last, so btnColoursMore goes from 64 to "all" and btnColoursLess
// comes back to 64. The order here is the order of the steps, not of the numbers.
const std::vector<int>& PicturePicker::ColourSteps() {
    static const std::vector<int> steps = {4,  5,  6,  8,  10, 12, 16,
                                           20, 24, 32, 40, 48, 64, PictureImport::kAllColours};
    return steps;
}

void PicturePicker::btnPictures() {
    SoundFX::Click();
    GameObject* list = PictureList.Get();
    GameObject* row = RowTemplate.Get();
    if (!list || !row) return;
    World& world = list->GetWorld();
    // The loop walks its own copy of the children, so destroying them cannot disturb it. Every
    // child goes, so RowTemplate must not be kept under PictureList.
    for (GameObject* old :
         std::vector<GameObject*>(list->Children().begin(), list->Children().end()))
        world.Destroy(old);
    PictureLibrary* library = Services::Current().pictureLibrary;
    const std::vector<PictureLibrary::Entry> pictures =
        library ? library->List() : std::vector<PictureLibrary::Entry>{};
    for (const PictureLibrary::Entry& entry : pictures) {
        GameObject* copy = world.Instantiate(row, list);
        copy->SetName(entry.name);
        copy->SetActive(true);
        if (GameObject* label = copy->FindChild("Label"))
            if (auto* text = label->GetComponent<Text>()) text->text = entry.name;
        // The listener holds its own copies of the path and name, because `pictures` is gone by
        // the time a row is tapped.
        if (auto* button = copy->GetComponent<Button>())
            button->onClick.AddListener([path = entry.path, name = entry.name] {
                PicturePicker::Call(&PicturePicker::Pick, path, name);
            });
    }
    SetShown(NoPicturesText, pictures.empty());
    SetText(WhereText, library ? library->Where() : "");
    SetShown(PicturesPanel, true);
}

void PicturePicker::btnClosePictures() {
    SoundFX::Click();
    btnBackToPictures();
    SetShown(PicturesPanel, false);
}

// The file is decoded into a local first, so a failure leaves the fields and the panels as they
// were.
void PicturePicker::Pick(const std::string& path, const std::string& name) {
    SoundFX::Click();
    Result<Bitmap> picture = PictureImport::ReadPicture(path);
    if (!picture) {
        Log::Warning("Picture not opened: " + picture.error());
        Messages::ShowTranslated(kCannotOpen);
        return;
    }
    path_ = path;
    name_ = name;
    picture_ = std::move(*picture);
    SetText(PictureNameText, name);
    ShowPreview();
    SetShown(PictureChoicePanel, true);
}

void PicturePicker::Step(int& value, const std::vector<int>& steps, int direction) {
    SoundFX::Click();
    auto at = std::find(steps.begin(), steps.end(), value);
    const std::ptrdiff_t index = at == steps.end() ? 0 : at - steps.begin();
    // Clamping makes the ends stop rather than wrap: grid 32 is index 2, so +1 gives index 3,
    // which is 40, while +1 at 128 stays there and returns below without another reduction.
    const std::ptrdiff_t next =
        std::clamp<std::ptrdiff_t>(index + direction, 0, std::ptrdiff_t(steps.size()) - 1);
    if (steps[size_t(next)] == value) return;
    value = steps[size_t(next)];
    ShowPreview();
}

void PicturePicker::ShowPreview() {
    SetText(GridText, std::to_string(choice_.grid));
    SetText(ColoursText, PictureImport::ColoursText(choice_.colours));
    if (picture_.Empty()) return;
    // Each reduction starts from the full picture_, never from the last preview_, so stepping down
    // and up again loses no detail.
    preview_ = PictureImport::Reduce(picture_, choice_);
    SetText(SizeText, std::to_string(preview_.Width()) + " x " + std::to_string(preview_.Height()) +
                          " cells, " + std::to_string(ColourReducer::CountColours(preview_)) +
                          " colors");
    if (Image* image = PreviewImg.Get()) {
        const Sprite* sprite = Assets::SpriteFromImage(kPreviewSprite, preview_.Width(),
                                                       preview_.Height(), preview_.Bytes());
        if (sprite) image->sprite = *sprite;
        // A picture of the same size goes into the same texture, which no field shows.
        Redraw::Mark();
    }
}

void PicturePicker::btnBackToPictures() {
    SetShown(PictureChoicePanel, false);
    picture_ = Bitmap();
    preview_ = Bitmap();
}

void PicturePicker::btnPlayPicture() {
    SoundFX::Click();
    if (picture_.Empty()) return;
    // The board is built before btnBackToPictures empties both bitmaps: the name needs the pixels
    // of picture_, and the cells come from preview_.
    BoardPicture board{PictureImport::LevelName(path_, picture_, choice_), preview_};
    btnBackToPictures();
    SetShown(PicturesPanel, false);
    BoardOpener::Call(&BoardOpener::Open, std::move(board));
}

bool PicturePicker::CloseTopPanel() {
    if (IsShown(PictureChoicePanel)) {
        btnBackToPictures();
        return true;
    }
    if (IsShown(PicturesPanel)) {
        SetShown(PicturesPanel, false);
        return true;
    }
    return false;
}

}  // namespace tv
