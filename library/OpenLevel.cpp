#include "library/OpenLevel.h"

#include <random>

#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "library/CategoryManager.h"
#include "library/CategoryPages.h"
#include "library/CategoryPanel.h"
#include "library/LevelButtonView.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"
#include "library/ServerLevelButtons.h"
#include "online/FirebaseLevels.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

using View = LevelButtonView;

constexpr const char* kBreath = "Breath";
constexpr float kBreathAlpha = 0.55f;
constexpr float kBreathSeconds = 0.6f;

// Uniform over whole milliseconds, so both ends of the range can come up.
float WaitSeconds() {
    // One generator, seeded once, serves all buttons, so buttons shown together draw different
    // waits. A draw of 1750 gives 1.75 seconds.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> ms(int(OpenLevel::kWaitShortest * 1000),
                                          int(OpenLevel::kWaitLongest * 1000));
    return float(ms(random)) / 1000.0f;
}

}  // namespace

const Bitmap& OpenLevel::Picture() {
    if (tex.Empty() && !picturePath.empty() && LevelKind(gameObject()->Name()).IsDownloaded()) {
        // A downloaded picture was checked only from its header: one that turns out broken
        // now is removed (so the next start downloads it again) and its level leaves the menu.
        Result<Bitmap> picture = FirebaseLevels::DecodeLevelPicture(gameObject()->Name());
        if (picture)
            tex = std::move(picture.value());
        else
            ServerLevelButtons::Withdraw(gameObject()->Name(), picture.error());
        if (!picture) picturePath.clear();  // asked once: the file is gone or unusable
    } else if (tex.Empty() && !picturePath.empty()) {
        Result<PixelBuffer> pixels = PictureFile::Load(picturePath);
        if (pixels)
            tex = Bitmap(pixels->width, pixels->height, std::move(pixels->rgba));
        else
            Log::Warning("Level " + gameObject()->Name() + " has no picture: " + pixels.error());
    }
    return tex;
}

// --- registering with a category

void OpenLevel::Start() {
    if (!Category.empty()) InitData();
}

void OpenLevel::InitData() {
    // Categories come with the catalogue: without it no level registers.
    CategoryPages* categories = CategoryPages::Current();
    const MenuTabs* tabs = MenuTabs::Current();
    if (!FirebaseLevels::Instance || !categories || !tabs) return;
    if (!categories->Knows(Category)) {
        categories->Names.push_back(Category);
        MakeCategory(*categories, tabs->MainMenu.Get());
    }
    CategoryPanel* page = CategoryPanel::Find(tabs->MainMenu.Get(), Category);
    GameObject* list = page ? page->Container.Get() : nullptr;
    const std::string& name = gameObject()->Name();
    // A copy already on the page (this button itself, when it is that copy) has been counted.
    if (!list || list->FindChild(name)) return;
    View::CloneInto(gameObject(), list);

    GameObject* tiles = categories->CategoriesContainer.Get();
    GameObject* tile = tiles ? tiles->FindChild(CategoryPanel::ObjectName(Category)) : nullptr;
    if (auto* counts = tile ? tile->GetComponent<CategoryManager>() : nullptr) {
        ++counts->TotalImages;
        if (LevelKeys::IsCompleted(name)) ++counts->CompleteImages;
        categories->UpdateCounterText();
    }
}

void OpenLevel::MakeCategory(const CategoryPages& categories, GameObject* menu) {
    World& world = gameObject()->GetWorld();
    GameObject* tileTemplate = categories.CategoryButtonPrefab.Get();
    GameObject* tiles = categories.CategoriesContainer.Get();
    if (tileTemplate && tiles) {
        GameObject* tile = world.Instantiate(tileTemplate, tiles);
        tile->SetLocalScale({1, 1, 1});
        tile->SetName(CategoryPanel::ObjectName(Category));
        if (auto* manager = tile->GetComponent<CategoryManager>()) {
            // Categories can be downloaded text: shown as written, never read for tags.
            if (Text* label = manager->CateroryName.Get()) {
                label->text = Category;
                label->richText = false;
            }
            // The first level registered gives the category its picture, in colour.
            if (Image* picture = manager->CategoryImage.Get())
                if (const Sprite* own = View::OwnPicture(gameObject()->Name(), Picture()))
                    picture->sprite = *own;
        }
    }
    GameObject* pageTemplate = categories.CategoryPanel.Get();
    if (!pageTemplate || !menu) return;
    GameObject* page = world.Instantiate(pageTemplate, menu);
    page->SetLocalScale({1, 1, 1});
    if (auto* panel = page->GetComponent<CategoryPanel>())
        if (Text* title = panel->Title.Get()) {
            title->text = Category;
            title->richText = false;
        }
    if (auto* rt = page->GetComponent<RectTransform>()) Ui::Stretch(rt);
    page->SetName(CategoryPanel::ObjectName(Category));
}

// --- showing and hiding

void OpenLevel::OnEnable() {
    // Without startAnim, a button that has a waiting part is put back to its picture. One that has
    // none is left untouched, so the state of its "Image" is kept.
    if (startAnim)
        StartCoroutine(showProgressAnim());
    else if (gameObject()->FindChild(View::kWaitingImage))
        ShowWaiting(false);
}

void OpenLevel::OnDisable() {
    // The sequence stops with the button; the picture must not stay covered.
    if (!startAnim) return;
    ShowWaiting(false);
    // Cleared here and not at the end of the sequence, so the next OnEnable takes the plain branch
    // even if the wait was cut short.
    startAnim = false;
}

Task OpenLevel::showProgressAnim() {
    ShowWaiting(true);
    co_await WaitRealtime(WaitSeconds());
    ShowWaiting(false);
}

void OpenLevel::ShowWaiting(bool waiting) {
    View::ShowPart(gameObject(), View::kImage, !waiting);
    View::ShowPart(gameObject(), View::kWaitingImage, waiting);
    GameObject* stand = gameObject()->FindChild(View::kWaitingImage);
    if (!stand) return;
    // A slow breath in real time says the picture is on its way.
    if (waiting) {
        TweenSpec breath = Tweens::FadeTo(1, kBreathAlpha, kBreathSeconds, Ease::InOutQuad);
        // Repeats until removed, fading from 1 to 0.55 in 0.6 seconds and then back.
        breath.loops = -1;
        breath.pingPong = true;
        breath.unscaledTime = true;
        Tweens::Play(stand, kBreath, breath);
    } else if (Tweens::Remove(stand, kBreath)) {
        // The breath can stop at any point of its fade, so full opacity is restored for the next
        // time the part is shown.
        if (auto* group = stand->GetComponent<CanvasGroup>()) group->alpha = 1;
    }
}

// --- the stored state

void OpenLevel::UpdateMe(const std::string& levelName) {
    if (LevelKeys::IsInProgress(levelName) && LevelKeys::IsCompleted(levelName))
        ShowCompleted(levelName);
    else if (LevelKeys::IsInProgress(levelName))
        ShowInProgress(levelName);
    else
        ShowNotStarted(levelName);
    if (CategoryPages* categories = CategoryPages::Current()) categories->UpdateCounterText();
}

void OpenLevel::ShowCompleted(const std::string& levelName) {
    GameObject* self = gameObject();
    View::SetPicture(self, View::OwnPicture(levelName, tex));
    View::ShowPart(self, View::kCompleteIco, true);
    View::ShowPart(self, View::kPercentage, false);
    View::SizePicture(self, kPictureSide);
    View::RemoveGrayscale(self);
}

void OpenLevel::ShowInProgress(const std::string& levelName) {
    GameObject* self = gameObject();
    if (LevelKind(levelName).IsDownloaded()) {
        if (const Sprite* thumb =
                View::DataPicture(LevelKeys::ThumbnailFile(levelName), View::BoardOf(self))) {
            View::SetPicture(self, thumb);
            View::SizePicture(self, kThumbnailSide);
            View::RemoveGrayscale(self);
        } else if (!View::IsGray(self)) {
            View::AddGrayscale(self);
            View::SizePicture(self, kPictureSide);
        }
    } else if (const Sprite* thumb =
                   View::DataPicture(LevelKeys::ThumbnailFile(levelName), View::BoardOf(self))) {
        View::SetPicture(self, thumb);
        View::RemoveGrayscale(self);
    }
    // A level completed once and then restarted is in progress again: its old mark goes.
    View::ShowPart(self, View::kCompleteIco, false);
    View::ShowPart(self, View::kPercentage, true);
    View::SetPercentage(self, Prefs::GetFloat(LevelKeys::FillPercentage(levelName)));
}

void OpenLevel::ShowNotStarted(const std::string& levelName) {
    GameObject* self = gameObject();
    // A restarted level reads as never started: its own picture, without the gauge or the
    // mark it may still show from before the restart.
    View::ShowPart(self, View::kCompleteIco, false);
    View::ShowPart(self, View::kPercentage, false);
    View::SetPicture(self, View::OwnPicture(levelName, tex));
    // Gray also tells that the size was set along with it, so a second call neither adds the
    // effect again nor resizes.
    if (View::IsGray(self)) return;
    View::AddGrayscale(self);
    View::SizePicture(self, kPictureSide);
}

// --- a tap

void OpenLevel::StartLevel() {
    LevelFlow* flow = LevelFlow::Current();
    if (!flow || flow->Opening()) return;
    GameObject* image = gameObject()->FindChild(View::kImage);
    const bool ready =
        LevelKind(gameObject()->Name()).IsStoryPart() || (image && image->ActiveInHierarchy());
    if (!ready) return;  // the waiting animation still runs
    if (CategoryPages* categories = CategoryPages::Current()) categories->tmpCatName = Category;
    // Picture(), not tex: a rule may have shown the level's picture while the button was on
    // the shelf, and then the parts came back without the picture being read.
    flow->selectTexture(Picture());
}

}  // namespace tv
