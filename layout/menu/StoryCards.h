#pragma once
// The stories page: one card per story of the build's story list (ShippedStories), in list
// order. A card is the story entry (named after the story, carrying StoryLevelManager) with:
//   Card/Header          the story's title, how many parts it has, and at the right either
//                        PercentageIco (a pill with PercentageText and "%") or CompletedIco
//                        (a green pill with a check); the gauge PercentageFiller under them
//   Card/StoriesButtons  the part buttons in part order, three to a row: clones of the level
//                        button template named "Part1", "Part2", ... (the entry renames them
//                        <story>Part<N> when it is created), each with the part's picture as
//                        its `tex`, sampled nearest, and no category
// A story whose pictures are all missing is left out; without any story the page shows a card
// that says stories are on their way.
namespace tv {

class GameObject;

class StoryCards {
public:
    static void Build(GameObject* page, GameObject* buttonTemplate);
};

}  // namespace tv
