// The status manager: turns, apply and complete actions, effects, and the row of icons.

#include "LibraryFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/StatusManager.h"

using namespace RUzevivur;
using engine::SceneObject;
using librarytest::LibraryTest;

namespace {

// Drives a status manager through turns and checks its actions, its particle effects and the row
// of icons that shows it. The fixture gives a fighter two particle systems per status, builds a
// row from the icon template and connects both to the manager. Add puts a status on, CountTurn
// runs the apply actions and ends what has run out, and Remove or Stop end it early. The change
// counter is often set back to zero in mid-test so that it covers just the next calls.
enum class Fx { Burn, Poison, Stun };
// The names matter beyond printing: they are the names of the effect objects, the keys of the icon
// pictures and the keys by which the row finds an icon.
ENGINE_ENUM_NAMES(Fx, Burn, Poison, Stun)

class LibraryStatus : public LibraryTest {
protected:
    LibraryStatus() {
        // The pictures are static and outlive a fixture, so they are dropped both before and after
        // a test; otherwise one test would see what another loaded.
        StatusIconManager::ResetIconSprites();
        owner = SceneObject::Create("Fighter");
        gfx = SceneObject::Create("StatusGfx");
        // A status has a lasting effect under its own name and a starting one with "Start" added,
        // such as Burn and BurnStart.
        for (Fx v : engine::EnumValues<Fx>()) {
            SceneObject::Create(engine::Str(v), gfx)->AddComponent<engine::ParticleSystem>();
            SceneObject::Create(engine::Str(v) + "Start", gfx)->AddComponent<engine::ParticleSystem>();
        }
        manager.Set(*owner, *gfx);
        manager.OnChange.Add([this] { ++changes; });
        container.BindFactory<StatusIcon>().FromTemplate("Combat/UI/StatusIcon");
        row = SceneObject::Create("Row")->AddComponent<StatusIconManager>();
        row->Init(container.Resolve<std::shared_ptr<StatusIcon::Factory>>());
        // Makes one icon per value of Fx; 30 is the distance between slots. The row is complete
        // before the manager gets it.
        row->Set<Fx>("Sprites/StatusIcons/", 30);
        manager.SetStatusIconsManager(row);
    }
    ~LibraryStatus() override { StatusIconManager::ResetIconSprites(); }

    engine::ParticleSystem* Effect(const std::string& name) {
        // The lookup has to find effects that are switched off too, since the queries test reads
        // them after Stop.
        return ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(*gfx, name, true);
    }
    std::string IconText(Fx v) {
        StatusIcon* icon = row->getIcon(engine::Str(v));
        // A missing icon gets a text of its own, so a test can tell it from an icon whose text is
        // blank.
        return icon ? icon->Text()->GetText() : "<none>";
    }
    // Finds the slot by comparing pointers, so it tells which icon object shows the status and not
    // merely that one does. Without an icon the answer is -1.
    int SlotOf(Fx v) {
        StatusIcon* icon = row->getIcon(engine::Str(v));
        for (size_t i = 0; i < row->Icons().size(); ++i)
            if (row->Icons()[i].Get() == icon) return static_cast<int>(i);
        return -1;
    }

    engine::DiContainer container;
    SceneObject* owner = nullptr;
    SceneObject* gfx = nullptr;
    StatusIconManager* row = nullptr;
    StatusManager<Fx> manager;
    int changes = 0;
};

TEST_F(LibraryStatus, SetUpBuildsTheContainerTheEffectsAndTheRow) {
    ASSERT_NE(manager.Container(), nullptr);
    EXPECT_EQ(manager.Container()->Name(), "Status");
    EXPECT_EQ(manager.Container()->Parent(), owner);
    // Set moved the effects object under the new container, which itself hangs under the fighter.
    EXPECT_EQ(gfx->Parent(), manager.Container());
    EXPECT_EQ(manager.State(Fx::Burn)->ToString(), "(Burn, BurnStart)");
    EXPECT_FALSE(Effect("Burn")->IsPlaying());
    ASSERT_EQ(row->Icons().size(), 3u);
    for (size_t n = 0; n < 3; ++n) {
        StatusIcon* icon = row->Icons()[n].Get();
        EXPECT_FALSE(icon->Visible());
        EXPECT_EQ(icon->Owner().Parent(), &row->Owner());
        // Slots start at -1 and are 30 apart: x is -1, 29 and 59.
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalPosition().x, static_cast<float>(n) * 30 - 1);
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalPosition().y, 0.1f);
    }
    ASSERT_NE(StatusIconManager::IconSprites(), nullptr);
    EXPECT_NE(StatusIconManager::IconSprites()->Get("Burn"), nullptr);
    EXPECT_EQ(StatusIconManager::IconSprites()->Get("Stun"), nullptr);  // no picture: no sprite
}

TEST_F(LibraryStatus, AStatusOfThreeTurnsWithAPrefix) {
    int applies = 0, completes = 0;
    std::vector<bool> lastLoops;
    // IsLastLoop is asked from inside the apply action, because that is where game code needs the
    // answer: the last turn must already count as last while its action runs.
    manager.SetEvents(Fx::Poison, [&] { ++applies; lastLoops.push_back(manager.IsLastLoop(Fx::Poison)); },
                      [&] { ++completes; });
    manager.Add(Fx::Poison, 3, "x2");
    EXPECT_TRUE(manager.Has(Fx::Poison));
    EXPECT_TRUE(Effect("Poison")->IsPlaying());
    EXPECT_TRUE(Effect("PoisonStart")->IsPlaying());
    // A prefix takes the place of the turn count, so the text does not change as turns pass.
    EXPECT_EQ(IconText(Fx::Poison), "x2");
    for (int i = 0; i < 3; ++i) {
        manager.CountTurn();
        // The third turn ends the status and its icon is gone, so there is no text left to
        // compare.
        if (i < 2) {
            EXPECT_EQ(IconText(Fx::Poison), "x2");
        }
    }
    EXPECT_EQ(applies, 3);
    EXPECT_EQ(lastLoops, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(manager.Has(Fx::Poison));
    EXPECT_EQ(completes, 1);
    // One change for putting it on and one for its end; the turns between raise none.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Effect("Poison")->IsPlaying());
    EXPECT_EQ(row->getIcon("Poison"), nullptr);  // gone at once
    EXPECT_FALSE(row->Icons()[0]->Visible());
    // False once it has run out, whereas a status that was never added answers true, as the
    // queries test shows.
    EXPECT_FALSE(manager.IsLastLoop(Fx::Poison));
}

// The text follows the turns left, and the turn that would bring it to 0 takes the icon away
// instead.
TEST_F(LibraryStatus, AnIconCountsDownTheTurnsLeft) {
    manager.Add(Fx::Burn, 2, "");
    EXPECT_EQ(IconText(Fx::Burn), "2");
    manager.CountTurn();
    EXPECT_EQ(IconText(Fx::Burn), "1");
    manager.CountTurn();
    EXPECT_EQ(row->getIcon("Burn"), nullptr);
}

TEST_F(LibraryStatus, AddingAgainKeepsMoreTurnsLeftOrRestarts) {
    manager.Add(Fx::Stun, 3, "");
    changes = 0;
    // Stopped by hand so that a restart of the effect by the next Add would show.
    Effect("Stun")->Stop();
    // Two turns are fewer than the three left, so the call changes nothing: no event, no effect,
    // and the count stays at 3.
    manager.Add(Fx::Stun, 2, "");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Effect("Stun")->IsPlaying());
    EXPECT_EQ(manager.State(Fx::Stun)->Counter->LoopLeft(), 3);

    manager.CountTurn();  // 2 left
    // Five is more than the two left, so the status starts afresh. The turns are replaced, not
    // added up: 5, not 7.
    manager.Add(Fx::Stun, 5, "");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Effect("Stun")->IsPlaying());
    EXPECT_EQ(IconText(Fx::Stun), "5");
    EXPECT_EQ(manager.State(Fx::Stun)->Counter->LoopLeft(), 5);
}

TEST_F(LibraryStatus, EachRunEndsWithOneChangeAndRemoveSkipsTheCompleteAction) {
    int completes = 0;
    manager.SetEvents(Fx::Burn, nullptr, [&] { ++completes; });
    for (int run = 0; run < 2; ++run) {
        manager.Add(Fx::Burn, 1, "");
        // Cleared after Add, so the count covers the ending alone. On the second run it would be 2
        // if the first run's hooks had been added a second time.
        changes = 0;
        manager.CountTurn();
        EXPECT_EQ(changes, 1);
    }
    EXPECT_EQ(completes, 2);

    changes = 0;
    manager.Remove(Fx::Burn);  // off already
    EXPECT_EQ(changes, 0);
    manager.Add(Fx::Burn, 4, "");
    manager.Remove(Fx::Burn);
    // Still the two from the runs above: taking a status off is not completing it.
    EXPECT_EQ(completes, 2);
    // One for Add and one for Remove; the Remove before them found nothing to take off.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(manager.Has(Fx::Burn));
}

// The actions stay hooked from one run to the next; new actions replace them at the next Add.
TEST_F(LibraryStatus, ActionsSetAgainReplaceTheHookedOnesAtTheNextAdd) {
    std::vector<std::string> log;
    manager.SetEvents(Fx::Burn, [&] { log.push_back("apply A"); }, [&] { log.push_back("end A"); });
    manager.Add(Fx::Burn, 1, "");
    manager.CountTurn();
    // The first run is over, so its two log entries are already written. The missing end action
    // has to replace "end A" as well, not leave it hooked.
    manager.SetEvents(Fx::Burn, [&] { log.push_back("apply B"); }, nullptr);
    manager.Add(Fx::Burn, 1, "");
    manager.CountTurn();
    // Clearing both must also unhook "apply B"; the third run then adds nothing to the log but
    // still ends.
    manager.SetEvents(Fx::Burn, nullptr, nullptr);
    manager.Add(Fx::Burn, 1, "");
    manager.CountTurn();
    EXPECT_EQ(log, (std::vector<std::string>{"apply A", "end A", "apply B"}));
    EXPECT_FALSE(manager.Has(Fx::Burn));
}

TEST_F(LibraryStatus, DurationsZeroAndEndless) {
    int applies = 0;
    manager.SetEvents(Fx::Burn, [&] { ++applies; }, nullptr);
    // Zero turns do not end the status at once: it applies at the next CountTurn and ends there,
    // just like one turn.
    manager.Add(Fx::Burn, 0, "");
    manager.CountTurn();
    EXPECT_EQ(applies, 1);
    EXPECT_FALSE(manager.Has(Fx::Burn));

    manager.Add(Fx::Burn, -1, "");
    for (int i = 0; i < 10; ++i) manager.CountTurn();
    // One from the status of zero turns and ten from the endless one, which is still on.
    EXPECT_EQ(applies, 11);
    EXPECT_TRUE(manager.Has(Fx::Burn));
}

TEST_F(LibraryStatus, QueriesAndStop) {
    // An empty list asks for nothing, so nothing is found.
    EXPECT_FALSE(manager.Has(std::vector<Fx>{}));
    EXPECT_TRUE(manager.IsLastLoop(Fx::Stun));  // never added
    manager.Stop();
    EXPECT_EQ(changes, 0);
    // Stop switches the effect objects off even though no status was on and no change was raised.
    for (Fx v : engine::EnumValues<Fx>()) EXPECT_FALSE(Effect(engine::Str(v))->Owner().ActiveSelf());

    manager.Add(Fx::Burn, 3, "");
    manager.Add(Fx::Poison, 3, "");
    changes = 0;
    // One match is enough: Stun is off, Poison is on.
    EXPECT_TRUE(manager.Has(std::vector<Fx>{Fx::Stun, Fx::Poison}));
    manager.RemoveMany({Fx::Burn, Fx::Stun});
    // Stun was not on, so removing the pair raises a single change, for Burn.
    EXPECT_EQ(changes, 1);
    manager.Stop();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(manager.Has(Fx::Poison));
    manager.Add(Fx::Poison, 1, "");  // usable again after Stop
    EXPECT_TRUE(manager.Has(Fx::Poison));
}

TEST_F(LibraryStatus, AnActionMayChangeTheManagerDuringTheWalk) {
    // Burn comes before the other two in the enum and is walked first. Its action takes one status
    // off and puts another on while CountTurn is still going, so the walk has to look at the
    // current state of a status when it reaches it, not at a list made beforehand.
    manager.SetEvents(Fx::Burn, [&] {
        manager.Remove(Fx::Poison);
        manager.Add(Fx::Stun, 2, "");
    }, nullptr);
    int poisonApplies = 0, stunApplies = 0;
    manager.SetEvents(Fx::Poison, [&] { ++poisonApplies; }, nullptr);
    manager.SetEvents(Fx::Stun, [&] { ++stunApplies; }, nullptr);
    manager.Add(Fx::Burn, 3, "");
    manager.Add(Fx::Poison, 3, "");
    manager.CountTurn();
    EXPECT_EQ(poisonApplies, 0);  // removed earlier in the same walk
    EXPECT_EQ(stunApplies, 1);    // put on earlier in the walk, counted in it
}

TEST_F(LibraryStatus, IconsTakeTheLowestFreeSlot) {
    manager.Add(Fx::Burn, 9, "");
    manager.Add(Fx::Poison, 9, "");
    EXPECT_EQ(SlotOf(Fx::Burn), 0);
    EXPECT_EQ(SlotOf(Fx::Poison), 1);

    manager.Remove(Fx::Burn);  // shrinks for 0.35 s, still holding slot 0
    manager.Add(Fx::Stun, 9, "");
    // Slot 0 is still held by the shrinking icon and slot 1 by Poison, which leaves slot 2.
    EXPECT_EQ(SlotOf(Fx::Stun), 2);
    manager.Add(Fx::Burn, 9, "");  // back during the shrink: the same icon
    EXPECT_EQ(SlotOf(Fx::Burn), 0);
    // Longer than the shrink of 0.35 s, so a disappearance that had not been cancelled would have
    // hidden the icon by now.
    H().StepSeconds(0.5f);
    EXPECT_TRUE(row->Icons()[0]->Visible());  // the pending disappearance was cancelled
    EXPECT_NEAR(row->Icons()[0]->GetTransform().LocalScale().x, 1, 1e-3f);

    manager.Remove(Fx::Stun);
    H().StepSeconds(0.5f);
    EXPECT_FALSE(row->Icons()[2]->Visible());
    manager.Remove(Fx::Burn);
    H().StepSeconds(0.5f);
    manager.Add(Fx::Stun, 9, "");
    // Slots 0 and 2 are both free, and Stun gets the lower one rather than the one it had before.
    EXPECT_EQ(SlotOf(Fx::Stun), 0);
}

// The row's icons are given back (run out, or shrunk away after a removal) and taken again by
// the next status: each use shows that status only, and a status that ran out on an icon never
// hides the icon once it shows another.
TEST_F(LibraryStatus, AReusedIconShowsNothingOfItsLastUse) {
    manager.Prepare();
    for (const auto& icon : row->Icons()) {
        EXPECT_FALSE(icon->Visible());
        EXPECT_EQ(icon->Text()->GetText(), "");  // the words it was laid out with are gone
    }
    // Place and tint are noted before the first use, as the measure for all later ones.
    StatusIcon* first = row->Icons()[0].Get();
    const engine::Vector3 place = first->GetTransform().LocalPosition();
    const engine::Color tint = first->Image()->GetColor();
    struct Use {
        Fx status;
        int turns;
        const char* prefix;
        const char* shows;
        bool removed;  // else runs out
    };
    // The uses alternate between running out and being removed, because the two give an icon back
    // by different ways. Stun follows Poison so that a picture left over from Poison would show.
    const Use uses[] = {{Fx::Burn, 2, "", "2", false},
                        {Fx::Poison, 3, "x2", "x2", true},
                        {Fx::Stun, 1, "", "1", false},  // no picture
                        {Fx::Burn, 1, "", "1", true}};
    for (const Use& u : uses) {
        const std::string name = engine::Str(u.status);
        manager.Add(u.status, u.turns, u.prefix);
        H().StepSeconds(0.5f);  // popped in
        // The icon was given back by the use before, so the lowest free slot is the first one
        // again.
        ASSERT_EQ(row->getIcon(name), first) << name;
        EXPECT_TRUE(first->Visible()) << name;
        EXPECT_EQ(first->Image()->GetSprite(), StatusIconManager::IconSprites()->Get(name)) << name;
        EXPECT_EQ(first->Text()->GetText(), u.shows) << name;
        EXPECT_EQ(first->Image()->GetColor(), tint) << name;
        EXPECT_EQ(first->GetTransform().LocalPosition(), place) << name;
        EXPECT_NEAR(first->GetTransform().LocalScale().x, 1, 1e-3f) << name;
        // A tween still running here could go on to scale or move the icon during its next use.
        EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&first->GetTransform())) << name;
        if (u.removed) {
            manager.Remove(u.status);
            // A removed icon shrinks away first; one that ran out is gone without waiting.
            H().StepSeconds(0.5f);
        } else {
            for (int i = 0; i < u.turns; ++i) manager.CountTurn();
        }
        EXPECT_FALSE(first->Visible()) << name;
        EXPECT_EQ(first->Image()->GetSprite(), nullptr) << name;
        EXPECT_EQ(first->Text()->GetText(), "") << name;
    }

    manager.Add(Fx::Burn, 1, "");
    // Burn may have left a hook on the first icon, and that icon now goes to Poison. When Burn
    // ends later on the second icon, such a hook would hide Poison's.
    manager.CountTurn();  // Burn ran out on the first icon
    manager.Add(Fx::Poison, 5, "");
    manager.Add(Fx::Burn, 1, "");
    ASSERT_EQ(row->getIcon("Poison"), first);
    ASSERT_EQ(SlotOf(Fx::Burn), 1);
    manager.CountTurn();  // Burn runs out again, on the second icon
    EXPECT_EQ(row->getIcon("Poison"), first);
    EXPECT_TRUE(first->Visible());
    // The same CountTurn that ended Burn took one of Poison's five turns.
    EXPECT_EQ(first->Text()->GetText(), "4");
    EXPECT_FALSE(row->Icons()[1]->Visible());
}

TEST_F(LibraryStatus, AnIconOutlivingItsManagerIsSafe) {
    // Made on the heap so that it can be destroyed while the row, which belongs to the scene,
    // lives on.
    auto* early = new StatusManager<Fx>();
    SceneObject* gfx2 = SceneObject::Create("Gfx2");
    early->Set(*SceneObject::Create("Other"), *gfx2);
    early->SetStatusIconsManager(row);
    early->Add(Fx::Burn, 3, "");
    delete early;  // the fighter goes; its row of icons stays on screen
    H().Step();
    StatusIcon* icon = row->getIcon("Burn");
    ASSERT_NE(icon, nullptr);
    // The turns this text is made from belonged to the deleted manager, so the icon must manage
    // without them.
    icon->updateText();
    icon->Disappear();
    EXPECT_FALSE(icon->Visible());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Gfx2 lacks the effect Burn"));
    Logged(engine::LogLevel::Warning, "Gfx2 lacks the effect");  // the same for every status it shows
}

}  // namespace
