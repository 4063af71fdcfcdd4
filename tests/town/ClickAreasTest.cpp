// The pointer reaches the town's world objects where they are drawn: a click in the middle of what
// the player sees of each building and character, in the town and in the tavern, is that
// object's click, at both window sizes.
#include <gtest/gtest.h>

#include "DrawnRect.h"
#include "TownFixture.h"
#include "ui/AlertIcon.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

using RUzevivur::UI::ZBButtonLite;

struct WindowSize {
    int width, height;
};

class ClickAreas : public TownScene, public ::testing::WithParamInterface<WindowSize> {
protected:
    ClickAreas() { H().Platform().SetScreenSize(GetParam().width, GetParam().height); }

    /// Clicks the drawn middle of every clickable world object of the scene, one by one.
    void ClickEachDrawnMiddle(const std::string& scene) {
        Enter(scene);
        Seconds(1.5f);  // the arrival's fade is over
        ASSERT_TRUE(RUzevivur::UI::UISettings::UIClearAndUnpaused());
        const auto isIcon = [](engine::SceneObject& o) { return o.GetComponent<RUzevivur::UI::AlertIcon>() != nullptr; };
        const std::vector<ZBButtonLite*> lites = W().FindObjectsOfType<ZBButtonLite>(false);
        ASSERT_FALSE(lites.empty()) << scene;
        for (ZBButtonLite* lite : lites) {
            if (!lite->IsActiveAndEnabled()) continue;
            engine::SceneObject& o = lite->Owner();
            const engine::Rect drawn = DrawnRect(o, *engine::Camera::Main(), isIcon);
            ASSERT_GT(drawn.width * drawn.height, 0) << o.Name() << " draws nothing";
            // What a click does (a dialog, a visit) is left out: only where it lands counts.
            lite->Click.Clear();
            int clicks = 0;
            lite->Click.Add([&clicks](engine::SceneObject&) { ++clicks; });
            // Its middle, halfway from there to its top and to its bottom, and near its top (a
            // character's head, a roof).
            for (float up : {0.5f, 0.75f, 0.25f, 0.9f}) {
                clicks = 0;
                MoveTo({drawn.x + drawn.width / 2, drawn.y + drawn.height * up});
                H().PressMouse(0);
                Step();
                H().ReleaseMouse(0);
                Step();
                EXPECT_EQ(clicks, 1) << scene << ": " << o.Name() << " drawn over x " << drawn.x << ".." << drawn.XMax()
                                     << ", y " << drawn.y << ".." << drawn.YMax() << " is not clicked at " << up
                                     << " of its height";
                MoveTo({1, 1});
                Seconds(0.6f);  // the press look settles back
            }
        }
    }
};

TEST_P(ClickAreas, TheTownsBuildingsAndCharacters) {
    for (const char* id : {"Map", "Training", "Blacksmith", "Tavern", "Market", "Museum", "Home", "PetsGarden"})
        town->State().Set(id, true);
    ClickEachDrawnMiddle("Town");
}

TEST_P(ClickAreas, TheTavernsBarman) { ClickEachDrawnMiddle("Tavern"); }

INSTANTIATE_TEST_SUITE_P(Windows, ClickAreas, ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& window) {
                             return std::to_string(window.param.width) + "x" + std::to_string(window.param.height);
                         });

}  // namespace
}  // namespace gametest
