// The scenes of the town's buildings: each holds its characters and leads back to the town, and
// the town's open buildings lead into them; the Barman's quest waits in the tavern.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TownFixture.h"
#include "scenes/MainBase.h"
#include "engine/render/GoldenImage.h"
#include "museum/MainMuseum.h"
#include "library/ZBAnimation.h"
#include "town/MainTavern.h"
#include "scenes/NpcTown.h"
#include "ui/AlertIcon.h"
#include "ui/ButtonNavigate.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

using Town::NpcTown;

// The characters stand in the order in which the scene is expected to list them, since the test
// compares them by index.
struct Room {
    ScenesId scene;
    std::vector<NpcTownId> characters;
};

const std::vector<Room>& Rooms() {
    // The static local is built on the first call and lives to the program's end, so the returned
    // reference stays valid.
    static const std::vector<Room> rooms{{ScenesId::Blacksmith, {NpcTownId::Blacksmith}},
                                         {ScenesId::Tavern, {NpcTownId::Barman}},
                                         {ScenesId::Market, {NpcTownId::Merchant1, NpcTownId::Merchant2}},
                                         {ScenesId::Museum, {NpcTownId::Historian}}};
    return rooms;
}

/// The scene controller of the type named (other scenes stay loaded beside the room).
MainBase* Controller(engine::World& w, const std::string& type) {
    // The match is on the exact runtime type name, such as "MainTavern". Without a match the
    // result is null, which callers check.
    for (MainBase* m : w.FindObjectsOfType<MainBase>(true))
        if (m->Type().name == type) return m;
    return nullptr;
}

TEST_F(TownScene, EachRoomHoldsItsCharactersAndLeadsBackToTheTown) {
    // The buildings are opened in the state first, so that their buttons lead somewhere.
    town->DebugUnlock();
    for (const Room& room : Rooms()) {
        const std::string name(engine::Str(room.scene));
        SCOPED_TRACE(name);
        // Each round starts from the town anew and looks its building up again, because pointers
        // from before the last change of scene are stale.
        Arrive();
        ButtonBuilding* building = Building(room.scene);
        ASSERT_NE(building, nullptr);
        EXPECT_TRUE(ButtonBuilding::SceneInBuild(room.scene));
        building->Button()->Click.Invoke(building->Owner());
        ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == name; }, 600));
        Seconds(0.5f);
        MainBase* main = Controller(W(), "Main" + name);
        ASSERT_NE(main, nullptr);
        auto npcs = W().FindObjectsOfType<NpcTown>(true);
        // The count is asserted before the loop indexes both lists; a missing character stops the
        // test here instead of reading past the end.
        ASSERT_EQ(npcs.size(), room.characters.size());
        for (size_t i = 0; i < room.characters.size(); ++i) {
            EXPECT_EQ(npcs[i]->id, room.characters[i]);
            EXPECT_NE(npcs[i]->Anim()->CurrAnimID(), "") << "the character idles";
        }
        engine::SceneObject* ui = main->Owner().FindChild("UI");
        ASSERT_NE(ui, nullptr);
        EXPECT_TRUE(ui->ActiveSelf());
        engine::SceneObject* backObject = ui->FindChild("ButtonBack");
        ASSERT_NE(backObject, nullptr);
        auto* back = backObject->GetComponent<RUzevivur::UI::ButtonNavigate>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->TargetScene(), ScenesId::Town);
        back->Navigate();
        ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Town"; }, 600));
        Seconds(1);  // the transition's fade-in
    }
}

TEST_F(TownScene, TheBarmansQuestWaitsInTheTavernAndHisChapterOneLinesPlay) {
    // The line is queued before the tavern is entered, so the Barman has to find it when he is
    // created; no later event tells him of it.
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    Enter("Tavern");
    // A dynamic_cast of null is null, so a missing controller and one of the wrong class both end
    // at the ASSERT.
    auto* tavern = dynamic_cast<Town::MainTavern*>(Controller(W(), "MainTavern"));
    ASSERT_NE(tavern, nullptr);
    NpcTown* barman = tavern->Npc();
    ASSERT_NE(barman, nullptr);
    ASSERT_NE(barman->Alert(), nullptr);
    EXPECT_TRUE(barman->Alert()->Owner().ActiveSelf());
    EXPECT_TRUE(barman->Alert()->quest->ActiveSelf()) << "the Barman's icon is the quest's";
    barman->Button()->Click.Invoke(barman->Owner());
    ASSERT_TRUE(Dialog::Running());
    EXPECT_EQ(box->DialogId(), "Chapter1");
    EXPECT_FALSE(box->Lines().empty());
    // Chapter1 was his one waiting line, so the icon goes as soon as the click takes it.
    EXPECT_FALSE(barman->Alert()->Owner().ActiveSelf());
}

/// Pictures of the rooms for a person to look at (not a test of their pixels): with
/// VIZE_SHOTS=<folder> set, each room and the town with a few buildings open are drawn.
template <int Width, int Height>
class RoomShots : public TownScene {
protected:
    RoomShots() : TownScene(GameTestOptions{"", false, Width, Height}) { AllowLogs(); }
    void Shoot() {
        const char* folder = std::getenv("VIZE_SHOTS");
        // GTEST_SKIP returns from Shoot, and since the tests do nothing else, an ordinary run
        // without the variable draws no pictures and reports them as skipped.
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        // Two characters get a line to say, so their alert icons appear in the pictures.
        dialogs->AddLine(NpcTownId::Barman, "Chapter1");
        dialogs->AddLine(NpcTownId::Historian, "Chat1");
        for (const Room& room : Rooms()) {
            Enter(std::string(engine::Str(room.scene)));
            Seconds(1.5f);
            // The size is part of the file name, as in "Tavern-1280x720", so the two fixtures can
            // write to the same folder without overwriting each other.
            engine::testing::golden::SaveFrame(Picture(), folder, std::string(engine::Str(room.scene)) + "-" + size);
        }
        // These scenes are opened by name in the town's state before Arrive, so the town is
        // entered with them set; the six seconds after it let the view settle before the picture.
        for (ScenesId id : {ScenesId::Map, ScenesId::Training, ScenesId::Blacksmith, ScenesId::Tavern})
            town->State().Set(std::string(engine::Str(id)), true);
        Arrive();
        Seconds(6);
        engine::testing::golden::SaveFrame(Picture(), folder, "Town-" + size);
    }
};

using RoomShots720 = RoomShots<1280, 720>;
using RoomShots1080 = RoomShots<1920, 1080>;
// The aliases give TEST_F a plain name, because the macro would split RoomShots<1280, 720> at its
// comma.
TEST_F(RoomShots720, Rooms) { Shoot(); }
TEST_F(RoomShots1080, Rooms) { Shoot(); }

}  // namespace
}  // namespace gametest
