#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/SlotTable.h"

namespace tv {
namespace {

struct Item {
    int value = 0;
};

// Random adds and removes against a model: every live handle finds its item, every handle
// of a removed item finds nothing (also after its slot was reused), and the free slots that
// are chained through the table are handed out again last freed first.
TEST(SlotTableTest, LiveAndStaleHandlesThroughReuse) {
    SlotTable<Item> table;
    std::vector<Item> items(3000);
    std::vector<std::pair<Handle, Item*>> live, stale;
    std::vector<uint32_t> freedOrder;
    std::mt19937 rng(7);
    size_t next = 0;
    for (int step = 0; step < 6000; ++step) {
        const bool add = live.empty() || (next < items.size() && rng() % 3 != 0);
        if (add) {
            Item* item = &items[next++];
            const Handle h = table.Add(item);
            if (!freedOrder.empty()) {
                EXPECT_EQ(h.index, freedOrder.back()) << "the last freed slot is reused first";
                freedOrder.pop_back();
            }
            live.push_back({h, item});
        } else {
            const size_t pick = rng() % live.size();
            table.Remove(live[pick].first);
            freedOrder.push_back(live[pick].first.index);
            stale.push_back(live[pick]);
            live.erase(live.begin() + std::ptrdiff_t(pick));
        }
    }
    ASSERT_FALSE(stale.empty());
    EXPECT_EQ(table.LiveCount(), live.size());
    for (const auto& [h, item] : live) {
        EXPECT_EQ(table.Get(h), item);
        EXPECT_EQ(table.HandleAt(h.index), h);
    }
    for (const auto& [h, item] : stale) EXPECT_EQ(table.Get(h), nullptr);
    EXPECT_EQ(table.Get(Handle{}), nullptr);
    EXPECT_EQ(table.Get(Handle{1u << 30, 1}), nullptr);
}

// Emptying the table and filling it again reuses every slot, and the free links never read
// as items: a handle made up with a freed slot's index and any small generation finds nothing.
TEST(SlotTableTest, EmptiedTableRefillsItsSlots) {
    SlotTable<Item> table;
    Item item;
    std::vector<Handle> handles;
    for (int i = 0; i < 100; ++i) handles.push_back(table.Add(&item));
    for (Handle h : handles) table.Remove(h);
    EXPECT_EQ(table.LiveCount(), 0u);
    for (uint32_t index = 0; index < 100; ++index)
        for (uint32_t gen = 1; gen < 6; ++gen) EXPECT_EQ(table.Get({index, gen}), nullptr);
    uint32_t highest = 0;
    for (int i = 0; i < 100; ++i) highest = std::max(highest, table.Add(&item).index);
    EXPECT_EQ(highest, 99u) << "refilling must not grow the table";
    EXPECT_EQ(table.LiveCount(), 100u);
}

}  // namespace
}  // namespace tv
