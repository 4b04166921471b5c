// ServerLevelButtons: the level buttons of a downloaded level. The all-levels button shows the
// level's state as every level button does; a level in progress also gets its My Work copy, a
// completed one its copy in My Work's completed list, and a level never started is marked new
// and heads the new-levels list.
#include "library/ServerLevelButtons.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "library/CategoryManager.h"
#include "library/CategoryPages.h"
#include "library/CategoryPanel.h"
#include "library/LevelButtonView.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/TileLook.h"
#include "library/TileShelf.h"
#include "online/FirebaseLevels.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

using View = LevelButtonView;

// Downloads that finished since the list was last laid out.
bool layoutPending = false;
// The buttons of the batch under way start shelved.
bool shelveBatch = false;
// The names in the all-levels list while a batch runs: asking the list for each of thousands
// of buttons would grow with the square of the catalogue.
std::unordered_set<std::string> batchNames;
// The batch's never-started levels, whose new-levels copies are made at its end: each would
// otherwise go to the head of a list of thousands, moving all the others every time.
std::vector<ObjRef> batchNew;
// The template's card without its parts, beside the template: what shelved buttons are copied
// from. It goes with the screen, and the next screen's first shelved button makes it again.
ObjRef shelvedCard;

// The tile's footer shows the entry's title (translated when the table in use has it), or its
// category when it has none, as written: downloaded text is never read for tags.
void ShowTitle(GameObject* button, const LevelsData& entry) {
    View::SetTitle(button, entry.Title.empty() ? entry.Category : Messages::Translate(entry.Title),
                   false);
}

GameObject* ShelvedCard(GameObject* prefab) {
    if (GameObject* card = shelvedCard.Get(); card && card->Parent() == prefab->Parent())
        return card;
    GameObject* card = prefab->GetWorld().Instantiate(prefab, prefab->Parent());
    card->SetName("ShelvedServerLevelButton");
    TileShelf::Shelve(card);  // its record shows what the template's parts show
    shelvedCard = card;
    return card;
}

// A whole button shows the decoded thumbnail; a shelved one names the file, decoded when the
// button comes near the screen.
void ShowInProgress(GameObject* button, GameObject* copy, const std::string& level, bool shelved) {
    const std::string file = LevelKeys::ThumbnailFile(level);
    const Sprite* thumbnail = shelved ? nullptr : View::DataPicture(file, View::BoardOf(button));
    if (shelved ? DataDir::FileExists(DataDir::Path(file)) : thumbnail != nullptr) {
        for (GameObject* b : {button, copy}) {
            if (!b) continue;
            if (shelved)
                View::SetThumbnail(b, file);
            else
                View::SetPicture(b, thumbnail);
            View::RemoveGrayscale(b);
            View::SizePicture(b, OpenLevel::kThumbnailSide);
        }
    } else {
        View::AddGrayscale(button);
        View::SizePicture(button, OpenLevel::kPictureSide);
    }
    View::ShowPart(button, View::kPercentage, true);
    View::SetPercentage(button, Prefs::GetFloat(LevelKeys::FillPercentage(level)));
}

// The all-levels button, whole with its picture, or shelved with the picture's file to read.
GameObject* NewButton(GameObject* prefab, GameObject* list, const LevelsData& entry, Bitmap picture,
                      bool shelved) {
    const std::string& levelName = entry.Level;
    if (!shelved && picture.Empty()) {
        Result<Bitmap> decoded = FirebaseLevels::DecodeLevelPicture(levelName);
        if (!decoded) {
            Log::Info("No button for " + levelName + ": " + decoded.error());
            return nullptr;
        }
        picture = std::move(decoded.value());
    }
    GameObject* button =
        prefab->GetWorld().Instantiate(shelved ? ShelvedCard(prefab) : prefab, list);
    button->SetLocalScale({1, 1, 1});
    button->SetName(levelName);
    button->SetActive(true);
    ShowTitle(button, entry);
    auto* open = button->GetComponent<OpenLevel>();
    if (!open) return button;
    open->Category = entry.Category;
    if (!shelved) {
        open->tex = std::move(picture);
        View::SetPicture(button, View::OwnPicture(levelName, open->tex));
        return button;
    }
    open->picturePath = DataDir::Path(LevelKeys::PictureFile(levelName));
    if (auto* look = button->GetComponent<TileLook>()) {
        look->source = TileLook::Source::Own;
        look->pictureName = levelName;
    }
    return button;
}

}  // namespace

void ServerLevelButtons::Begin(std::size_t levels) {
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* list = tabs ? tabs->LevelButtonContainer.Get() : nullptr;
    shelveBatch = list && list->ChildCount() + levels > std::size_t(TileShelf::wholeListLimit);
    batchNames.clear();
    batchNew.clear();
    if (list)
        for (const GameObject* b : list->Children()) batchNames.insert(b->Name());
}

void ServerLevelButtons::Make(const LevelsData& entry, Bitmap picture, bool layOut) {
    const std::string& levelName = entry.Level;
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* prefab = tabs ? tabs->ServerLevelPrefab.Get() : nullptr;
    GameObject* list = tabs ? tabs->LevelButtonContainer.Get() : nullptr;
    // A download that ends after a reload's read made the button already: one is enough.
    if (!prefab || !list) return;
    if (layOut ? list->FindChild(levelName) != nullptr : !batchNames.insert(levelName).second)
        return;
    const bool shelved =
        layOut ? list->ChildCount() >= std::size_t(TileShelf::wholeListLimit) : shelveBatch;
    GameObject* button = NewButton(prefab, list, entry, std::move(picture), shelved);
    if (!button) return;
    // A shelved button shows its own picture already: setting it again changes nothing.
    const auto* open = button->GetComponent<OpenLevel>();
    const Sprite* own = open && !shelved ? View::OwnPicture(levelName, open->tex) : nullptr;

    if (LevelKeys::IsInProgress(levelName)) {
        GameObject* copy = View::CloneInto(button, tabs->MyWorkContainer_InProgress.Get());
        if (LevelKeys::IsCompleted(levelName)) {
            View::SetPicture(button, own);
            if (GameObject* done = tabs->MyWorkContainer_Completed.Get(); copy && done) {
                copy->SetParent(done);
                copy->SetLocalScale({1, 1, 1});
                View::SizePicture(copy, OpenLevel::kPictureSide);
            }
            View::ShowPart(button, View::kCompleteIco, true);
            View::SizePicture(button, OpenLevel::kPictureSide);
        } else {
            ShowInProgress(button, copy, levelName, shelved);
        }
    } else {
        View::AddGrayscale(button);
        View::SizePicture(button, OpenLevel::kPictureSide);
        View::ShowPart(button, View::kNewTag, true);
        if (!layOut)
            batchNew.push_back(button);
        else if (GameObject* copy = View::CloneInto(button, tabs->NewLevelsContainer.Get())) {
            copy->SetAsFirstSibling();
            View::ShowPart(copy, View::kNewTag, false);
        }
    }
    if (layOut) layoutPending = true;
}

void ServerLevelButtons::LayOutIfPending() {
    if (!layoutPending) return;
    layoutPending = false;
    LayOutTheList();
}

void ServerLevelButtons::LayOutTheList() {
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* list = tabs ? tabs->LevelButtonContainer.Get() : nullptr;
    if (auto* rt = list ? list->GetComponent<RectTransform>() : nullptr)
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void ServerLevelButtons::End() {
    shelveBatch = false;
    batchNames.clear();
    // The newest handled level heads the new-levels list: the batch's copies go in backwards,
    // then what the list held before the batch goes after them, in its order.
    const MenuTabs* tabs = MenuTabs::Current();
    if (GameObject* fresh = tabs ? tabs->NewLevelsContainer.Get() : nullptr;
        fresh && !batchNew.empty()) {
        const std::size_t before = fresh->ChildCount();
        fresh->ReserveChildren(before + batchNew.size());
        for (auto it = batchNew.rbegin(); it != batchNew.rend(); ++it)
            if (GameObject* copy = View::CloneInto(it->Get(), fresh))
                View::ShowPart(copy, View::kNewTag, false);
        for (std::size_t i = 0; i < before; ++i) fresh->GetChild(0)->SetAsLastSibling();
    }
    batchNew.clear();
    LayOutTheList();
}

void ServerLevelButtons::Withdraw(const std::string& levelName, const std::string& reason) {
    const MenuTabs* tabs = MenuTabs::Current();
    if (!tabs) return;
    Log::Info("No button for " + levelName + ": " + reason);
    std::string category;
    auto take = [&](GameObject* list) {
        GameObject* button = list ? list->FindChild(levelName) : nullptr;
        if (!button) return false;
        // Its picture is not asked for again by any copy before they go.
        if (auto* open = button->GetComponent<OpenLevel>()) {
            open->picturePath.clear();
            category = open->Category;
        }
        button->GetWorld().Destroy(button);
        return true;
    };
    for (const ObjRef* list : {&tabs->LevelButtonContainer, &tabs->NewLevelsContainer,
                               &tabs->MyWorkContainer_InProgress, &tabs->MyWorkContainer_Completed})
        take(list->Get());
    CategoryPages* categories = CategoryPages::Current();
    if (category.empty() || !categories) return;
    CategoryPanel* page = CategoryPanel::Find(tabs->MainMenu.Get(), category);
    if (!page || !take(page->Container.Get())) return;
    GameObject* tiles = categories->CategoriesContainer.Get();
    GameObject* tile = tiles ? tiles->FindChild(CategoryPanel::ObjectName(category)) : nullptr;
    if (auto* counts = tile ? tile->GetComponent<CategoryManager>() : nullptr) {
        --counts->TotalImages;
        if (LevelKeys::IsCompleted(levelName)) --counts->CompleteImages;
        categories->UpdateCounterText();
    }
}

}  // namespace tv
