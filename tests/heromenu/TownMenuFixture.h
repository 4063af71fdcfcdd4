#pragma once
// The hero menu over the real town, through the root installers: the slot set up, the town loaded
// and settled, the menu found; and the menu opened on one of its tabs.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/TabAnimation.h"
#include "persistence/SaveSystem.h"

namespace shell {

class TownMenu : public ShellTest {
protected:
    /// The menu's tabs, in the order of its tab bar.
    struct Tab {
        static constexpr int Stats = 0, Inventory = 1, Skills = 2;
    };

    HeroMenu* menu = nullptr;

    void SetUp() override {
        RUzevivur::SaveSystem::Setup(4, true);
        ASSERT_TRUE(W().LoadSceneNow("Town"));
        Step(30);
        ASSERT_EQ(ActiveScene(), "Town");
        menu = HeroMenu::Instance();
        ASSERT_NE(menu, nullptr);
    }
    /// Opens the menu (on `tab` and its `category` when given) and waits until it has opened.
    void OpenOn(int tab = -1, int category = -1) {
        menu->Open();
        if (tab >= 0) menu->SetTab(tab, category, -1);
        Seconds(0.4f);
        ASSERT_TRUE(menu->Animation()->IsOpen());
    }
};

}  // namespace shell
