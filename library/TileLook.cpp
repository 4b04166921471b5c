/*
 * Copies what a level button shows from its child objects into a record and back, so the children
 * can be destroyed and made again. Capture fills the record and Apply writes the same fields to
 * the new children; both go through one table of part names and bits, and pass over a child or
 * component that is not there. The record also stands for one hold on a leased picture: copying it
 * takes another, and destroying it gives its own back.
 */
#include "library/TileLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/PictureLeases.h"

namespace tv {

namespace {

using View = LevelButtonView;

struct Part {
    const char* name;
    std::uint8_t bit;
};
constexpr Part kParts[] = {{View::kImage, TileLook::kImageBit},
                           {View::kWaitingImage, TileLook::kWaitingBit},
                           {View::kCompleteIco, TileLook::kCompleteBit},
                           {View::kPercentage, TileLook::kPercentageBit},
                           {View::kNewTag, TileLook::kNewTagBit}};

Text* TitleOf(GameObject* button) {
    GameObject* footer = button->FindChild("Footer");
    GameObject* title = footer ? footer->FindChild("Title") : nullptr;
    return title ? title->GetComponent<Text>() : nullptr;
}

Text* GaugeTextOf(GameObject* gauge) {
    GameObject* label = gauge ? gauge->FindChild(View::kPercentageText) : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}

}  // namespace

TileLook::TileLook(const TileLook& other)
    : ComponentT(other),
      dry(other.dry),
      leased(false),
      source(other.source),
      picture(other.picture),
      pictureName(other.pictureName),
      pictureSize(other.pictureSize),
      gray(other.gray),
      shown(other.shown),
      gaugeFill(other.gaugeFill),
      gaugeText(other.gaugeText),
      title(other.title),
      titleRich(other.titleRich),
      parts(other.parts) {
    // The lease is taken last, when source and pictureName are already copied, and the flag is set
    // only once the copy has its own, so each record gives back just what it took.
    if (other.leased) {
        PictureLeases::Share(*this);
        leased = true;
    }
}

TileLook::~TileLook() {
    DropLease();
}

void TileLook::DropLease() {
    if (!leased) return;
    // Cleared first, so a later call, such as the destructor's, does not give the same lease back
    // twice.
    leased = false;
    PictureLeases::Give(*this);
}

std::uint8_t TileLook::BitOf(std::string_view part) {
    for (const Part& p : kParts)
        if (part == p.name) return p.bit;
    // No bit at all: or-ing it into `shown` changes nothing.
    return 0;
}

void TileLook::Capture(GameObject* button) {
    // Starts from nothing, so a missing part counts as hidden; a button with only its image and
    // gauge active ends with 1 | 8 = 9.
    shown = 0;
    for (const Part& p : kParts)
        if (GameObject* o = button->FindChild(p.name); o && o->ActiveSelf()) shown |= p.bit;
    if (GameObject* pic = button->GetChild(0)) {
        if (auto* img = pic->GetComponent<Image>()) picture = img->sprite;
        if (auto* rt = pic->GetComponent<RectTransform>()) pictureSize = rt->sizeDelta;
        gray = pic->GetComponent<Grayscale>() != nullptr;
    }
    if (GameObject* gauge = button->FindChild(View::kPercentage)) {
        if (auto* fill = gauge->GetComponent<Image>()) gaugeFill = fill->fillAmount;
        if (Text* text = GaugeTextOf(gauge)) gaugeText = text->text;
    }
    if (Text* t = TitleOf(button)) {
        title = t->text;
        titleRich = t->richText;
    }
}

void TileLook::Apply(GameObject* button) const {
    for (const Part& p : kParts)
        if (GameObject* o = button->FindChild(p.name)) o->SetActive((shown & p.bit) != 0);
    if (GameObject* pic = button->GetChild(0)) {
        if (auto* img = pic->GetComponent<Image>()) img->sprite = picture;
        if (auto* rt = pic->GetComponent<RectTransform>()) rt->sizeDelta = pictureSize;
        auto* g = pic->GetComponent<Grayscale>();
        // Added only when absent, and removed below only when present, so applying a record twice
        // leaves one effect or none.
        if (gray && !g) pic->AddComponent<Grayscale>();
        if (!gray && g) pic->RemoveComponent(g);
    }
    if (GameObject* gauge = button->FindChild(View::kPercentage)) {
        if (auto* fill = gauge->GetComponent<Image>()) fill->fillAmount = gaugeFill;
        if (Text* text = GaugeTextOf(gauge)) text->text = gaugeText;
    }
    if (Text* t = TitleOf(button)) {
        t->text = title;
        t->richText = titleRich;
    }
}

}  // namespace tv
