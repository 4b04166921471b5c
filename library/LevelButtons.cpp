// GameManager: the library buttons of the level on the board, brought up to date.
#include "shell/GameManager.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/OpenLevel.h"

namespace tv {

namespace {

GameObject* ButtonIn(const ObjRef& list, const std::string& level) {
    GameObject* l = list.Get();
    return l ? l->FindChild(level) : nullptr;
}

// The button's first child shows its picture at the size of a library tile.
void ShowPicture(GameObject* button, const Sprite* picture, bool colour) {
    GameObject* pic = button->GetChild(0);
    if (!pic) return;
    if (auto* img = pic->GetComponent<Image>(); img && picture) img->sprite = *picture;
    if (auto* rt = pic->GetComponent<RectTransform>())
        rt->sizeDelta = {GameManager::kButtonPictureSide, GameManager::kButtonPictureSide};
    if (colour)
        if (auto* gray = pic->GetComponent<Grayscale>()) pic->RemoveComponent(gray);
}

void ShowPart(GameObject* button, const char* part, bool shown) {
    if (GameObject* p = button->FindChild(part)) p->SetActive(shown);
}

}  // namespace

void GameManager::UpdateLevelButtons(const Sprite* picture) {
    GameObject* all = ButtonIn(LevelButtonContainer, imgName);
    if (all) {
        ShowPicture(all, picture, false);
        ShowPart(all, "CompleteIco", true);
        ShowPart(all, "Percentage", false);
    }
    if (GameObject* fresh = ButtonIn(NewLevelsContainer, imgName)) {
        ShowPicture(fresh, picture, true);
        ShowPart(fresh, "Percentage", false);
        ShowPart(fresh, "CompleteIco", true);
    }
    GameObject* done = MyWorkContainer_Completed.Get();
    if (GameObject* working = ButtonIn(MyWorkContainer_InProgress, imgName)) {
        ShowPicture(working, picture, false);
        if (done) working->SetParent(done);
    } else if (all && done) {
        GameObject* copy = gameObject()->GetWorld().Instantiate(all, done);
        copy->SetLocalScale({1, 1, 1});
        copy->SetName(imgName);
        ShowPart(copy, "Percentage", false);
        ShowPart(copy, "CompleteIco", false);
        ShowPicture(copy, nullptr, true);
    }
    // The category tile counters come with the menu pages; without them this step has
    // nothing to count.
    if (all) ShowPicture(all, picture, true);
}

void GameManager::ShowNotStarted(const std::string& level) {
    GameObject* button = ButtonIn(LevelButtonContainer, level);
    if (!button) return;
    ShowPart(button, "CompleteIco", false);
    ShowPart(button, "Percentage", false);
    GameObject* pic = button->GetChild(0);
    if (!pic) return;
    if (auto* own = button->GetComponent<OpenLevel>(); own && !own->tex.Empty()) {
        const Bitmap& tex = own->tex;
        if (auto* img = pic->GetComponent<Image>())
            if (const Sprite* sprite =
                    Assets::SpriteFromImage("LevelPicture/" + level, tex.Width(), tex.Height(),
                                            tex.Bytes(), Filter::Nearest))
                img->sprite = *sprite;
    }
    if (!pic->GetComponent<Grayscale>()) pic->AddComponent<Grayscale>();
    if (auto* rt = pic->GetComponent<RectTransform>())
        rt->sizeDelta = {OpenLevel::kPictureSide, OpenLevel::kPictureSide};
}

}  // namespace tv
