#include "layout/menu/AllLevelsGrid.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/GameObject.h"
#include "layout/menu/LevelButtonTemplate.h"
#include "layout/menu/TileGrid.h"
#include "library/CheckProgress.h"
#include "library/LevelButtonView.h"
#include "library/OpenLevel.h"
#include "library/ShippedLevels.h"
#include "library/TileShelf.h"
#include "platform/Log.h"

namespace tv {

GameObject* AllLevelsGrid::Build(GameObject* parent, GameObject* buttonTemplate) {
    GameObject* grid = TileGrid::Build(parent, "LevelButtonContainer");
    const std::vector<ShippedLevel> levels = ShippedLevels::Read(Assets::Root());
    grid->ReserveChildren(levels.size());
    // A large library's buttons start on the shelf, their pictures read when they are shown.
    if (levels.size() > std::size_t(TileShelf::wholeListLimit)) {
        GameObject* shelved = LevelButtonTemplate::BuildShelved(buttonTemplate);
        // One listing of the folder says which pictures are there; where it cannot be listed
        // (a phone's package, whose reads are cheap) each is looked for.
        const std::optional<std::vector<std::string>> listed =
            AssetFiles::FilesIn(AssetFiles::Join(Assets::Root(), "levels"));
        std::unordered_set<std::string> present;
        if (listed) present.insert(listed->begin(), listed->end());
        for (const ShippedLevel& level : levels) {
            const std::string file = level.name + ".png";
            const std::string path = AssetFiles::Join(Assets::Root(), "levels/" + file);
            if (listed ? !present.contains(file) : !AssetFiles::Exists(path)) {
                Log::Warning("Level " + level.name + " has no picture");
                continue;
            }
            OpenLevel* button =
                LevelButtonTemplate::StampShelved(shelved, grid, level.name, level.title, path);
            button->Category = level.theme;
            button->startAnim = level.startAnim;
        }
        grid->AddComponent<CheckProgress>();
        return grid;
    }
    for (const ShippedLevel& level : levels) {
        Result<PixelBuffer> pixels =
            PictureFile::Load(AssetFiles::Join(Assets::Root(), "levels/" + level.name + ".png"));
        if (!pixels) {
            Log::Warning("Level " + level.name + " has no picture: " + pixels.error());
            continue;
        }
        OpenLevel* button =
            LevelButtonTemplate::Stamp(buttonTemplate, grid, level.name, level.title);
        button->tex = Bitmap(pixels->width, pixels->height, std::move(pixels->rgba));
        button->Category = level.theme;
        button->startAnim = level.startAnim;
        LevelButtonView::SetPicture(button->gameObject(),
                                    LevelButtonView::OwnPicture(level.name, button->tex));
    }
    // Last, so that it finds the whole list when the menu is created.
    grid->AddComponent<CheckProgress>();
    return grid;
}

}  // namespace tv
