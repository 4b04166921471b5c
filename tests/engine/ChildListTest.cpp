#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/ChildList.h"

namespace tv {
namespace {

// The list against a std::vector doing the same edits, across every pooled size class and
// into heap arrays: inserts at the front and the middle, removals, a reserve that is larger
// than the count, and filtered removal.
TEST(ChildListTest, KeepsOrderThroughEditsAcrossEveryArraySize) {
    std::vector<GameObject*> model;
    ChildList list;
    auto item = [](std::uintptr_t i) { return reinterpret_cast<GameObject*>(i * 8); };
    auto same = [&] {
        return std::vector<GameObject*>(list.begin(), list.end()) == model &&
               list.Span().size() == model.size();
    };
    for (std::uintptr_t i = 1; i <= 40; ++i) {
        if (i % 3 == 0) {
            list.Insert(0, item(i));
            model.insert(model.begin(), item(i));
        } else if (i % 5 == 0) {
            list.Insert(list.size() / 2, item(i));
            model.insert(model.begin() + std::ptrdiff_t(model.size() / 2), item(i));
        } else {
            list.push_back(item(i));
            model.push_back(item(i));
        }
        ASSERT_TRUE(same()) << "after adding " << i;
    }
    EXPECT_TRUE(list.Remove(item(7)));
    std::erase(model, item(7));
    EXPECT_FALSE(list.Remove(item(7)));
    list.reserve(100);
    list.RemoveIf([&](GameObject* g) { return reinterpret_cast<std::uintptr_t>(g) % 16 == 0; });
    std::erase_if(model,
                  [&](GameObject* g) { return reinterpret_cast<std::uintptr_t>(g) % 16 == 0; });
    EXPECT_TRUE(same());
    while (!list.empty()) {  // shrinking keeps the array; growing again must not lose items
        list.Remove(list[0]);
        model.erase(model.begin());
    }
    for (std::uintptr_t i = 1; i <= 3; ++i) {
        list.push_back(item(i));
        model.push_back(item(i));
    }
    EXPECT_TRUE(same());
    EXPECT_EQ(sizeof(ChildList), 12u);
}

}  // namespace
}  // namespace tv
