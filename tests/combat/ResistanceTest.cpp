/*
 * Checks that resistances to elements and statuses read 0 until added, that the list forms of Add
 * give full resistance, 1, and the value forms the given share.
 */
#include "state/Resistance.h"

#include <gtest/gtest.h>

using namespace Combat;

TEST(Resistance, StartsAtZeroAndEachFormSetsOnlyWhatItNames) {
    Resistance r;
    for (Element e : engine::EnumValues<Element>()) EXPECT_EQ(r.Get(e), 0.0f) << engine::Str(e);
    for (StatusId s : engine::EnumValues<StatusId>()) EXPECT_EQ(r.Get(s), 0.0f) << engine::Str(s);

    // The list types are spelled out because bare braces would not say which overload is meant.
    // Empty lists must change nothing.
    r.Add(std::initializer_list<Element>{}).Add(std::initializer_list<StatusId>{});
    for (Element e : engine::EnumValues<Element>()) EXPECT_EQ(r.Get(e), 0.0f) << engine::Str(e);

    r.Add({Element::Fir, Element::Thu}).Add({StatusId::Stun}).Add(Element::Phy, 0.25f).Add(StatusId::Poison, 0.5f);
    EXPECT_EQ(r.Get(Element::Fir), 1.0f);
    EXPECT_EQ(r.Get(Element::Thu), 1.0f);
    EXPECT_EQ(r.Get(Element::Phy), 0.25f);
    EXPECT_EQ(r.Get(Element::Mag), 0.0f);
    EXPECT_EQ(r.Get(StatusId::Stun), 1.0f);
    EXPECT_EQ(r.Get(StatusId::Poison), 0.5f);
    EXPECT_EQ(r.Get(StatusId::Burn), 0.0f);
    EXPECT_EQ(r.Get(StatusId::Weak), 0.0f);
}
