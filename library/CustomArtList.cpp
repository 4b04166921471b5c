/*
 * Fills the completed list with tiles for the player's saved drawings. Listed picks the numbers
 * worth showing from stored state and files, AppendTo decodes their pictures in one batch and
 * clones a tile for each, and Title turns the stored name into the label.
 */
#include "library/CustomArtList.h"

#include <string>

#include "common/LevelKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/MenuTabs.h"
#include "platform/DataDir.h"
#include "platform/Prefs.h"

namespace tv {

std::vector<int> CustomArtList::Listed() {
    std::vector<int> out;
    const int count = Prefs::GetInt(LevelKeys::kCustomID, 0);
    // Numbers below the stored counter may have gaps, so each one is checked for both its
    // completed mark and its file. The result is in ascending order.
    for (int n = 0; n < count; ++n) {
        const std::string name = LevelKeys::CustomArtName(n);
        if (LevelKeys::IsCompleted(name) &&
            DataDir::FileExists(DataDir::Path(LevelKeys::CustomArtFile(name))))
            out.push_back(n);
    }
    return out;
}

std::string CustomArtList::Title(std::string_view name) {
    constexpr std::string_view prefix = "CustomArt_";
    // At most nine digits are accepted, which keeps the number within a 32-bit long even after
    // adding one.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix ||
        name.size() - prefix.size() > 9)
        return "My drawing";
    long number = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return "My drawing";
        number = number * 10 + (c - '0');
    }
    // Stored numbers start at 0 and titles at 1: "CustomArt_0" reads "Drawing 1".
    return "Drawing " + std::to_string(number + 1);
}

int CustomArtList::AppendTo(GameObject* completed) {
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* tpl = tabs ? tabs->CustomButtonPrefab.Get() : nullptr;
    if (!completed || !tpl) return 0;
    const std::vector<int> numbers = Listed();
    std::vector<std::string> files;
    // One file per number, in the same order, because the loop below pairs pictures[i] with
    // numbers[i].
    for (int n : numbers) files.push_back(LevelKeys::CustomArtFile(LevelKeys::CustomArtName(n)));
    // Decoded together, like the thumbnails of the levels in progress.
    const std::vector<const Sprite*> pictures = LevelButtonView::DataPictures(files);
    int made = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!pictures[i]) continue;  // unreadable: not listed, like a missing file
        GameObject* tile = completed->GetWorld().Instantiate(tpl, completed);
        tile->SetActive(true);
        tile->SetLocalScale({1, 1, 1});
        tile->SetName(LevelKeys::CustomArtName(numbers[i]));
        if (GameObject* picture = tile->GetChild(0))
            if (auto* image = picture->GetComponent<Image>()) image->sprite = *pictures[i];
        if (GameObject* title = tile->FindChild("Title"))
            if (auto* text = title->GetComponent<Text>()) text->text = Title(tile->Name());
        ++made;
    }
    // Counts the tiles made, which is fewer than the listed numbers when a picture could not be
    // decoded.
    return made;
}

}  // namespace tv
