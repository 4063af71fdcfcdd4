#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

struct Key {
    int layer, order;
};

// Submits one quad per key (its sourceId is its submission index) and sorts.
DrawList Sorted(const std::vector<Key>& keys) {
    DrawList list;
    for (size_t i = 0; i < keys.size(); ++i) {
        DrawCommand c;
        c.sortingLayer = keys[i].layer;
        c.sortingOrder = keys[i].order;
        c.sourceId = static_cast<int>(i);
        const Vector2 q[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(c, q, Color::White(), {0, 0}, {1, 1});
    }
    list.Sort();
    return list;
}

// The order a stable sort by (layer, order) gives.
std::vector<int> Expected(const std::vector<Key>& keys) {
    std::vector<int> ids(keys.size());
    std::iota(ids.begin(), ids.end(), 0);
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        if (keys[a].layer != keys[b].layer) return keys[a].layer < keys[b].layer;
        return keys[a].order < keys[b].order;
    });
    return ids;
}

TEST(DrawListSort, EqualKeysKeepTheirSubmissionOrder) {
    std::vector<Key> many;
    for (int i = 0; i < 3000; ++i) many.push_back({(i * 7) % 3, (i * 13) % 5 - 2});
    std::vector<Key> wideAndNarrow;  // orders beyond what a packed key holds sort by comparison
    for (int i = 0; i < 200; ++i) wideAndNarrow.push_back({i % 2, (i % 3 - 1) * 20000000 + i % 4});
    struct Case {
        const char* what;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"one key for all", {{0, 0}, {0, 0}, {0, 0}}},
        {"already in order", {{0, -1}, {0, 0}, {0, 0}, {1, -5}, {2, 3}}},
        {"orders across byte boundaries", {{0, 256}, {0, -1}, {0, 255}, {0, -300}, {0, 0}, {0, 256}, {0, -1}}},
        {"layers before orders", {{2, -9}, {0, 9}, {1, 0}, {0, -9}, {2, -9}, {1, 0}}},
        {"extreme orders", {{0, 2147483647}, {0, -2147483647 - 1}, {0, 0}, {0, 2147483647}, {0, -2147483647 - 1}}},
        {"a layer index past 255", {{300, 0}, {1, 0}, {300, -1}, {1, 0}, {0, 5}}},
        {"many commands, few keys", many},
        {"wide and narrow keys together", wideAndNarrow},
    };
    for (const Case& c : cases) {
        DrawList list = Sorted(c.keys);
        std::vector<int> drawn;
        for (uint32_t i : list.Order()) drawn.push_back(list.Submitted()[i].sourceId);
        EXPECT_EQ(drawn, Expected(c.keys)) << c.what;
        std::vector<int> copied;
        for (const DrawCommand& cmd : list.Commands()) copied.push_back(cmd.sourceId);
        EXPECT_EQ(copied, drawn) << c.what << ": the sorted copy";
    }
}

}  // namespace
