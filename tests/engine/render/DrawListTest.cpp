/*
 * Checks the draw list, which collects draw commands with their vertices and indices and gives
 * them back in drawing order. Commands are appended first and then sorted; after that Order holds
 * submission indices, Commands holds the sorted copy, and Submitted keeps the original sequence.
 * The sorting test uses sourceId to recognise a command after it has moved and compares the result
 * with the standard library's stable sort. The other tests check that headers come back whole and
 * that geometry survives growth, copying and moving.
 */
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
        // The geometry is the same for each command, as only the sort key matters here.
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
    // Equal keys compare as neither smaller, so the stable sort leaves the lower index first. Keys
    // (1, 0), (0, 5), (1, 0) give 1, 0, 2.
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        if (keys[a].layer != keys[b].layer) return keys[a].layer < keys[b].layer;
        return keys[a].order < keys[b].order;
    });
    return ids;
}

TEST(DrawListSort, EqualKeysKeepTheirSubmissionOrder) {
    std::vector<Key> many;
    // Three layers and five orders from -2 to 2 make 15 different keys, each used 200 times, so a
    // sort that is not stable would show up.
    for (int i = 0; i < 3000; ++i) many.push_back({(i * 7) % 3, (i * 13) % 5 - 2});
    std::vector<Key> wideAndNarrow;  // orders beyond what a packed key holds sort by comparison
    // Orders lie near -20000000, 0 and 20000000 in both layers. The pattern repeats every 12
    // commands, so these keys have duplicates as well.
    for (int i = 0; i < 200; ++i) wideAndNarrow.push_back({i % 2, (i % 3 - 1) * 20000000 + i % 4});
    struct Case {
        const char* what;
        std::vector<Key> keys;
    };
    // The byte boundary case must come out as -300, -1, -1, 0, 255, 256, 256: negative orders go
    // first, and 255 stays below 256 although its low byte is larger. The smallest int is written
    // as a subtraction because 2147483648 does not fit an int.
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
        // Order holds indices into Submitted, not commands.
        for (uint32_t i : list.Order()) drawn.push_back(list.Submitted()[i].sourceId);
        EXPECT_EQ(drawn, Expected(c.keys)) << c.what;
        std::vector<int> copied;
        for (const DrawCommand& cmd : list.Commands()) copied.push_back(cmd.sourceId);
        // The sorted copy must agree with the index list, or the two ways of reading the result
        // would draw differently.
        EXPECT_EQ(copied, drawn) << c.what << ": the sorted copy";
    }
}

TEST(DrawListHeaders, EveryFieldComesBackAsSubmitted) {
    // Commands are kept in parts (what few of them have apart): each header, with any one field
    // away from its default, is given back whole, in submission and in drawing order.
    int texture = 0;
    // Builds a default command, lets the given function change it and returns it, so each entry
    // below shows just what differs.
    auto with = [](auto set) {
        DrawCommand c;
        set(c);
        return c;
    };
    // The texture entry borrows the address of a local int. The test only compares that pointer
    // and never reads a texture through it.
    const std::vector<DrawCommand> headers = {
        DrawCommand{},
        with([](DrawCommand& c) { c.flashColor = Color(0.2f, 0.4f, 0.6f, 0.8f); }),
        with([](DrawCommand& c) { c.flashAmount = 0.25f; }),
        with([](DrawCommand& c) { c.hasClip = true; }),
        with([](DrawCommand& c) { c.clip = {1, 2, 3, 4}; }),
        with([](DrawCommand& c) { c.effect = DrawEffect::BlurBackdrop; }),
        with([](DrawCommand& c) { c.blurSteps = 5; }),
        with([](DrawCommand& c) { c.blurOpacity = 0.5f; }),
        with([](DrawCommand& c) { c.texelSize = 0.125f; }),
        with([](DrawCommand& c) { c.space = DrawSpace::Screen; }),
        with([&](DrawCommand& c) { c.texture = reinterpret_cast<const Texture*>(&texture); }),
        with([](DrawCommand& c) {
            c.sortingLayer = 3;
            c.sortingOrder = -7;
            c.sourceId = 42;
        }),
    };
    DrawList list;
    for (const DrawCommand& h : headers) {
        const Vector2 q[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(h, q, Color::White(), {0, 0}, {1, 1});
    }
    // One header asks for the backdrop blur, which is enough to set this for the whole list. Clear
    // must reset it, as the end of the test checks.
    EXPECT_TRUE(list.HasEffects());
    list.Sort();
    std::vector<DrawCommand> drawn(headers.size());  // back in submission order
    // Undoes the sort: the command drawn at place i was submitted as number Order()[i], so it goes
    // back to that slot and can be compared with its header.
    for (size_t i = 0; i < list.Order().size(); ++i) drawn[list.Order()[i]] = list.Commands()[i];
    for (size_t i = 0; i < headers.size(); ++i) {
        SCOPED_TRACE(i);
        // The cast gives both pointers the same const type, which the braced list needs to deduce
        // its element type.
        for (const DrawCommand* got : {&list.Submitted()[i], static_cast<const DrawCommand*>(&drawn[i])}) {
            const DrawCommand& want = headers[i];
            EXPECT_EQ(got->sortingLayer, want.sortingLayer);
            EXPECT_EQ(got->sortingOrder, want.sortingOrder);
            EXPECT_EQ(got->space, want.space);
            EXPECT_EQ(got->texture, want.texture);
            EXPECT_EQ(got->flashColor, want.flashColor);
            EXPECT_EQ(got->flashAmount, want.flashAmount);
            EXPECT_EQ(got->hasClip, want.hasClip);
            EXPECT_EQ(got->clip, want.clip);
            EXPECT_EQ(got->texelSize, want.texelSize);
            EXPECT_EQ(got->sourceId, want.sourceId);
            EXPECT_EQ(got->effect, want.effect);
            EXPECT_EQ(got->blurSteps, want.blurSteps);
            EXPECT_EQ(got->blurOpacity, want.blurOpacity);
            EXPECT_EQ(got->sequence, i);
            // Each quad adds 4 vertices and 6 indices, so header 3 starts at vertex 12 and index
            // 18. The sorted copy keeps these numbers: sorting moves headers, not geometry.
            EXPECT_EQ(got->firstVertex, 4 * i);
            EXPECT_EQ(got->vertexCount, 4u);
            EXPECT_EQ(got->firstIndex, 6 * i);
            EXPECT_EQ(got->indexCount, 6u);
        }
    }
    list.Clear();
    EXPECT_FALSE(list.HasEffects());
}

TEST(DrawListStorage, WhatWasAppendedSurvivesGrowthCopiesAndMoves) {
    // Past the room a cleared list starts with, of both kinds of append; each vertex tells which
    // command it belongs to, each command's indices point at its own vertices.
    DrawList list;
    list.Clear();
    constexpr int kCommands = 5000;
    // Every third command is a triangle: 1667 triangles and 3333 quads make 18333 vertices and
    // 24999 indices.
    for (int i = 0; i < kCommands; ++i) {
        // The command's number becomes the x of all its vertices, marking their owner. Floats hold
        // whole numbers of this size exactly.
        const auto f = static_cast<float>(i);
        if (i % 3 == 0) {
            const DrawVertex tri[3] = {
                {{f, 0}, Color::White(), {0, 0}}, {{f, 1}, Color::White(), {1, 0}}, {{f, 2}, Color::White(), {0, 1}}};
            // These indices count from the command's own first vertex, and the list must shift
            // them. Command 3 follows 3 + 4 + 4 = 11 vertices, so its indices are stored as 13,
            // 12, 11.
            const int idx[3] = {2, 1, 0};
            DrawCommand c;
            c.sourceId = i;
            list.Add(c, tri, idx);
        } else {
            QuadDraw q;
            for (int k = 0; k < 4; ++k) q.corners[k] = {f, static_cast<float>(k)};
            q.sourceId = i;
            list.AddQuad(q);
        }
    }
    // A failed ASSERT leaves only this lambda, so the later checks in the test still run.
    auto check = [](const DrawList& l, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(l.Items().size(), static_cast<size_t>(kCommands));
        const std::vector<DrawCommand>& cmds = l.Submitted();
        for (int i = 0; i < kCommands; ++i) {
            const DrawCommand& c = cmds[static_cast<size_t>(i)];
            ASSERT_EQ(c.sourceId, i);
            ASSERT_EQ(c.vertexCount, i % 3 == 0 ? 3u : 4u);
            for (uint32_t k = 0; k < c.indexCount; ++k) {
                const int v = l.Indices()[c.firstIndex + k];
                // The range is checked before the index is used, so a bad index fails the test
                // instead of reading outside the vertices.
                ASSERT_GE(v, static_cast<int>(c.firstVertex));
                ASSERT_LT(v, static_cast<int>(c.firstVertex + c.vertexCount));
                ASSERT_EQ(l.Vertices()[static_cast<size_t>(v)].position.x, static_cast<float>(i));
            }
        }
    };
    check(list, "grown");
    DrawList copy = list;
    check(copy, "copied");
    DrawList assigned;
    // The target already holds a quad, so an assignment that appended instead of replacing would
    // give one item too many.
    assigned.AddQuad(QuadDraw{});
    assigned = copy;
    check(assigned, "copied over another");
    // The source is not read again after the move.
    DrawList moved = std::move(copy);
    check(moved, "moved");
    list.Clear();
    EXPECT_TRUE(list.Vertices().empty());
    // Storage shared between the lists would have been emptied by the Clear above.
    check(assigned, "a copy once the original is cleared");
}

}  // namespace
