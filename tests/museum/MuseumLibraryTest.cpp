// The hall's library: which books stand on the shelf for a save, where they stand, their alerts,
// a text book and a music book opened and closed by clicks, and the register opened from the
// share menu with the rooms' completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "TownFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GoldenImage.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/TextFormat.h"
#include "library/ZBInput.h"
#include "museum/BookData.h"
#include "museum/BookOpen.h"
#include "museum/Library.h"
#include "museum/MuseumTopMenu.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "state/MuseumCompletion.h"
#include "state/PetData.h"
#include "ui/Bar.h"

namespace gametest {
namespace {

using Museum::BookOpen;
using Museum::Library;

// Tests on this fixture change the item state first and call Enter("Museum") afterwards, then look
// up the shelf and the open book in the scene that results. Shelf and Book do a fresh lookup on
// each call.
class MuseumLibrary : public TownScene {
protected:
    Library* Shelf() { return Find<Library>(); }
    BookOpen* Book() { return Find<BookOpen>(); }
    // Works on a copy of the item state, sets one count and puts the whole state back, so other
    // items keep theirs. The count replaces the old one: 0 takes a book away again. It raises no
    // alert, unlike Acquire.
    void Own(ItemId id, int count) {
        auto state = State<ItemState>()->State();
        state.Set(std::string(engine::Str(id)), count);
        State<ItemState>()->SetState(state);
    }
    // Skips empty references and gives null when the book is not on the shelf. A caller that
    // dereferences the result at once must have put the book into the save before entering.
    Museum::ButtonBook* OnShelf(ItemId id) {
        for (const auto& b : Shelf()->Books())
            if (b && b->Id == id) return b.Get();
        return nullptr;
    }
};

TEST_F(MuseumLibrary, BooksStandSideBySideAndPassToTheNextShelfAtItsEnd) {
    // Ten books 36 wide, each overlapping the last by 12.
    std::vector<ItemId> ten(11, ItemId::BookCombat1);
    // Pins the width that the positions below are worked out from.
    EXPECT_EQ(Museum::BookData::GetSize(ItemId::BookCombat1), (engine::Vector2{36, 87}));
    const std::vector<engine::Vector2> at = Library::Layout(ten);
    // Each step is 36 - 12 = 24, so the tenth book (i = 9) stands at x = 216.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(at[i], (engine::Vector2{24.f * i, 0})) << i;
    // Going on at the same step would put it at x = 240; instead x returns to 0 and y drops by
    // 106.
    EXPECT_EQ(at[10], (engine::Vector2{0, -106})) << "the eleventh starts the second shelf";
    // The whole collection: no book passes a shelf's end, none stands on another.
    const std::vector<engine::Vector2> all = Library::Layout(ItemHelper::Books());
    // Pins the size of the collection; a new book must change this number too.
    ASSERT_EQ(all.size(), 18u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_LE(all[i].x, Library::shelfWidth);
        // With j below i, each pair of books is compared once.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(all[i] == all[j]) << i << " on " << j;
    }
    // Past the second shelf a further shelf starts below it.
    const std::vector<engine::Vector2> many = Library::Layout(std::vector<ItemId>(21, ItemId::BookCombat1));
    // Ten books fill a shelf, so index 20 is the first of the third shelf, at 2 * -106 = -212.
    EXPECT_EQ(many[20], (engine::Vector2{0, -212}));
    EXPECT_EQ(Museum::BookData::GetSize(ItemId::BookMusicTurtle), (engine::Vector2{40, 82.5f})) << "the music books' shared look";
    EXPECT_EQ(Museum::BookData::SpriteShelfName(ItemId::BookRing2), "BookClosedBlue1");
}

// One test enters the museum three times, so it also shows that the shelf is filled anew from the
// item state on each entry.
TEST_F(MuseumLibrary, TheShelfHoldsTheBooksOfTheSave) {
    struct Case {
        std::vector<ItemId> owned;
    };
    // No book, one book, and three books given in an order of their own.
    const std::vector<Case> cases{{{}}, {{ItemId::BookFish1}}, {{ItemId::BookRing3, ItemId::BookCombat1, ItemId::BookMusicTurtle}}};
    for (const Case& c : cases) {
        // The number of books owned (0, 1 or 3) is enough to tell the cases apart in a failure
        // message.
        SCOPED_TRACE(c.owned.size());
        auto* items = State<ItemState>();
        // The item state lives on between cases, so what the case before owned has to be cleared
        // first.
        for (ItemId id : ItemHelper::Books()) Own(id, 0);
        for (ItemId id : c.owned) Own(id, 1);
        // Only the three-book case holds BookCombat1, so this proves that both the clearing and
        // the giving took effect before the scene is entered.
        ASSERT_EQ(items->Has(ItemId::BookCombat1), c.owned.size() == 3);
        Enter("Museum");
        Seconds(0.5f);
        std::vector<ItemId> expected;
        // The expected order is that of ItemHelper::Books(), not that of the case: the shelf sorts
        // by collection, whatever order the books were given in.
        for (ItemId id : ItemHelper::Books())
            if (std::find(c.owned.begin(), c.owned.end(), id) != c.owned.end()) expected.push_back(id);
        std::vector<ItemId> shown;
        for (const auto& b : Shelf()->Books()) {
            ASSERT_TRUE(b);
            shown.push_back(b->Id);
            EXPECT_EQ(b->sprite->GetSprite() != nullptr, true) << engine::Str(b->Id);
            EXPECT_EQ(b->structure->SizeDelta(), Museum::BookData::GetSize(b->Id));
        }
        EXPECT_EQ(shown, expected);
        // The lookup also finds a BookOpen whose object is inactive, which is why the closed state
        // can be checked here.
        EXPECT_FALSE(Book()->Owner().ActiveSelf()) << "no book open on entering";
    }
}

// Follows one book through its whole cycle: new with an alert, opened by a click on the shelf,
// marked as read, and closed by a click on the page.
TEST_F(MuseumLibrary, ANewBookShowsItsAlertUntilAClickOpensItsPagesAndAnotherClickClosesIt) {
    // Acquire marks the book as new, while Own below only sets a count. The pair shows that the
    // alert comes from the new mark and not from owning the book.
    State<ItemState>()->Acquire(ItemId::BookCombat1);
    Own(ItemId::BookFish1, 1);
    Enter("Museum");
    Seconds(0.5f);
    Museum::ButtonBook* combat = OnShelf(ItemId::BookCombat1);
    Museum::ButtonBook* fish = OnShelf(ItemId::BookFish1);
    ASSERT_NE(combat, nullptr);
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(combat->Alert()->ActiveSelf()) << "bought, not read";
    EXPECT_FALSE(fish->Alert()->ActiveSelf());

    // The click goes to the book's rectangle on the shelf; the second that follows gives the
    // opening time to finish before the panels are checked.
    ClickOn(*combat->Rect());
    Seconds(1);
    BookOpen* book = Book();
    EXPECT_TRUE(BookOpen::IsOpen());
    EXPECT_TRUE(book->Owner().ActiveSelf());
    EXPECT_EQ(book->Title()->Term(), "Items/Name/Unique/BookCombat1");
    EXPECT_TRUE(book->Title()->Owner().ActiveSelf());
    EXPECT_TRUE(book->ContentText()->Owner().ActiveSelf());
    EXPECT_EQ(book->ContentText()->GetText(), Loc::Get("Items/BookCombat1"));
    // Without this, the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(book->ContentText()->GetText().empty());
    // A text book shows its title and text alone; the sheet and the register belong to the other
    // two ways of opening the same BookOpen.
    EXPECT_FALSE(book->MusicSheet()->Owner().ActiveSelf());
    EXPECT_FALSE(book->RegisterPanel()->Owner().ActiveSelf());
    EXPECT_FALSE(combat->Alert()->ActiveSelf()) << "read now";
    const auto& fresh = State<ItemState>()->New();
    // The new mark must be gone from the item state as well, not just from the picture, or the
    // alert would be back on the next visit.
    EXPECT_EQ(std::find(fresh.begin(), fresh.end(), ItemId::BookCombat1), fresh.end());

    ClickOn(*book->Page());
    Seconds(0.6f);
    EXPECT_FALSE(BookOpen::IsOpen());
    EXPECT_FALSE(book->Owner().ActiveSelf()) << "closed back into its shelf";
}

// Compares the sheet with the pet's own melody data, so a changed melody needs no change here.
TEST_F(MuseumLibrary, AMusicBookWritesItsPetsMelodyWithTheSkillKeys) {
    Own(ItemId::BookMusicCrabRed, 1);
    Enter("Museum");
    Seconds(0.5f);
    // Relies on Own above: OnShelf would give null for a book that is not owned.
    ClickOn(*OnShelf(ItemId::BookMusicCrabRed)->Rect());
    Seconds(1);
    BookOpen* book = Book();
    EXPECT_TRUE(book->MusicSheet()->Owner().ActiveSelf());
    EXPECT_FALSE(book->ContentText()->Owner().ActiveSelf());
    // The melody's numbers count from 1: a 1 stands for the input "Skill1" and, further down, for
    // lines[0].
    const std::vector<int>& melody = State<Pet::PetData>()->Get(NpcId::CrabRed)->Melody;
    std::vector<std::string> keys;
    for (int v : melody) {
        std::string k = RUzevivur::ZBInput::GetInputName("Skill" + std::to_string(v), true, 0);
        // toupper is undefined for negative values, so each char passes through unsigned char
        // first; key names may hold bytes above 127.
        for (char& ch : k) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        keys.push_back(k);
    }
    EXPECT_EQ(book->NoteTexts(), keys);
    // Spread evenly from -180 to 180, each on the staff line of its note.
    engine::SceneObject* notes = book->noteContainer.Get();
    // Stops the test before Child(i) is asked for a note that is not there.
    ASSERT_EQ(notes->ChildCount(), melody.size());
    for (size_t i = 0; i < melody.size(); ++i) {
        const engine::Vector2 at = notes->Child(i)->GetComponent<engine::RectTransform>()->AnchoredPosition();
        // The step is 360 / (n - 1), so five notes would stand at -180, -90, 0, 90 and 180. The
        // formula needs a melody of at least two notes.
        EXPECT_FLOAT_EQ(at.x, -180 + 360.f * i / (melody.size() - 1)) << i;
        EXPECT_FLOAT_EQ(at.y, book->lines[melody[i] - 1]->AnchoredPosition().y) << i;
    }
    ClickOn(*book->Page());
    Seconds(0.6f);
    EXPECT_FALSE(BookOpen::IsOpen());
}

// Uses a save to which no book was given: the register is reached through the menu's button and
// does not depend on the shelf.
TEST_F(MuseumLibrary, TheRegisterOpensFromTheShareMenuWithTheRoomsCompletion) {
    Enter("Museum");
    Seconds(1);
    auto* menu = Find<Museum::MuseumTopMenu>();
    ClickOn(*menu->ButtonOpen()->Rect());
    Seconds(1);
    BookOpen* book = Book();
    EXPECT_TRUE(BookOpen::IsOpen()) << "even with no book on the shelf";
    EXPECT_TRUE(book->RegisterPanel()->Owner().ActiveSelf());
    EXPECT_FALSE(book->Title()->Owner().ActiveSelf()) << "the register shows no title";
    auto* completion = State<Museum::MuseumCompletion>();
    // The order of this array is the order of the bars: Aquarium is Bar(0), Trophies is Bar(3).
    const RUzevivur::Completion rooms[4] = {completion->Aquarium(), completion->Gallery(), completion->Armory(), completion->Trophies()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(book->Bar(i)->Max(), rooms[i].total);
        EXPECT_EQ(book->Bar(i)->Curr(), rooms[i].current);
    }
    ClickOn(*book->Page());
    Seconds(1);
    EXPECT_FALSE(BookOpen::IsOpen());
    // One click on the page must close both the book and the menu it was opened from.
    EXPECT_FALSE(menu->IsOpen()) << "the share menu closes with its register";
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

/// Pictures of the library for a person to look at (VIZE_SHOTS=<folder>): the shelf of a player
/// who owns most books, then a text book, a music book and the register opened.
template <int Width, int Height>
class LibraryShots : public TownScene {
protected:
    LibraryShots() : TownScene(GameTestOptions{"", false, Width, Height}) { AllowLogs(); }
    // Checks no pixels: it only saves pictures, and each step waits long enough for the screen to
    // settle before the next frame is saved.
    void Shoot() {
        const char* folder = std::getenv("VIZE_SHOTS");
        // The skip also returns from Shoot, so nothing below runs without a folder.
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        auto state = State<ItemState>()->State();
        for (ItemId id : ItemHelper::Books()) state.Set(std::string(engine::Str(id)), 1);
        State<ItemState>()->SetState(state);
        // Acquire marks this one book as new, so the picture of the shelf includes an alert.
        State<ItemState>()->Acquire(ItemId::BookEconomy);
        Enter("Museum");
        Seconds(2);
        // Becomes part of the file name, such as "LibraryText-1280x720", so the two sizes do not
        // overwrite each other.
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        engine::testing::golden::SaveFrame(Picture(), folder, "Library-" + size);
        Library* shelf = Find<Library>();
        for (const auto& [id, name] : std::vector<std::pair<ItemId, std::string>>{{ItemId::BookCombat1, "Text"},
                                                                                  {ItemId::BookMusicTurtle, "Music"}}) {
            for (const auto& b : shelf->Books())
                if (b->Id == id) ClickOn(*b->Rect());
            Seconds(1.5f);
            engine::testing::golden::SaveFrame(Picture(), folder, "Library" + name + "-" + size);
            // The open book has to be closed before the next click on the shelf or the menu.
            ClickOn(*Find<BookOpen>()->Page());
            Seconds(1);
        }
        ClickOn(*Find<Museum::MuseumTopMenu>()->ButtonOpen()->Rect());
        Seconds(1.5f);
        engine::testing::golden::SaveFrame(Picture(), folder, "LibraryRegister-" + size);
    }
};
using LibraryShots720 = LibraryShots<1280, 720>;
using LibraryShots1080 = LibraryShots<1920, 1080>;
// The aliases are needed because the comma in LibraryShots<1280, 720> would split the arguments of
// the TEST_F macro.
TEST_F(LibraryShots720, Library) { Shoot(); }
TEST_F(LibraryShots1080, Library) { Shoot(); }

}  // namespace
}  // namespace gametest
