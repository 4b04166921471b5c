/*
 * Hides the object's children, shuffles a list of them and brings them back over later frames.
 * fillAnim prepares the list, the delay and two indices; Update does nothing until fill is set,
 * then walks the indices inward from both ends.
 */
#include "board/ShowCompleteAnimation.h"

#include <algorithm>
#include <random>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace tv {

void ShowCompleteAnimation::fillAnim() {
    tmplist.clear();
    tmpAnimDelay = animDelay;
    for (GameObject* child : gameObject()->Children()) {
        child->SetActive(false);
        tmplist.push_back(child);
    }
    // Shuffle by sorting on a uniform random key per element.
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_real_distribution<float> uni(0.0f, 1.0f);
    std::vector<std::pair<float, ObjRef>> keyed;
    keyed.reserve(tmplist.size());
    for (auto& o : tmplist) keyed.push_back({uni(rng), o});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) tmplist[i] = keyed[i].second;
    id1 = 0;
    id2 = int(tmplist.size()) - 1;
    fill = true;
}

void ShowCompleteAnimation::Update() {
    if (Input::GetKeyDown(Key::A)) fillAnim();
    if (!fill) return;
    if (tmpAnimDelay > 0) {
        tmpAnimDelay -= Time::DeltaTime();
        if (tmpAnimDelay > 0) return;
    }
    auto show = [](ObjRef& ref) {
        if (GameObject* o = ref.Get(); o && !o->ActiveSelf()) o->SetActive(true);
    };
    const int count = int(tmplist.size());
    bool revealed = false;
    // With five children the first three frames show places 0 and 4, 1 and 3, then 2; after that
    // the indices pass over cells already shown.
    if (id1 < count - 1) {
        show(tmplist[id1++]);
        revealed = true;
    }
    if (id2 >= 1) {
        show(tmplist[id2--]);
        revealed = true;
    }
    // A single child is shown only here, since 0 < 0 and 0 >= 1 both fail.
    if (!revealed)
        for (auto& o : tmplist) show(o);
}

}  // namespace tv
