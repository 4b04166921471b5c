/*
 * Builds a fixed-layout card with an icon disc, a title and a body text inside an object that a
 * layout group can place by its height.
 */
#include "layout/menu/PlaceholderCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace tv {

namespace {

constexpr float kCardWidth = 900;
constexpr float kDisc = 200;

}  // namespace

GameObject* PlaceholderCard::Build(GameObject* parent, std::string_view name, std::string_view icon,
                                   std::string_view title, std::string_view body, float height) {
    RectTransform* slot = Ui::Object(parent, name, {kCardWidth, height});
    GameObject* s = slot->gameObject();
    Ui::PreferSize(s, {-1, height});
    // The card is 80 shorter than its slot and centred, which leaves 40 free above and below: at
    // the default 620 it is 540 high.
    RoundedPanel* card = Ui::Card(s, "Card", {kCardWidth, height - 80});
    GameObject* c = card->gameObject();
    Ui::Pin(Ui::Rt(c), TextAnchor::MiddleCenter, {0, 0}, {kCardWidth, height - 80});

    Image* disc = Ui::Image(c, "Disc", Sprite{}, {kDisc, kDisc}, Theme::AccentSoft);
    disc->shape = Image::Shape::Circle;
    Ui::Pin(Ui::Rt(disc->gameObject()), TextAnchor::UpperCenter, {0, -56}, {kDisc, kDisc});
    Ui::Icon(disc->gameObject(), "Icon", icon, 110, Theme::Accent);

    Text* heading = Ui::Label(c, "Title", title, Theme::TitleSize * 0.8f, Theme::Ink);
    heading->bold = true;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperCenter, {0, -290}, {800, 80});
    Text* text = Ui::Label(c, "Body", body, Theme::BodySize * 0.85f, Theme::InkSoft,
                           TextAnchor::UpperCenter);
    text->lineSpacing = 1.2f;
    // The offsets count from the card's top and don't scale with `height`. The body box ends at
    // 380 + 160 = 540, exactly the card's bottom edge at the default height, so a smaller height
    // lets it reach past the card.
    Ui::Pin(Ui::Rt(text->gameObject()), TextAnchor::UpperCenter, {0, -380}, {780, 160});
    return s;
}

}  // namespace tv
