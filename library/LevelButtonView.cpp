#include "library/LevelButtonView.h"

#include <cstdint>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/FillPercentage.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"

namespace tv {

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
    if (auto* fill = gauge->GetComponent<Image>()) fill->fillAmount = FillPercentage::Gauge(value);
    if (GameObject* label = gauge->FindChild(kPercentageText))
        if (auto* text = label->GetComponent<Text>()) text->text = FillPercentage::Text(value);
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
    return Assets::SpriteFromImage(name, tex.Width(), tex.Height(), tex.Bytes(), Filter::Nearest);
}

const Sprite* LevelButtonView::DataPicture(const std::string& fileName) {
    // Through the thumbnail reader: scaled down for a tile, and one sprite per file, which a
    // newer capture of the same file replaces instead of adding a texture.
    const std::string path = DataDir::Path(fileName);
    if (path.empty() || !DataDir::FileExists(path)) return nullptr;
    Result<Bitmap> picture = ThumbnailImage::Load(path);
    if (!picture) return nullptr;
    return ThumbnailImage::MakeSprite(fileName, *picture);
}

}  // namespace tv
