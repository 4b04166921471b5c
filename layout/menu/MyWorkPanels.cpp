/*
 * Builds the My Work screen as one panel: a two-way switch at the top and, in the space below it,
 * two scrolling lists and a message for when there is nothing to list. A tap on either half of the
 * switch goes to a GameManager handler, while the markers, lists, tile containers and message are
 * handed over through the manager's fields. Markers, lists, message and the panel itself are left
 * inactive here, so nothing shows until they are switched on through those references.
 */
#include "layout/menu/MyWorkPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "layout/menu/MenuStyle.h"
#include "layout/menu/PlaceholderCard.h"
#include "layout/menu/TileGrid.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kSwitchWidth = 760;
constexpr float kSwitchHeight = 104;

// Adds one half of the switch and returns its marker rather than the tab, since the marker is what
// the caller keeps to show which half is chosen. The marker is made before the label so that the
// text is drawn over the white card.
GameObject* SubTab(GameObject* row, const char* name, const char* label,
                   void (GameManager::*handler)()) {
    GameObject* t = Ui::Object(row, name)->gameObject();
    // The clear image gives the button a surface to be tapped across the whole cell; the marker
    // opts out of raycasts so it does not take the tap instead.
    t->AddComponent<Image>()->color = Color::Clear();
    // The inset of 6 leaves the marker 104 - 12 = 92 high, so the radius of 104 / 2 - 8 = 44 makes
    // its ends almost fully round.
    RoundedPanel* marker = Ui::Card(t, "Marker", {100, 100}, Theme::Card, kSwitchHeight / 2 - 8);
    Ui::Stretch(Ui::Rt(marker->gameObject()), {6, 6, 6, 6});
    marker->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    Text* text = Ui::Label(t, "Label", label, Theme::CaptionSize, Theme::Ink);
    text->bold = true;
    text->wrap = false;
    Ui::Stretch(Ui::Rt(text->gameObject()));
    t->AddComponent<Button>()->onClick.AddListener([handler] { GameManager::Call(handler); });
    return marker->gameObject();
}

// A segmented switch: a soft track with the chosen half lifted out as a white card.
void BuildSwitch(GameObject* panel, GameManager& manager) {
    RoundedPanel* track = Ui::Card(panel, "MyWorkTabs", {kSwitchWidth, kSwitchHeight},
                                   Theme::Track.WithAlpha(0.6f), kSwitchHeight / 2);
    track->shadowAlpha = 0;
    // Centres the track between the header and the lists: the middle is (150 + 300) / 2 = 225, so
    // the top edge is pinned at 225 - 52 = 173 and the bottom edge falls at 277.
    const float middle = (MenuStyle::HeaderHeight + MenuStyle::MyWorkListsTop) / 2;
    Ui::Pin(Ui::Rt(track->gameObject()), TextAnchor::UpperCenter, {0, -middle + kSwitchHeight / 2},
            {kSwitchWidth, kSwitchHeight});
    auto* row = track->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    manager.ImgActive_InProgress =
        SubTab(track->gameObject(), "InProgressTab", "In progress", &GameManager::btnMyWork);
    manager.ImgActive_completed =
        SubTab(track->gameObject(), "CompletedTab", "Completed", &GameManager::btnMyWork_Completed);
}

// Hands back two objects: the scroll view, to be shown or hidden as a whole, is the result, and
// the tile container inside it goes out through `list`.
GameObject* List(GameObject* panel, const char* name, const char* container, ObjRef& list) {
    Ui::ScrollParts view = Ui::ScrollView(panel, name, false, true);
    Ui::Stretch(Ui::Rt(view.object), {0, 0, MenuStyle::MyWorkListsTop, MenuStyle::BottomBarHeight});
    auto* column = view.content->gameObject()->GetComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 0, 0};
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    list = TileGrid::Build(view.content->gameObject(), container);
    view.object->SetActive(false);
    return view.object;
}

}  // namespace

GameObject* MyWorkPanels::Build(GameObject* menu, GameManager& manager) {
    RectTransform* rt = Ui::Object(menu, "MyWorkPanel");
    Ui::Stretch(rt);
    GameObject* panel = rt->gameObject();
    BuildSwitch(panel, manager);
    manager.MyWorkPanel_InProgress =
        List(panel, "MyWorkPanel_InProgress", "MyWorkContainer_InProgress",
             manager.MyWorkContainer_InProgress);
    manager.MyWorkPanel_Completed =
        List(panel, "MyWorkPanel_Completed", "MyWorkContainer_Completed",
             manager.MyWorkContainer_Completed);

    // Fills the same area as the lists and comes after them, so it is drawn over whichever one is
    // showing.
    RectTransform* empty = Ui::Object(panel, "EmptyMessage");
    Ui::Stretch(empty, {0, 0, MenuStyle::MyWorkListsTop, MenuStyle::BottomBarHeight});
    GameObject* note =
        PlaceholderCard::Build(empty->gameObject(), "Note", "palette", "Nothing here yet",
                               "Pictures you color in the library are kept here.");
    Ui::Pin(Ui::Rt(note), TextAnchor::UpperCenter, {0, -40}, {900, 620});
    empty->gameObject()->SetActive(false);

    manager.MyWorkPanel = panel;
    manager.EmptyMessage = empty->gameObject();
    panel->SetActive(false);
    return panel;
}

}  // namespace tv
