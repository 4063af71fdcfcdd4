// Display texts, identifier strings, collections and the scene-object and transform extensions.

#include "LibraryFixture.h"
#include "library/Couple.h"
#include "library/ZBColors.h"
#include "library/ZBExtCollection.h"
#include "library/ZBUtils.h"
#include "library/ZBExtString.h"
#include "library/ZBExtTransform.h"
#include "library/ZBExtWorldObject.h"

using namespace RUzevivur;
using engine::Component;
using engine::SceneObject;
using engine::Vector3;
using librarytest::LibraryTest;

namespace {

// The names listed after the enum are the texts that Str returns and ToEnum accepts, so a new
// value has to be added in both places.
enum class Status { Burn, Confused, Poison };
ENGINE_ENUM_NAMES(Status, Burn, Confused, Poison)

class Marker : public engine::Component {
    // An empty component whose presence and address are all the searches below need to check.
    ENGINE_TYPE(Marker, engine::Component)
};
ENGINE_REGISTER(Marker)

class LibraryExtensions : public LibraryTest {};

TEST_F(LibraryExtensions, DisplayTextOfValues) {
    EXPECT_EQ(ZBExtObject::Str(Status::Poison), "Poison");
    EXPECT_EQ(ZBExtObject::Str(0.5f), "0.5");
    // Whole floats print without a decimal point, which texts built from statistics rely on.
    EXPECT_EQ(ZBExtObject::Str(2.f), "2");
    EXPECT_EQ(ZBExtObject::Str(std::string("text")), "text");
    EXPECT_EQ(ZBExtObject::Str(12), "12");
    EXPECT_EQ(ZBExtObject::Str(Couple(1, 2)), "(1;2)");
    SceneObject* o = SceneObject::Create("Box");
    EXPECT_EQ(ZBExtObject::Str(o), "Box (SceneObject)");
    Marker* m = o->AddComponent<Marker>();
    // Held through the base pointer so that TryCast has to recover the concrete type at run time.
    Component* asComponent = m;
    Marker* cast = nullptr;
    EXPECT_TRUE(ZBExtObject::TryCast(asComponent, cast));
    EXPECT_EQ(cast, m);
    Component* none = nullptr;
    // On failure TryCast also overwrites the output with null, so the pointer from the earlier
    // success does not survive.
    EXPECT_FALSE(ZBExtObject::TryCast(none, cast));
    EXPECT_EQ(cast, nullptr);
}

TEST_F(LibraryExtensions, IdentifierStrings) {
    struct Case {
        const char* in;
        const char* spaced;
        std::vector<std::string> pieces;
    };
    // A split falls before each capital and each digit, apart from the first character: F10 gives
    // three pieces and ABC also three, so numbers and abbreviations do not stay together. Text
    // without either stays whole, and an empty string gives one empty piece, not an empty list.
    const Case cases[] = {
        {"LeftArrow", "Left Arrow", {"Left", "Arrow"}},
        {"Alpha1", "Alpha 1", {"Alpha", "1"}},
        {"F10", "F 1 0", {"F", "1", "0"}},
        {"Space", "Space", {"Space"}},
        {"ABC", "A B C", {"A", "B", "C"}},
        {"GoblinArcher", "Goblin Archer", {"Goblin", "Archer"}},
        {"ShiftR", "Shift R", {"Shift", "R"}},
        {"Mouse0", "Mouse 0", {"Mouse", "0"}},
        {"abc", "abc", {"abc"}},
        {"", "", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZBExtString::CamelSpace(c.in), c.spaced) << c.in;
        EXPECT_EQ(ZBExtString::CamelList(c.in), c.pieces) << c.in;
    }
    EXPECT_EQ(ZBExtString::FirstToUpper("hello world"), "Hello world");
    // A single letter is the shortest input with something to raise and has no remainder to
    // append.
    EXPECT_EQ(ZBExtString::FirstToUpper("a"), "A");
    EXPECT_EQ(ZBExtString::GetLastChars("Chapter3", 1), "3");
    // Asking for zero characters is valid and gives an empty string.
    EXPECT_EQ(ZBExtString::GetLastChars("Chapter3", 0), "");
    EXPECT_EQ(ZBExtString::Quote("abc"), "\"abc\"");
    EXPECT_TRUE(ZBExtString::StartsWith("Helmet", {"Hel", "Arm"}));
    // One matching prefix is enough, so an empty list matches nothing, while an empty prefix
    // matches any text.
    EXPECT_FALSE(ZBExtString::StartsWith("Helmet", {}));
    EXPECT_TRUE(ZBExtString::StartsWith("Helmet", {""}));
    EXPECT_EQ(ZBExtString::ToEnum<Status>("Burn"), Status::Burn);
    // Names must match exactly, including case; anything else throws instead of falling back to a
    // default value.
    EXPECT_THROW(ZBExtString::ToEnum<Status>("burn"), std::invalid_argument);
    EXPECT_THROW(ZBExtString::ToEnum<Status>(""), std::invalid_argument);
}

TEST_F(LibraryExtensions, CollectionsDrawShuffleAndFindDuplicates) {
    // With one element there is nothing to swap, and the shuffle must still end and leave the list
    // as it was.
    std::vector<int> one{42};
    ZBExtCollection::Randomize(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = many;
    ZBExtCollection::Randomize(shuffled);
    // The shuffled order is unpredictable, so the copy is sorted and compared with the ascending
    // original. That shows no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
    // A seeded run shuffles (and picks enum values) the same way each time it is played.
    auto seededDraws = [&many] {
        // Seeding inside the lambda restarts the random sequence on each call, and the fresh copy
        // of the list gives the shuffle the same start. The enum draw follows the shuffle, so it
        // also depends on how many numbers the shuffle uses.
        engine::Random::InitState(77);
        auto list = many;
        ZBExtCollection::Randomize(list);
        return std::pair{list, RUzevivur::ZBUtils::RandInEnum<Status>()};
    };
    const auto first = seededDraws();
    // These shuffles advance the generator, so the second run can only match the first because of
    // the seed.
    for (int i = 0; i < 3; ++i) ZBExtCollection::Randomize(shuffled);  // draws between the runs
    EXPECT_EQ(seededDraws(), first);

    EXPECT_TRUE(ZBExtCollection::GetDoublon(std::vector<std::string>{"x", "y", "z"}).empty());
    // Both members of a matching pair are returned, not one copy per duplicated value.
    EXPECT_EQ(ZBExtCollection::GetDoublon(std::vector<int>{1, 1}), (std::vector<int>{1, 1}));
    EXPECT_EQ(ZBExtCollection::GetDoublon(std::vector<std::string>{"a", "b", "a"}),
              (std::vector<std::string>{"a", "a"}));
    // Results grow with the number of pairs: three equal entries form three pairs of two, so 6
    // elements come back from a list of 3.
    EXPECT_EQ(ZBExtCollection::GetDoublon(std::vector<std::string>{"a", "a", "a"}).size(), 6u);

    // A part of the name is enough to match: "Shi" picks Shield and passes over Sword.
    EXPECT_EQ(ZBExtCollection::GetNamed(std::vector<std::string>{"Sword", "Shield"}, "Shi"), "Shield");
    // No match gives an empty string, so a caller has to test for that rather than expect an
    // exception.
    EXPECT_EQ(ZBExtCollection::GetNamed(std::vector<std::string>{"Sword"}, "Bow"), "");
    EXPECT_EQ(ZBExtCollection::Concat(std::vector<int>{1}, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
    // The largest element is 8, so every draw must stay below 9.
    for (int i = 0; i < 50; ++i) EXPECT_LT(ZBExtCollection::GetRandom(many), 9);
}

TEST_F(LibraryExtensions, ListingsOnlyInDebugMode) {
    std::vector<std::string> names{"Ana", "Bo"};
    engine::OrderedMap<std::string, float> stats{{"A", 1}, {"B", 2}};
    // Outside debug mode the listing is not even built: the result is empty and nothing is logged,
    // although the flag asks for logging.
    EXPECT_EQ(ZBExtCollection::Log(names, "Male name", true), "");
    EXPECT_EQ(ZBExtCollection::Log(stats, "Stats", true, false), "");
    EXPECT_TRUE(Logs().Entries().empty());
    engine::OrderedMap<std::string, float> empty;
    // With debug mode off the check passes for a missing key, so true does not prove that the key
    // exists.
    EXPECT_TRUE(ZBExtCollection::DebugCheckKey(empty, std::string("missing")));

    // From here on the same calls produce text. The flag after the title decides whether it is
    // also written to the log.
    ZBDebug::SetDebugMode(true);
    // The text is returned but not logged, which is why the log is still empty on the next line.
    EXPECT_EQ(ZBExtCollection::Log(names, "Male name", false), "Male name contains [Ana] [Bo] ");
    EXPECT_TRUE(Logs().Entries().empty());
    EXPECT_EQ(ZBExtCollection::Log(stats, "Stats", true, false), "Stats contains: A = 1, B = 2, ");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Stats contains: A = 1, B = 2, "));
    // The last flag puts each entry on its own line and also changes the heading, which loses
    // "contains:".
    EXPECT_EQ(ZBExtCollection::Log(stats, "Stats", false, true), "Stats\nA = 1\nB = 2\n");
    // In debug mode the same missing key now fails the check and logs an error; the check reports
    // it without throwing.
    EXPECT_FALSE(ZBExtCollection::DebugCheckKey(empty, std::string("missing")));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, " do not have a key missing"));
    EXPECT_TRUE(ZBExtCollection::DebugCheckKey(stats, std::string("A")));
}

TEST_F(LibraryExtensions, TransformComponentsAloneAndCopies) {
    SceneObject* o = SceneObject::Create("Mover");
    auto& t = o->GetTransform();
    t.SetPosition({1, 2, 3});
    // Each helper changes one component and carries the other two over, so y and z stay 2 and 3;
    // AddY then makes y 2 + 1 = 3.
    ZBExtTransform::SetX(t, 9);
    EXPECT_EQ(t.Position(), Vector3(9, 2, 3));
    ZBExtTransform::AddY(t, 1);
    EXPECT_EQ(t.Position(), Vector3(9, 3, 3));
    t.SetLocalEulerAngles({10, 20, 30});
    // Sets the angle rather than adding to it: z goes from 30 to 80, while x and y keep their 10
    // and 20 within rounding.
    ZBExtTransform::SetAngleZ(t, 80);
    Vector3 e = t.LocalEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    EXPECT_NEAR(e.z, 80, 1e-3f);
    ZBExtTransform::SetScaleY(t, 4);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 4, 1));

    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* source = SceneObject::Create("Source", parent);
    source->GetTransform().SetLocalPosition({5, 6, 7});
    source->GetTransform().SetLocalScale({2, 2, 2});
    // The target adopts the source's parent and then shows the source's local position and scale,
    // replacing its own (9, 3, 3) and (1, 4, 1).
    ZBExtTransform::Copy(t, source->GetTransform(), true, false, true, true);
    EXPECT_EQ(o->Parent(), parent);
    EXPECT_EQ(t.LocalPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
}

TEST_F(LibraryExtensions, ComponentsByNameAndTag) {
    // The tree is Root with a Marker, below it a Part without one and an inactive Hidden with one,
    // and below the first Part a second Part with a Marker. Shared names and the missing Marker
    // are what the searches must cope with.
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<Marker>();
    SceneObject* a = SceneObject::Create("Part", root);
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    SceneObject* b = SceneObject::Create("Part", a);
    b->AddComponent<Marker>();

    EXPECT_EQ(ZBExtWorldObject::GetComponentNamed<Marker>(*root, "Root", false), root->GetComponent<Marker>());
    // The last argument decides whether inactive objects take part in the search, so Hidden is
    // found with true and not with false.
    EXPECT_EQ(ZBExtWorldObject::GetComponentNamed<Marker>(*root, "Hidden", false), nullptr);
    EXPECT_EQ(ZBExtWorldObject::GetComponentNamed<Marker>(*root, "Hidden", true), hidden->GetComponent<Marker>());
    EXPECT_EQ(ZBExtWorldObject::GetComponentNamed<Marker>(*root, "Part", true), nullptr);  // the first Part has none
    // An object that matches by name but lacks the component still takes up a slot as null.
    // Callers must check each entry before using it.
    auto parts = ZBExtWorldObject::GetComponentsNamed<Marker>(*root, "Part", true);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], nullptr);
    EXPECT_EQ(parts[1], b->GetComponent<Marker>());
    // The search climbs from the inner Part past its parent to Root.
    EXPECT_EQ(ZBExtWorldObject::GetComponentNamedInParent<Marker>(*b, "Root", true), root->GetComponent<Marker>());

    root->SetTag("Slider");
    b->SetTag("Slider");
    hidden->SetTag("Slider");
    // The order is depth first: Root, then the inner Part, then Hidden. The outer Part has no tag
    // but its children are still searched, and inactive objects are included.
    auto tagged = ZBExtWorldObject::GetComponentsInChildrenWithTag<Marker>(*root, "Slider");
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[0], root->GetComponent<Marker>());  // a tagged parent before its tagged children
    EXPECT_EQ(tagged[1], b->GetComponent<Marker>());
    EXPECT_EQ(tagged[2], hidden->GetComponent<Marker>());

    // A missing component gives null plus a logged error, so the caller still has to handle null.
    EXPECT_EQ(ZBExtWorldObject::GetComponentCheck<Marker>(*a), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Expected to find component of type "));

    // The layer reaches grandchildren and inactive objects as well as direct children.
    ZBExtWorldObject::SetLayerRecursively(*root, 5);
    EXPECT_EQ(hidden->Layer(), 5);
    EXPECT_EQ(b->Layer(), 5);
    engine::Ref<SceneObject> child = a;
    // The children count as destroyed at once, as the Ref shows, while the child count is checked
    // after a step.
    ZBExtWorldObject::Clear(*root);
    EXPECT_FALSE(child);
    H().Step();
    EXPECT_EQ(root->ChildCount(), 0u);
}

TEST_F(LibraryExtensions, PaletteAndListings) {
    EXPECT_EQ(ZBColors::Alpha0, engine::Color(1, 1, 1, 0));
    EXPECT_EQ(ZBColors::Feskarn, engine::Color(1, 0.27f, 0.05f, 1));
    EXPECT_EQ(ZBColors::SetAlpha(ZBColors::Gold, 0.5f).a, 0.5f);
    EXPECT_EQ(ZBColors::Random().a, 1);
    // The separator follows every item, the last one included, so the closing bracket comes after
    // ", "; an empty list prints no separator.
    EXPECT_EQ(ZBExtArmatureKit::display(std::vector<std::string>{"a", "b"}, "Slots"), "Slots=[a, b, ]");
    EXPECT_EQ(ZBExtArmatureKit::display(std::vector<std::string>{}, "T"), "T=[]");
    ZBExtArmatureKit::log(std::vector<int>{1, 2}, "Bones");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Bones -> contains : 1, 2, "));
}

}  // namespace
