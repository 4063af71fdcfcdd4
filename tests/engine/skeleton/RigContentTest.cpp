// The generated skeletons under assets/Resources/Animation: they load, the Vize rig carries every
// slot, attachment, bone, event and animation name the game addresses (VizeRigNames.json), the
// action animations raise the events combat waits for in the right order, and the creature rigs
// carry their families' skin attachments.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Core.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/testing/Harness.h"
#include "engine/core/Json.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks the generated skeleton files against the names and event orders the game relies on. The
// names come from a JSON list, parsed once on first use and shared by the tests, while the
// expected event orders are written out in a table here. Rigs are loaded from the resource folder,
// and an animation's event keys are turned into names and compared as an ordered subsequence. Most
// tests only inspect loaded data; a few play an animation, either by hand or in a headless world,
// to see events, slots and times actually change.
const Json& Names() {
    static const Json names = [] {
        std::ifstream in(SKELETON_TEST_DIR "/VizeRigNames.json");
        return Json::parse(in);
    }();
    return names;
}

// Takes a path below the resource root without its extension. A file that cannot be read is
// reported here with the reader's message and comes back as null, so a caller has to test the
// pointer before using it.
std::shared_ptr<const SkeletonData> Read(const std::string& resourcePath) {
    std::string error;
    auto data = SkeletonJson::ReadFile(Paths::ResourcesRoot() / (resourcePath + ".json"), &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Folder and file repeat the name: "Vize" reads Animation/Character/Vize/Vize_SkeletonData.json.
std::shared_ptr<const SkeletonData> Character(const std::string& name) {
    return Read("Animation/Character/" + name + "/" + name + "_SkeletonData");
}

// An event key stores only an index into its skeleton's event list, so `data` must be the skeleton
// that `a` belongs to. Repeated events stay repeated and the order of the keys is kept.
std::vector<std::string> EventNames(const SkeletonData& data, const Animation& a) {
    std::vector<std::string> out;
    for (const EventKey& k : a.Events()) out.push_back(data.Events()[k.event].name);
    return out;
}

/// Whether `want` appears in `got` in this order (other events may come between).
bool InOrder(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    // `i` counts how many wanted names were met so far. For go, actionHit, back wanted and go,
    // step, actionHit, back raised, it goes 1, 1, 2, 3 and the answer is true. A back raised
    // before the hit is passed over and does not count. The size test keeps the scan from reading
    // past the end once all are found, and an empty `want` holds for anything.
    size_t i = 0;
    for (const std::string& e : got)
        if (i < want.size() && e == want[i]) ++i;
    return i == want.size();
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& e : v) s += (s.empty() ? "" : ", ") + e;
    return s;
}

// ---- every generated file ----

TEST(GeneratedRigs, EverySkeletonLoadsAndEveryPictureItNamesExists) {
    // The manifest lists the generated files one to a line, relative to the resource root, with
    // blank lines and # lines to be skipped.
    std::ifstream manifest(Paths::ResourcesRoot() / "Animation/.generated");
    ASSERT_TRUE(manifest) << "run tools/rigs/generate_rigs.py";
    std::set<std::string> files;
    std::vector<std::string> skeletons;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        files.insert(line);
        // Each .json entry is taken as a skeleton. The five characters of the extension are cut
        // off because Read puts them back; a line that is nothing but ".json" has no name and is
        // left out.
        if (line.size() > 5 && line.ends_with(".json")) skeletons.push_back(line.substr(0, line.size() - 5));
    }
    // Without a lower bound, an empty or cut-off manifest would make the loops below pass with
    // nothing checked.
    EXPECT_GE(skeletons.size(), 30u);
    for (const std::string& path : skeletons) {
        auto data = Read(path);
        // Read has already recorded the failure, so the loop moves on and the remaining files are
        // still reported in the same run.
        if (!data) continue;
        EXPECT_FALSE(data->Animations().empty()) << path;
        for (auto& a : data->Animations()) {
            EXPECT_GT(a->Duration(), 0) << path << " " << a->Name();
            // A key later than the duration would lie beyond the animation's end.
            for (const EventKey& k : a->Events()) EXPECT_LE(k.time, a->Duration()) << path << " " << a->Name();
        }
        for (const SlotData& s : data->Slots()) {
            // A slot with an empty name shows nothing at rest, which is allowed. A named
            // attachment must exist in the default skin, the one a figure wears before any other
            // is chosen.
            if (!s.attachment.empty()) {
                EXPECT_TRUE(data->DefaultSkin().Find(s.index, s.attachment)) << path << ": " << s.name << " shows " << s.attachment;
            }
        }
        for (const auto& skin : data->Skins())
            for (const SlotData& s : data->Slots())
                for (const auto& a : skin->Entries(s.index))
                    if (!a->sprite.empty()) {
                        // The two checks catch different mistakes: this one a picture that exists
                        // but is not among the generated files, the next one a picture that is
                        // listed but not on disk. Attachments without a sprite are skipped above.
                        EXPECT_TRUE(files.count(a->sprite + ".svg")) << path << ": " << s.name << "/" << a->name << " draws "
                                                                     << a->sprite;
                        EXPECT_TRUE(fs::exists(Paths::ResourcesRoot() / (a->sprite + ".svg"))) << a->sprite;
                    }
    }
}

// ---- the Vize rig ----

class VizeRig : public ::testing::Test {
protected:
    // Declared before the skeleton because members are initialised in this order and the skeleton
    // is built from the data.
    std::shared_ptr<const SkeletonData> data = Character("Vize");
    // Stays null when the rig did not load, so the tests that use it assert it first and fail
    // there instead of crashing.
    std::unique_ptr<Skeleton> skeleton = data ? std::make_unique<Skeleton>(data) : nullptr;
};

TEST_F(VizeRig, HasEverySlotBoneEventAndAnimationTheGameNames) {
    ASSERT_TRUE(data);
    const Json& n = Names();
    // Slots are looked up by index, where a negative value means not found; the other lookups
    // return a pointer that is null when the name is unknown.
    for (auto& s : n["slots"]) EXPECT_GE(data->FindSlotIndex(s.get<std::string>()), 0) << "slot " << s;
    for (auto& b : n["bones"]) EXPECT_TRUE(data->FindBone(b.get<std::string>())) << "bone " << b;
    for (auto& e : n["events"]) EXPECT_TRUE(data->FindEvent(e.get<std::string>())) << "event " << e;
    for (auto& a : n["animations"]) EXPECT_TRUE(data->FindAnimation(a.get<std::string>())) << "animation " << a;
    for (auto& a : n["meleeVariants"]["animations"])
        for (auto& s : n["meleeVariants"]["suffixes"]) {
            // Each animation is paired with each suffix, so a list of 4 animations and 7 suffixes
            // asks for 28 names.
            std::string name = a.get<std::string>() + s.get<std::string>();
            EXPECT_TRUE(data->FindAnimation(name)) << "animation " << name;
        }
    // "go" and "actionInit" carry the direction the combat code reads.
    EXPECT_EQ(data->FindEvent("go")->stringValue, "Front");
    // These values are read from the event's definition in the skeleton, not from a key in some
    // animation.
    EXPECT_FLOAT_EQ(data->FindEvent("go")->floatValue, 1);
    EXPECT_EQ(data->FindEvent("actionInit")->stringValue, "Front");
}

TEST_F(VizeRig, HasEveryEquipmentFaceAndGearAttachment) {
    ASSERT_TRUE(skeleton);
    const Json& n = Names();
    // The checks are not fatal, so one run lists each missing attachment with its slot.
    auto has = [&](const std::string& slot, const std::string& name) {
        EXPECT_TRUE(skeleton->GetAttachment(slot, name)) << slot << " / " << name;
    };
    for (auto& slot : n["setSlots"])
        for (auto& set : n["sets"]) has(slot, set);
    // Here the attachment's name is the part followed by the set, and each slot needs the full
    // product: 2 parts and 5 sets make 10 attachments.
    for (auto& [slot, parts] : n["partSetSlots"].items())
        for (auto& part : parts)
            for (auto& set : n["sets"]) has(slot, part.get<std::string>() + set.get<std::string>());
    for (auto& [slot, names] : n["named"].items())
        for (auto& name : names) has(slot, name);
    // Face slots hold exactly their numbers: hero creation sizes its sliders from the count.
    for (auto& [slot, count] : n["numbered"].items()) {
        // The names run from 0 to count - 1, so a count of 4 asks for "0" to "3". The loop finds
        // gaps and the count after it finds extras: a fifth attachment would pass the loop but not
        // the comparison.
        for (int i = 0; i < count.get<int>(); ++i) has(slot, std::to_string(i));
        EXPECT_EQ(skeleton->AttachmentCount(skeleton->FindSlotIndex(slot)), count.get<int>()) << slot;
    }
    // The helmets that leave the beard visible are open helmets; a new hero's slots start
    // from the default look (no helmet, the stick).
    EXPECT_EQ(skeleton->FindSlot("Weapon")->GetAttachment()->name, "Stick");
    EXPECT_EQ(skeleton->FindSlot("Helmet")->GetAttachment(), nullptr);
    // The tolerance covers a colour kept in 256 levels, where 0.7 has no exact value: 179/255 is
    // 0.702.
    EXPECT_NEAR(skeleton->FindSlot("Shadow")->color.a, 0.7f, 0.005f);
    EXPECT_FLOAT_EQ(skeleton->FindSlot("Crown")->color.a, 0) << "the crown shows on bosses only";
}

// A promise about a group of animations: each of them raises the listed events in this sequence.
// Other events may come in between, since the check is InOrder and not equality.
struct Contract {
    const char* what;
    std::vector<std::string> animations;
    std::vector<std::string> events;  // in this order
};

// Builds the table by value, because the weapon variants are appended to its rows before it is
// returned. An animation may raise more than its row says, but nothing in the row may be missing
// or swapped.
std::vector<Contract> HumanoidContracts() {
    std::vector<Contract> c = {
        {"melee: go, then the hit, then back",
         {"attackMelee", "attackMeleeAlt", "attackMeleeQuick", "attackMeleeSpecial", "attackMeleeStatus", "attackSelf",
          "attackShieldBash"},
         {"go", "actionHit", "back"}},
        {"critical melee: the charge first", {"attackMeleeCritic", "attackMeleeCriticAlt"}, {"actionInit", "go", "actionHit", "back"}},
        {"bow, throw and spells: aim, shoot, back",
         {"attackBow", "attackBowStatus", "attackBowCritic", "attackBowCriticTriple", "attackThrow", "attackThrowStatus",
          "attackCast", "attackCastSuper", "attackCastMega"},
         {"actionInit", "actionShoot", "back"}},
        {"buffs and potions: cast, back", {"cast", "drink"}, {"actionInit", "actionCast", "back"}},
        {"Omnivize ranged steps chain", {"attackOmnivizeMagic", "attackOmnivizeBow"}, {"actionInit", "actionShoot", "chainOmni"}},
        {"Omnivize melee steps chain", {"attackOmnivizeMelee1", "attackOmnivizeMelee2", "attackOmnivizeMelee3"},
         {"go", "actionHit", "chainOmni"}},
        {"a deflected shot brings the fighter back", {"blockDeflect"}, {"back"}},
        {"dodges close the evasion window", {"dodge", "dodgeFront", "dodgeUp", "dodgeBack", "dodgeDown"}, {"dodgeEnd"}},
        {"the agility trainer hits, then is back in guard",
         {"attackAgility", "attackAgilityDown", "attackAgilityFront", "attackAgilityUp", "attackMeleeUp", "attackMeleeSide"},
         {"actionHit", "back"}},
        {"the trainer raises back after a roll", {"roll"}, {"back"}},
        {"a landed catch appears, then is grabbed", {"fishingOutCatch"}, {"fishingCatchOut", "fishingGrabCatch"}},
        {"the blacksmith swings, then strikes", {"forge"}, {"ForgeInit", "Forge"}},
    };
    // The weapon variants behave like their base animation.
    for (const char* base : {"idleFight", "attackMelee", "attackMeleeAlt", "attackMeleeCritic"}) {
        // Looks for the row that lists the base under its exact name, so "attackMelee" does not
        // match "attackMeleeAlt", and adds the seven suffixed names to that same row. The melee
        // row grows from 7 animations to 21, through two bases, and the critical row from 2 to 9.
        for (Contract& k : c) {
            if (std::find(k.animations.begin(), k.animations.end(), base) == k.animations.end()) continue;
            for (const char* s : {"_Sword", "_Blunt", "_Spear", "_Daggers", "_Great", "_Staff", "_Default"})
                k.animations.push_back(std::string(base) + s);
            // The row has been found and extended, so the search ends and the next base starts
            // again from the top.
            break;
        }
    }
    return c;
}

TEST_F(VizeRig, ActionAnimationsRaiseWhatCombatWaitsForInOrder) {
    ASSERT_TRUE(data);
    // The trainer plays the same actions with its own rig, so both have to keep the whole table.
    for (const char* rig : {"Vize", "Trainer"}) {
        auto d = Character(rig);
        ASSERT_TRUE(d);
        for (const Contract& c : HumanoidContracts())
            for (const std::string& name : c.animations) {
                const Animation* a = d->FindAnimation(name);
                // Fatal, because the pointer is dereferenced on the next line; a missing animation
                // therefore ends the test at its first name.
                ASSERT_TRUE(a) << rig << " " << name;
                auto got = EventNames(*d, *a);
                EXPECT_TRUE(InOrder(got, c.events)) << rig << " " << name << " (" << c.what << "): raises " << Joined(got);
            }
    }
    // An action ends only once: none raises "back" twice, and the Omnivize steps never do; no idle
    // does either (waiting ends with its animation, and "back" would move an idling fighter home).
    for (auto& a : data->Animations()) {
        auto got = EventNames(*data, *a);
        // InOrder ignores extra events, so a second "back" would get past the check above and has
        // to be counted separately.
        EXPECT_LE(std::count(got.begin(), got.end(), "back"), 1) << a->Name();
        if (a->Name().starts_with("attackOmnivize") || a->Name().starts_with("idle")) {
            EXPECT_EQ(std::count(got.begin(), got.end(), "back"), 0) << a->Name();
        }
    }
}

TEST_F(VizeRig, PlayedHeadlessItRaisesItsEventsAtTheirTimesAndCompletesAfterThem) {
    ASSERT_TRUE(data);
    // The frame is much shorter than the gaps the order check cares about, and it also sets how
    // late an event may arrive in the checks below.
    engine::testing::Harness h{{.frameTime = 1.f / 60.f}};
    auto* w = SceneObject::Create("Hero")->AddComponent<WorldSkeleton>();
    w->Initialize(data);
    std::vector<std::pair<std::string, float>> seen;
    auto entry = w->GetAnimationState()->SetAnimation(0, "attackMelee", false);
    // Events and completion go into one list, so their order relative to each other can be
    // compared, each with the track time at which it arrived.
    entry->EventRaised.Add([&](TrackEntry& e, const AnimationEvent& ev) { seen.push_back({ev.name, e.TrackTime()}); });
    entry->Completed.Add([&](TrackEntry& e) { seen.push_back({"complete", e.TrackTime()}); });
    // Longer than the animation, so that completion falls inside the run.
    h.StepSeconds(1.2f);
    // Exactly three events and one completion: an additional event in this animation would fail
    // here, before the fixed indices below are used.
    ASSERT_EQ(seen.size(), 4u);
    const char* order[] = {"go", "actionHit", "back", "complete"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].first, order[i]);
        if (i > 0) {
            EXPECT_GE(seen[i].second, seen[i - 1].second);
        }
    }
    // Each arrives in the frame that passes its key.
    const Animation& a = entry->GetAnimation();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(seen[i].second, a.Events()[i].time);
        // The first frame at or after the key raises it, so the delay stays under one frame. A key
        // at 0.41 s is passed by frame 25, at 25/60 = 0.4167 s. The small extra term absorbs the
        // rounding of the summed frame times.
        EXPECT_LT(seen[i].second, a.Events()[i].time + 1.f / 60.f + 1e-4f);
    }
    EXPECT_GE(seen[3].second, a.Duration());
}

// ---- creatures, fish, chest, bow ----

TEST(CreatureRigs, FightersHaveTheBonesAnimationsAndEventsCombatExpects) {
    // The same demands are made of each listed fighter, so that combat can address them by common
    // names whatever the creature looks like.
    for (auto& f : Names()["fighters"]) {
        auto d = Character(f.get<std::string>());
        ASSERT_TRUE(d) << f;
        for (const char* bone : {"PointAbove", "PointCore", "BonePoint"}) {
            EXPECT_TRUE(d->FindBone(bone)) << f << " " << bone;
        }
        for (const char* slot : {"Shadow", "Crown"}) {
            EXPECT_GE(d->FindSlotIndex(slot), 0) << f << " " << slot;
        }
        // Only the event's definition is asked for here, not which animation raises it.
        EXPECT_TRUE(d->FindEvent("dodgeEnd")) << f;
        for (const char* anim : {"idleFight", "idleStun", "getHit", "getHitWeak", "getBlock", "die", "walk", "attackSelf"})
            EXPECT_TRUE(d->FindAnimation(anim)) << f << " " << anim;
        // Unlike the humanoid table, the critical blows are held to the plain melee order here,
        // without asking for a charge before "go".
        for (const char* anim : {"attackMelee", "attackMeleeCritic", "attackMeleeAlt", "attackMeleeCriticAlt"})
            EXPECT_TRUE(InOrder(EventNames(*d, *d->FindAnimation(anim)), {"go", "actionHit", "back"})) << f << " " << anim;
        for (const char* anim : {"attackCast", "attackCastSuper", "attackCastMega", "attackThrow"})
            EXPECT_TRUE(InOrder(EventNames(*d, *d->FindAnimation(anim)), {"actionInit", "actionShoot", "back"})) << f << " " << anim;
        EXPECT_TRUE(InOrder(EventNames(*d, *d->FindAnimation("cast")), {"actionInit", "actionCast", "back"})) << f;
    }
}

TEST(CreatureRigs, FamiliesCarryEveryVariantOnTheirSkinSlots) {
    for (auto& [family, skin] : Names()["creatureSkins"].items()) {
        auto d = Character(family);
        ASSERT_TRUE(d) << family;
        for (auto& slot : skin["slots"]) {
            int index = d->FindSlotIndex(slot.get<std::string>());
            // Fatal because the index is used to search the skin just below, where a negative one
            // would make no sense.
            ASSERT_GE(index, 0) << family << " " << slot;
            // Variants are attachments within the default skin, not skins of their own, so each
            // has to be present on each of the family's skin slots. A creature changed on only
            // some of them would mix two looks.
            for (auto& v : skin["variants"]) {
                EXPECT_TRUE(d->DefaultSkin().Find(index, v.get<std::string>())) << family << " " << slot << " " << v;
            }
        }
    }
}

TEST(CreatureRigs, SpecialFightersHaveTheirOwnAnimations) {
    auto kobold = Character("Kobold");
    ASSERT_TRUE(kobold);
    // The self-exploding kobold's blow ends its life, not its turn.
    const Animation* boom = kobold->FindAnimation("attackMelee_Boomer");
    ASSERT_TRUE(boom);
    auto events = EventNames(*kobold, *boom);
    EXPECT_TRUE(InOrder(events, {"go", "actionHit", "die"})) << Joined(events);
    // The order check alone would accept an extra "back", so its absence is tested on its own.
    EXPECT_EQ(std::count(events.begin(), events.end(), "back"), 0);

    for (const char* boss : {"Zaze", "Zaze2"}) {
        auto d = Character(boss);
        ASSERT_TRUE(d);
        // Four reactions in two phases make eight names for each boss, such as "getHit_Phase1".
        for (const char* base : {"getBlock", "getHit", "getHitWeak", "idleFight"})
            for (const char* phase : {"_Phase1", "_Phase2"})
                EXPECT_TRUE(d->FindAnimation(std::string(base) + phase)) << boss << " " << base << phase;
        // The blue flame hits on "actionHit", after its cast.
        EXPECT_TRUE(InOrder(EventNames(*d, *d->FindAnimation("attackCastSuper")), {"actionInit", "actionShoot", "actionHit", "back"}));
    }
    auto goblin = Character("Goblin");
    ASSERT_TRUE(goblin);
    // The suffixes differ from the humanoid ones: "Boss" appears here, while "_Great" and
    // "_Default" are not asked for.
    for (const char* v : {"Blunt", "Daggers", "Spear", "Staff", "Sword", "Boss"})
        EXPECT_TRUE(goblin->FindAnimation(std::string("idleFight_") + v)) << v;
}

TEST(PropRigs, FishChestAndBowHaveTheirAnimations) {
    for (auto& f : Names()["fish"]) {
        std::string name = f.get<std::string>();
        auto d = Read("Animation/Fish/" + name + "/" + name + "_SkeletonData");
        // A missing fish ends the test here, before the chest and the bow are looked at.
        ASSERT_TRUE(d) << name;
        for (const char* anim : {"idle", "swim"}) EXPECT_TRUE(d->FindAnimation(anim)) << name << " " << anim;
    }
    auto chest = Read("Animation/Chest/Chest_SkeletonData");
    ASSERT_TRUE(chest);
    for (const char* anim : {"fall", "open"}) EXPECT_TRUE(chest->FindAnimation(anim)) << anim;
    auto bow = Read("Animation/Bow/Bow_SkeletonData");
    ASSERT_TRUE(bow);
    for (const char* slot : {"Arrow", "Bow", "Hand2", "Hand2Fingers", "Hand1", "String1", "String2"})
        EXPECT_GE(bow->FindSlotIndex(slot), 0) << slot;
    for (const char* anim : {"idle", "load", "idle3D", "shoot"}) EXPECT_TRUE(bow->FindAnimation(anim)) << anim;

    // The chest opens: the lid changes picture and the glow comes up.
    Skeleton s(chest);
    AnimationState state(std::make_shared<AnimationStateData>(chest));
    // Not looped, so that advancing by the full length rests on the last pose instead of wrapping
    // round to the closed chest.
    state.SetAnimation(0, "open", false);
    state.Update(chest->FindAnimation("open")->Duration());
    // Update only moves the time forward; the pose changes when the state is applied, so the slots
    // must be read after this call.
    state.Apply(s);
    EXPECT_EQ(s.FindSlot("Lid")->GetAttachment()->name, "Open");
    EXPECT_FLOAT_EQ(s.FindSlot("Glow")->color.a, 1);
}

TEST(PropRigs, AFigureFromATemplateLoadsItsSkeletonAndStartsItsAnimation) {
    // As the battle chest sits in the combat scene: the designer names the data and the idle.
    engine::testing::Harness h{{.frameTime = 0.1f}};
    // The harness above comes first because the object is created in its world. The half time
    // scale is given so that the elapsed time shows whether the setting was taken over.
    Template chest("chest.json", Json::parse(R"({"name": "Chest", "components": [
        {"type": "WorldSkeleton", "skeletonData": "Animation/Chest/Chest_SkeletonData", "animation": "idle", "loop": true,
         "timeScale": 0.5, "sortingLayerName": "fighters", "sortingOrder": 3}]})"));
    SceneObject* o = Instantiate(chest);
    ASSERT_TRUE(o);
    auto* w = o->GetComponent<WorldSkeleton>();
    // The skeleton must be there right after instantiation, before any frame has run.
    ASSERT_TRUE(w && w->GetSkeleton());
    EXPECT_EQ(w->SkeletonDataPath(), "Animation/Chest/Chest_SkeletonData");
    EXPECT_EQ(w->SortingOrder(), 3);
    h.Step(4);
    auto current = w->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->AnimationName(), "idle");
    EXPECT_TRUE(current->Loop());
    // Four frames of 0.1 s at scale 0.5 give 0.2 s, so the first frame after creation counts as
    // well.
    EXPECT_NEAR(current->TrackTime(), 0.2f, 1e-4) << "at the designer's time scale";
}

}  // namespace
