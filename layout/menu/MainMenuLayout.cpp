#include "layout/menu/MainMenuLayout.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/BottomBar.h"
#include "layout/menu/CategoryPage.h"
#include "layout/menu/CategoryTiles.h"
#include "layout/menu/GridSizePanel.h"
#include "layout/menu/LevelButtonTemplate.h"
#include "layout/menu/MenuStyle.h"
#include "layout/menu/MyWorkPanels.h"
#include "layout/menu/PagedMenu.h"
#include "layout/menu/QuickToggles.h"
#include "layout/menu/TakesPlaceOf.h"
#include "layout/panels/InfoPanel.h"
#include "layout/panels/SideMenuPanel.h"
#include "layout/panels/UpdatePanel.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

void BuildHeader(GameObject* menu, GameManager& manager) {
    RectTransform* header = Ui::Object(menu, "Header");
    Ui::Anchor(header, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, MenuStyle::HeaderHeight});
    GameObject* h = header->gameObject();
    Icon* mark = Ui::Icon(h, "Logo", "palette", 76, Theme::Accent);
    Ui::Pin(Ui::Rt(mark->gameObject()), TextAnchor::MiddleLeft, {48, 0}, {96, 96});
    Text* name =
        Ui::Label(h, "Title", "Tilvane", Theme::TitleSize, Theme::Ink, TextAnchor::MiddleLeft);
    name->bold = true;
    Ui::Pin(Ui::Rt(name->gameObject()), TextAnchor::MiddleLeft, {160, 0}, {600, 100});

    Button* settings = Ui::IconButton(h, "MenuSettingsButton", "settings", Theme::TouchTarget);
    Ui::Pin(Ui::Rt(settings->gameObject()), TextAnchor::MiddleRight, {-40, 0},
            {Theme::TouchTarget, Theme::TouchTarget});
    // How to play, again whenever the player wants it, beside the settings.
    Button* help = Ui::IconButton(h, "MenuHelpButton", "help", Theme::TouchTarget);
    Ui::Pin(Ui::Rt(help->gameObject()), TextAnchor::MiddleRight,
            {-40 - Theme::TouchTarget - Theme::Spacing, 0},
            {Theme::TouchTarget, Theme::TouchTarget});
    help->onClick.AddListener([] { GameManager::Call(&GameManager::btnHelp); });
    settings->onClick.AddListener([] { GameManager::Call(&GameManager::btnSettings); });
    // Music and sound effects switch from the menu too, beside the help.
    const float free =
        QuickToggles::Build(h, manager, -40 - 2 * (Theme::TouchTarget + Theme::Spacing));
    // The side menu's control, in the next place along.
    SideMenuPanel::BuildOptionsButton(h, manager, free);
    // The way to a new version, once the update prompt has told of one: in the logo's place,
    // as a sixth control beside these would run into the title.
    GameObject* update = UpdatePanel::BuildButton(h, manager);
    Ui::Pin(Ui::Rt(update), TextAnchor::MiddleLeft, {48, 0},
            {Theme::TouchTarget, Theme::TouchTarget});
    update->AddComponent<TakesPlaceOf>()->other = mark->gameObject();
}

}  // namespace

void MainMenuLayout::Build(World& world, GameManager& manager) {
    GameObject* root = Ui::Canvas(world, "MenuCanvas", kSortingOrder)->gameObject();
    RectTransform* templates = Ui::Object(root, "MenuTemplates");
    templates->gameObject()->SetActive(false);
    GameObject* buttonTemplate = LevelButtonTemplate::Build(templates->gameObject());
    // Downloaded levels get the same tile, "NewTag" included.
    GameObject* serverTemplate = world.Instantiate(buttonTemplate, templates->gameObject());
    serverTemplate->SetName("ServerLevelPrefab");
    manager.ServerLevelPrefab = serverTemplate;
    CategoryTiles::BuildTemplate(templates->gameObject(), manager);
    CategoryPage::BuildTemplate(templates->gameObject(), manager);

    GameObject* menu = Ui::Panel(root, "MainMenu", Theme::Background)->gameObject();
    manager.MainMenu = menu;
    BuildHeader(menu, manager);
    PagedMenu::Build(menu, buttonTemplate, manager);
    MyWorkPanels::Build(menu, manager);
    BottomBar::Build(menu, manager);
    // Last, so its dimming lies over the header and the bottom bar too.
    GridSizePanel::Build(menu, manager);

    manager.PermissionPanel = InfoPanel::Question(
        root, "PermissionPanel", "lock", "Storage access",
        "New pictures are saved on your phone. Allow Tilvane to store them to see the newest "
        "levels.",
        {"Allow", [] { GameManager::Call(&GameManager::PermissionYes); }},
        {"Not now", [] { GameManager::Call(&GameManager::HidePermissionPanel); }});
    UpdatePanel::Build(root, manager);
}

}  // namespace tv
