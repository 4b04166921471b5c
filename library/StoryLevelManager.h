#pragma once
// A story entry in the menu: the story's part buttons (each a level button named
// <story><part>, such as StoryAppleTreePart1), the story's percentage and its two marks.
//
// RefreshThumbnail rebuilds the entry from the data directory and the store: each part shows
// its capture <part>.png at 351 x 351 (in colour once started or completed, in gray before),
// or keeps its laid-out picture in gray while it has none; the story's percentage is the mean
// of its parts' percentages; the completed mark shows instead of the percentage mark once
// every part is completed. A part's picture is its first child, as on every level button; a
// part that is a level button also shows its gauge while under way and its mark once done.
//
// The entry renames its parts when it is created and refreshes itself on its first frame;
// the capture refreshes every entry, shown or hidden, through RefreshAll.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Image;
class Text;

class StoryLevelManager : public BehaviourT<StoryLevelManager> {
public:
    static constexpr float kPartSide = 351;

    ObjRef StoriesButtons;               // the part buttons, in part order
    std::vector<float> fillPercentages;  // the parts' percentages, rebuilt by every refresh
    Ref<Text> PercentageText;            // the story's percentage, a whole number
    Ref<Image> PercentageFiller;         // filled with the percentage / 100
    ObjRef PercentageIco, CompletedIco;  // while some part is unfinished / once all are done

    StoryLevelManager();
    StoryLevelManager(const StoryLevelManager& other);
    ~StoryLevelManager() override;

    void RefreshThumbnail();
    // The mean of the parts' percentages at the last refresh; 0 for a story without parts.
    float Percentage() const { return percentage_; }
    // Every story entry that exists, shown or hidden.
    static void RefreshAll();
    // The part button whose level name is `level`, in any story entry, or null.
    static GameObject* FindPart(const std::string& level);

    void Awake() override;
    void Start() override;

private:
    // Shows one part; false while the part is not completed.
    bool RefreshPart(GameObject* part);
    // The part's gauge and completion mark, where its button has them (a level button's
    // "Percentage" and "CompleteIco").
    static void ShowProgress(GameObject* part);
    float percentage_ = 0;
};

}  // namespace tv
