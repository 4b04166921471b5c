#include "library/StoryLevelManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/FillPercentage.h"
#include "common/LevelKeys.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/ThumbnailButtons.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"

namespace tv {

namespace {

// Every entry alive, hidden ones included: those never run a hook the capture could wait for.
std::vector<StoryLevelManager*>& Entries() {
    static std::vector<StoryLevelManager*> entries;
    return entries;
}

void SetGray(GameObject* part, bool gray) {
    GameObject* pic = part->GetChild(0);
    if (!pic) return;
    Grayscale* effect = pic->GetComponent<Grayscale>();
    if (gray && !effect) pic->AddComponent<Grayscale>();
    if (!gray && effect) pic->RemoveComponent(effect);
}

}  // namespace

StoryLevelManager::StoryLevelManager() {
    Entries().push_back(this);
}

StoryLevelManager::StoryLevelManager(const StoryLevelManager& other)
    : BehaviourT<StoryLevelManager>(other),
      StoriesButtons(other.StoriesButtons),
      fillPercentages(other.fillPercentages),
      PercentageText(other.PercentageText),
      PercentageFiller(other.PercentageFiller),
      PercentageIco(other.PercentageIco),
      CompletedIco(other.CompletedIco),
      percentage_(other.percentage_) {
    Entries().push_back(this);
}

StoryLevelManager::~StoryLevelManager() {
    std::erase(Entries(), this);
}

void StoryLevelManager::RefreshAll() {
    // A refresh creates no entry, but a copy keeps the loop safe if one ever did.
    const std::vector<StoryLevelManager*> entries = Entries();
    for (StoryLevelManager* entry : entries)
        if (entry->gameObject() && !entry->gameObject()->IsDestroyed()) entry->RefreshThumbnail();
}

GameObject* StoryLevelManager::FindPart(const std::string& level) {
    for (StoryLevelManager* entry : Entries()) {
        GameObject* parts = entry->StoriesButtons.Get();
        GameObject* part = parts ? parts->FindChild(level) : nullptr;
        if (part && !part->IsDestroyed()) return part;
    }
    return nullptr;
}

void StoryLevelManager::Awake() {
    // A part's level name is the story's name and the part's joined ("StoryAppleTree" and
    // "Part1"), which is how the level flow knows a story part.
    GameObject* parts = StoriesButtons.Get();
    if (!parts) return;
    const std::string& story = gameObject()->Name();
    for (GameObject* part : parts->Children())
        if (!part->Name().starts_with(story)) part->SetName(story + part->Name());
}

void StoryLevelManager::Start() {
    RefreshThumbnail();
}

void StoryLevelManager::RefreshThumbnail() {
    fillPercentages.clear();
    bool allCompleted = true;
    if (GameObject* parts = StoriesButtons.Get())
        for (GameObject* part : parts->Children()) {
            allCompleted &= RefreshPart(part);
            fillPercentages.push_back(FillPercentage::Of(part->Name()));
        }
    const float sum = std::accumulate(fillPercentages.begin(), fillPercentages.end(), 0.0f);
    // The mean; a story laid out without parts shows 0 instead of dividing by nothing.
    percentage_ = fillPercentages.empty() ? 0 : sum / (float(fillPercentages.size()) * 100) * 100;
    if (Text* label = PercentageText.Get())
        label->text = std::to_string(std::lround(double(percentage_)));
    if (Image* gauge = PercentageFiller.Get()) gauge->fillAmount = percentage_ / 100;
    SetShown(PercentageIco, !allCompleted);
    SetShown(CompletedIco, allCompleted);
}

bool StoryLevelManager::RefreshPart(GameObject* part) {
    const std::string& name = part->Name();
    ShowProgress(part);
    const std::string path = DataDir::Path(LevelKeys::ThumbnailFile(name));
    Result<Bitmap> picture = Status::Fail("no thumbnail");
    if (!path.empty() && DataDir::FileExists(path)) picture = ThumbnailImage::Load(path);
    if (!picture) {
        SetGray(part, true);
        return false;
    }
    ThumbnailButtons::SetPicture(
        part, *ThumbnailImage::MakeSprite(LevelKeys::ThumbnailFile(name), *picture), false);
    ThumbnailButtons::SizePicture(part, kPartSide);
    if (LevelKeys::IsCompleted(name)) {
        SetGray(part, false);
        return true;
    }
    SetGray(part, !LevelKeys::IsInProgress(name));
    return false;
}

void StoryLevelManager::ShowProgress(GameObject* part) {
    // As on a library tile: the gauge while the part is under way, the mark once it is done.
    using View = LevelButtonView;
    const std::string& name = part->Name();
    const bool completed = LevelKeys::IsCompleted(name);
    const float percent = FillPercentage::Of(name);
    View::ShowPart(part, View::kCompleteIco, completed);
    View::ShowPart(part, View::kPercentage,
                   !completed && LevelKeys::IsInProgress(name) && percent > 0);
    View::SetPercentage(part, percent);
}

}  // namespace tv
