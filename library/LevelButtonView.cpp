#include "library/LevelButtonView.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "library/PercentageText.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"

namespace tv {

namespace {

// FNV-1a over a file's bytes: the same thumbnail file read twice gives the same sprite.
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

constexpr unsigned kMaxDecodeThreads = 8;

// A data-directory picture on its way to a sprite: the name it goes by (empty when the file is
// missing or unreadable), the file's bytes while it still has to be decoded, and the pixels.
struct Loaded {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Bitmap picture;
};

Loaded Read(const std::string& fileName) {
    const std::string path = DataDir::Path(fileName);
    if (path.empty() || !DataDir::FileExists(path)) return {};
    Result<std::vector<std::uint8_t>> bytes = DataDir::ReadAllBytes(path);
    if (!bytes) return {};
    Loaded out{"DataPicture/" + fileName + "#" + std::to_string(ContentHash(*bytes)), {}, {}};
    // A file shown before is not decoded again: its sprite already exists.
    if (!Assets::Find(out.name)) out.bytes = std::move(*bytes);
    return out;
}

// Decodes what `Read` left bytes for, on up to kMaxDecodeThreads threads; touches nothing else.
void DecodeAll(std::vector<Loaded>& loaded) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < loaded.size();) {
            Loaded& l = loaded[i];
            if (l.bytes.empty()) continue;
            if (Result<Bitmap> picture = Decode(l.bytes)) l.picture = std::move(*picture);
        }
    };
    const size_t threads = std::min<size_t>(
        loaded.size(), std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecodeThreads));
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace

GameObject* LevelButtonView::Picture(GameObject* button) {
    return button ? button->GetChild(0) : nullptr;
}

void LevelButtonView::SetPicture(GameObject* button, const Sprite* sprite) {
    GameObject* pic = Picture(button);
    if (!pic || !sprite) return;
    if (auto* img = pic->GetComponent<Image>()) img->sprite = *sprite;
}

void LevelButtonView::SizePicture(GameObject* button, float side) {
    if (GameObject* pic = Picture(button))
        if (auto* rt = pic->GetComponent<RectTransform>()) rt->sizeDelta = {side, side};
}

bool LevelButtonView::IsGray(GameObject* button) {
    GameObject* pic = Picture(button);
    return pic && pic->GetComponent<Grayscale>();
}

void LevelButtonView::AddGrayscale(GameObject* button) {
    if (GameObject* pic = Picture(button); pic && !pic->GetComponent<Grayscale>())
        pic->AddComponent<Grayscale>();
}

void LevelButtonView::RemoveGrayscale(GameObject* button) {
    if (GameObject* pic = Picture(button))
        if (auto* gray = pic->GetComponent<Grayscale>()) pic->RemoveComponent(gray);
}

void LevelButtonView::ShowPart(GameObject* button, std::string_view part, bool shown) {
    if (GameObject* p = button ? button->FindChild(part) : nullptr) p->SetActive(shown);
}

bool LevelButtonView::PartShown(GameObject* button, std::string_view part) {
    GameObject* p = button ? button->FindChild(part) : nullptr;
    return p && p->ActiveSelf();
}

void LevelButtonView::SetPercentage(GameObject* button, float value) {
    GameObject* gauge = button ? button->FindChild(kPercentage) : nullptr;
    if (!gauge) return;
    if (auto* fill = gauge->GetComponent<Image>()) fill->fillAmount = PercentageText::Fill(value);
    if (GameObject* label = gauge->FindChild(kPercentageText))
        if (auto* text = label->GetComponent<Text>()) text->text = PercentageText::Of(value);
}

GameObject* LevelButtonView::CloneInto(GameObject* button, GameObject* list) {
    if (!button || !list) return nullptr;
    GameObject* copy = button->GetWorld().Instantiate(button, list);
    copy->SetLocalScale({1, 1, 1});
    copy->SetName(button->Name());
    return copy;
}

const Sprite* LevelButtonView::OwnPicture(const std::string& level, const Bitmap& tex) {
    const std::string name = "LevelPicture/" + level;
    if (const Sprite* made = Assets::Find(name)) return made;
    if (tex.Empty()) return nullptr;
    const Sprite* sprite =
        Assets::SpriteFromImage(name, tex.Width(), tex.Height(), tex.Bytes(), Filter::Nearest);
    // Most level pictures show in gray first; their gray copy is made from the pixels at hand.
    if (UiRenderer* ui = UiRenderer::Instance(); ui && sprite->texture)
        ui->AddGrayscaleFrom(sprite->texture, tex.Width(), tex.Height(), tex.Bytes());
    return sprite;
}

const Sprite* LevelButtonView::DataPicture(const std::string& fileName) {
    return DataPictures({fileName}).front();
}

std::vector<const Sprite*> LevelButtonView::DataPictures(
    const std::vector<std::string>& fileNames) {
    std::vector<Loaded> loaded;
    loaded.reserve(fileNames.size());
    for (const std::string& name : fileNames) loaded.push_back(Read(name));
    DecodeAll(loaded);
    std::vector<const Sprite*> sprites(fileNames.size(), nullptr);
    for (size_t i = 0; i < loaded.size(); ++i) {
        const Loaded& l = loaded[i];
        if (l.name.empty()) continue;
        if ((sprites[i] = Assets::Find(l.name))) continue;
        if (l.picture.Empty()) continue;
        sprites[i] = Assets::SpriteFromImage(l.name, l.picture.Width(), l.picture.Height(),
                                             l.picture.Bytes(), Filter::Nearest);
    }
    return sprites;
}

}  // namespace tv
