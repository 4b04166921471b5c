/*
 * Changes how a level's tile looks, whether the tile has its child objects or only a TileLook
 * record marked dry that stands in for them. The setters ask Dry first: given a record they write
 * to it and return, otherwise they find the child by name and do nothing when it is missing.
 * Changes to the badges at the title's right end finish in FitTitle, which measures the live
 * parts. Thumbnails all pass through DataPictures, which takes each tile's board size from BoardOf
 * when called by SetThumbnail, and ends in sprites that SetPicture puts on the tile.
 */
#include "library/LevelButtonView.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/FillPercentage.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "library/OpenLevel.h"
#include "library/PictureLeases.h"
#include "library/ThumbnailImage.h"
#include "library/TileLook.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/ParallelFor.h"

namespace tv {

namespace {

// The most decoded pictures held at one time. With 70 files to decode, DataPictures works through
// 32, 32 and then 6.
constexpr size_t kDecodeChunk = 32;

// Reads and decodes `count` data-directory pictures through the thumbnail reader (scaled down
// for a tile) on several threads. Touches no game object.
std::vector<Result<Bitmap>> DecodeTogether(const std::string* fileNames, const IntSize* boards,
                                           size_t count) {
    // Each slot starts as a failure, so a missing file needs no code of its own. Each index writes
    // only its own slot, which keeps the results in the order of the names and needs no lock.
    std::vector<Result<Bitmap>> pictures(count, Status::Fail("not read"));
    ParallelFor(count, [&](size_t i) {
        const std::string path = DataDir::Path(fileNames[i]);
        if (!path.empty() && DataDir::FileExists(path))
            pictures[i] = ThumbnailImage::Load(path, boards[i]);
    });
    return pictures;
}

// The record of a button whose parts are put away, else null.
TileLook* Dry(GameObject* button) {
    // Having a TileLook is not enough: a button with its parts in place may carry one too, and
    // then the children are what must be changed. Only the dry flag decides.
    auto* look = button ? button->GetComponent<TileLook>() : nullptr;
    return look && look->dry ? look : nullptr;
}

}  // namespace

GameObject* LevelButtonView::Picture(GameObject* button) {
    return button && !Dry(button) ? button->GetChild(0) : nullptr;
}

void LevelButtonView::SetPicture(GameObject* button, const Sprite* sprite) {
    // No sprite means "keep the picture there is". UpdateLevelButtons relies on this when the
    // completed picture could not be read.
    if (!sprite) return;
    if (TileLook* look = Dry(button)) {
        look->source = TileLook::Source::Given;
        look->picture = *sprite;
        return;
    }
    GameObject* pic = Picture(button);
    if (!pic) return;
    // Showing another picture than the leased one ends the lease (the same one keeps it).
    if (auto* look = button->GetComponent<TileLook>();
        look && sprite->name != PictureLeases::SpriteName(*look)) {
        look->DropLease();
        look->source = TileLook::Source::Given;
    }
    if (auto* img = pic->GetComponent<Image>()) img->sprite = *sprite;
}

void LevelButtonView::SetThumbnail(GameObject* button, const std::string& fileName) {
    if (TileLook* look = Dry(button)) {
        look->source = TileLook::Source::Thumbnail;
        look->pictureName = fileName;
        // Only the file's name is kept, and the sprite set earlier is let go. Nothing is read from
        // disk on this path.
        look->picture = {};
        return;
    }
    // A missing or undecodable file gives null here, which SetPicture ignores, so the tile keeps
    // its old picture.
    SetPicture(button, DataPicture(fileName, BoardOf(button)));
}

void LevelButtonView::SetTitle(GameObject* button, const std::string& title, bool richText) {
    if (TileLook* look = Dry(button)) {
        look->title = title;
        look->titleRich = richText;
        return;
    }
    GameObject* footer = button ? button->FindChild("Footer") : nullptr;
    GameObject* label = footer ? footer->FindChild("Title") : nullptr;
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) {
        text->text = title;
        text->richText = richText;
    }
}

void LevelButtonView::SizePicture(GameObject* button, float side) {
    if (TileLook* look = Dry(button)) {
        look->pictureSize = {side, side};
        return;
    }
    if (GameObject* pic = Picture(button))
        if (auto* rt = pic->GetComponent<RectTransform>()) rt->sizeDelta = {side, side};
}

bool LevelButtonView::IsGray(GameObject* button) {
    if (TileLook* look = Dry(button)) return look->gray;
    GameObject* pic = Picture(button);
    return pic && pic->GetComponent<Grayscale>();
}

void LevelButtonView::AddGrayscale(GameObject* button) {
    if (TileLook* look = Dry(button)) {
        look->gray = true;
        return;
    }
    if (GameObject* pic = Picture(button); pic && !pic->GetComponent<Grayscale>())
        pic->AddComponent<Grayscale>();
}

void LevelButtonView::RemoveGrayscale(GameObject* button) {
    if (TileLook* look = Dry(button)) {
        look->gray = false;
        return;
    }
    if (GameObject* pic = Picture(button))
        if (auto* gray = pic->GetComponent<Grayscale>()) pic->RemoveComponent(gray);
}

void LevelButtonView::ShowPart(GameObject* button, std::string_view part, bool shown) {
    if (TileLook* look = Dry(button)) {
        const std::uint8_t bit = TileLook::BitOf(part);
        // Sets or clears this part's bit and leaves the others alone: with shown at 0101 and bit
        // 0100, hiding gives 0001. There are no rectangles to measure here, so the title is not
        // fitted.
        look->shown = shown ? (look->shown | bit) : (look->shown & ~bit);
        return;
    }
    if (GameObject* p = button ? button->FindChild(part) : nullptr) p->SetActive(shown);
    FitTitle(button);
}

void LevelButtonView::FitTitle(GameObject* button) {
    GameObject* footer = button ? button->FindChild(kFooter) : nullptr;
    GameObject* title = footer ? footer->FindChild(kTitle) : nullptr;
    auto* rt = title ? title->GetComponent<RectTransform>() : nullptr;
    auto* footerRt = footer ? footer->GetComponent<RectTransform>() : nullptr;
    if (!rt || !footerRt) return;
    // The title keeps its inset from the left edge and the same gap before whatever shows at
    // the right of its band: the percentage (as wide as its text) or the completion mark.
    const float inset = rt->anchoredPosition.x;
    float badge = 0;
    // The gauge is looked at first, so when both badges are active the title makes room for the
    // gauge alone.
    if (GameObject* gauge = button->FindChild(kPercentage); gauge && gauge->ActiveSelf()) {
        GameObject* label = gauge->FindChild(kPercentageText);
        const auto* text = label ? label->GetComponent<Text>() : nullptr;
        const auto* labelRt = label ? label->GetComponent<RectTransform>() : nullptr;
        // The room taken is the text's width, capped by its box, plus its distance from the right
        // edge, which is a negative x. Text 40 wide in a box of 60 at x = -8 takes 48.
        if (text && labelRt)
            badge = std::min(text->PreferredWidth(), labelRt->sizeDelta.x) -
                    labelRt->anchoredPosition.x;
    } else if (GameObject* mark = button->FindChild(kCompleteIco); mark && mark->ActiveSelf()) {
        if (const auto* markRt = mark->GetComponent<RectTransform>())
            badge = markRt->sizeDelta.x - markRt->anchoredPosition.x;
    }
    // In a band 200 wide with an inset of 10, a badge of 48 leaves 200 - 10 - 58 = 132 for the
    // title. With no badge the inset is kept on both sides, leaving 180.
    const float width = footerRt->GetRect().w - inset - (badge > 0 ? badge + inset : inset);
    rt->sizeDelta.x = std::max(0.0f, width);
}

bool LevelButtonView::PartShown(GameObject* button, std::string_view part) {
    if (TileLook* look = Dry(button)) return (look->shown & TileLook::BitOf(part)) != 0;
    GameObject* p = button ? button->FindChild(part) : nullptr;
    return p && p->ActiveSelf();
}

void LevelButtonView::SetPercentage(GameObject* button, float value) {
    if (TileLook* look = Dry(button)) {
        // The record keeps the finished fill and label text, not the value they came from.
        look->gaugeFill = FillPercentage::Gauge(value);
        look->gaugeText = FillPercentage::Text(value);
        return;
    }
    GameObject* gauge = button ? button->FindChild(kPercentage) : nullptr;
    if (!gauge) return;
    if (auto* fill = gauge->GetComponent<Image>()) fill->fillAmount = FillPercentage::Gauge(value);
    if (GameObject* label = gauge->FindChild(kPercentageText))
        if (auto* text = label->GetComponent<Text>()) text->text = FillPercentage::Text(value);
    // Must follow the new text, since the badge's width is measured from it.
    FitTitle(button);
}

GameObject* LevelButtonView::CloneInto(GameObject* button, GameObject* list) {
    if (!button || !list) return nullptr;
    GameObject* copy = button->GetWorld().Instantiate(button, list);
    copy->SetLocalScale({1, 1, 1});
    // The name has to be the original's: lists are searched by level name, and a tapped button's
    // name says which level to open.
    copy->SetName(button->Name());
    return copy;
}

std::string LevelButtonView::OwnPictureName(const std::string& level) {
    return "LevelPicture/" + level;
}

// The name is the key, so once a level's sprite exists `tex` is not looked at and may be empty.
const Sprite* LevelButtonView::OwnPicture(const std::string& level, const Bitmap& tex) {
    const std::string name = OwnPictureName(level);
    if (const Sprite* made = Assets::Find(name)) return made;
    // Nothing is stored under the name for an empty bitmap, so a later call that has the pixels
    // can still make the sprite.
    if (tex.Empty()) return nullptr;
    const Sprite* sprite =
        Assets::SpriteFromImage(name, tex.Width(), tex.Height(), tex.Bytes(), Filter::Nearest);
    // Most level pictures show in gray first; their gray copy is made from the pixels at hand.
    if (UiRenderer* ui = UiRenderer::Instance(); ui && sprite->texture)
        ui->AddGrayscaleFrom(sprite->texture, tex.Width(), tex.Height(), tex.Bytes());
    return sprite;
}

IntSize LevelButtonView::BoardOf(GameObject* button) {
    OpenLevel* open = button ? button->GetComponent<OpenLevel>() : nullptr;
    if (!open) return {};
    // A large library's level not read yet says its size in its file's header: a thumbnail's
    // bounds need no decode of the picture.
    if (open->tex.Empty() && !open->picturePath.empty())
        if (Result<PngSize> size = PictureFile::ReadSize(open->picturePath))
            return {size->width, size->height};
    // Reached when the picture is already read, has no path, or its header could not be read.
    const Bitmap& picture = open->Picture();
    return {picture.Width(), picture.Height()};
}

const Sprite* LevelButtonView::DataPicture(const std::string& fileName, IntSize board) {
    // There is one result per name, null on failure, so front() is always there.
    return DataPictures({fileName}, {board}).front();
}

std::vector<const Sprite*> LevelButtonView::DataPictures(const std::vector<std::string>& fileNames,
                                                         const std::vector<IntSize>& boards) {
    std::vector<const Sprite*> sprites(fileNames.size(), nullptr);
    std::vector<IntSize> boardOf;
    // Files whose sprite was made from them as they are now (a reload of the main screen)
    // are not decoded again.
    std::vector<std::string> toDecode;
    // toDecode, boardOf, slotOf and stamps grow together, one entry per file to decode. If file 0
    // of five is unchanged and file 2 is missing, slotOf is {1, 3, 4}, and the third decoded
    // picture goes to sprites[4].
    std::vector<size_t> slotOf;
    std::vector<DataDirectory::Stamp> stamps;
    for (size_t i = 0; i < fileNames.size(); ++i) {
        const std::string path = DataDir::Path(fileNames[i]);
        // Taken before the file is read, so what is remembered below describes the file as it was
        // before decoding, not after a write made meanwhile.
        const DataDirectory::Stamp stamp = DataDir::StampOf(path);
        if (!stamp.present) continue;
        if ((sprites[i] = ThumbnailImage::Unchanged(fileNames[i], path, stamp))) continue;
        toDecode.push_back(fileNames[i]);
        // `boards` may be shorter than the names, or empty. Such a file gets a default size.
        boardOf.push_back(i < boards.size() ? boards[i] : IntSize{});
        slotOf.push_back(i);
        stamps.push_back(stamp);
    }
    // A chunk at a time, so that only a chunk's decoded pictures wait for their sprites: with
    // hundreds of thumbnails, holding every decoded copy at once would double the peak memory.
    for (size_t first = 0; first < toDecode.size(); first += kDecodeChunk) {
        const size_t count = std::min(kDecodeChunk, toDecode.size() - first);
        std::vector<Result<Bitmap>> pictures =
            DecodeTogether(&toDecode[first], &boardOf[first], count);
        for (size_t i = 0; i < count; ++i) {
            // A failed file keeps its null and is not remembered, so the next call tries it again.
            if (!pictures[i]) continue;
            const std::string& file = toDecode[first + i];
            sprites[slotOf[first + i]] = ThumbnailImage::MakeSprite(file, *pictures[i]);
            ThumbnailImage::Remember(file, DataDir::Path(file), stamps[first + i]);
        }
    }
    return sprites;
}

}  // namespace tv
