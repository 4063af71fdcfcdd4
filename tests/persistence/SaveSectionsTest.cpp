// The save sections of a run: which section writes each entry of the record, in the record's
// order whatever the order they registered in, and what is reported when the sections and the
// record's keys do not match.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "library/BuildSettings.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"
#include "persistence/SaveSections.h"
#include "persistence/SaveSystem.h"
#include "SavedGame.h"

using engine::LogLevel;
using System::SaveSections;

namespace {

/// A section that notes what it is asked to do.
class NotingSection final : public System::SaveSection {
public:
    // The list is held by reference, so the sections of a case append to one shared list, and the
    // order of its entries shows the order of calls across sections. The list must outlive the
    // sections.
    NotingSection(std::shared_ptr<SaveSections> sections, std::vector<const char*> keys, std::vector<std::string>& notes)
        : SaveSection(std::move(sections)), keys_(std::move(keys)), notes_(notes) {}
    std::vector<const char*> Keys() const override { return keys_; }
    // Can append although the method is const: the member is a reference, and const does not reach
    // what it refers to.
    void Write(std::string_view key) const override { notes_.emplace_back(key); }
    // The section is named by its first key, so it needs at least one: front() of an empty vector
    // is undefined.
    void Read(const System::SaveReader&) override { notes_.push_back(std::string("read ") + keys_.front()); }
    void Check(const System::SaveChecker&) override {}
    void Commit() override {}

private:
    std::vector<const char*> keys_;
    std::vector<std::string>& notes_;
};

std::string SlotBytes() {
    std::ifstream in(RUzevivur::SaveSystem::SlotPath(0), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr const char* Order[] = {"a", "b", "c", "d"};

TEST(SaveSectionsTest, EntriesFollowTheRecordsOrderAndMismatchesAreReported) {
    struct Case {
        const char* name;
        /// The sections' keys, in the order they register; the same index twice registers one
        /// section twice.
        std::vector<std::vector<const char*>> sections;
        std::vector<int> registrations;
        std::vector<std::string> written;
        // A section's place comes from whichever of its keys stands first in the record, but its
        // note carries the first key it lists: {"c", "a"} appears as "read c" ahead of "read b",
        // because its "a" opens the record.
        std::vector<std::string> readFirst;  // the first key of each section, in reading order
        // One bad key costs a section its other keys too: {"b", "c"} clashes over "b" with the
        // section before it, so "c" ends up here though no other section claims it.
        std::vector<std::string> unwritten;
        const char* error;  // empty: none
    } cases[] = {
        {"any registration order", {{"d"}, {"c", "a"}, {"b"}}, {0, 1, 2}, {"a", "b", "c", "d"},
         {"read c", "read b", "read d"}, {}, ""},
        {"keys nobody writes", {{"c"}, {"a"}}, {0, 1}, {"a", "c"}, {"read a", "read c"}, {"b", "d"}, ""},
        {"a key claimed twice", {{"a", "b"}, {"b", "c"}, {"d"}}, {0, 1, 2}, {"a", "b", "d"},
         {"read a", "read d"}, {"c"}, "'b' is written by two sections"},
        {"a key twice in one section", {{"a", "b", "c"}, {"d", "d"}}, {0, 1}, {"a", "b", "c"}, {"read a"},
         {"d"}, "'d' is written by two sections"},
        {"a key outside the record", {{"a", "b", "c"}, {"d", "z"}}, {0, 1}, {"a", "b", "c"}, {"read a"},
         {"d"}, "'z' has no place in the record's order"},
        {"one section registered twice", {{"a", "b", "c", "d"}}, {0, 0}, {"a", "b", "c", "d"}, {"read a"}, {},
         "registered twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture logs;
        auto registry = std::make_shared<SaveSections>(Order);
        std::vector<std::string> notes;
        std::vector<std::unique_ptr<NotingSection>> sections;
        for (auto& keys : c.sections) sections.push_back(std::make_unique<NotingSection>(registry, keys, notes));
        for (int index : c.registrations) sections[index]->Initialize();

        registry->Write();
        EXPECT_EQ(notes, c.written);
        // Drops the write notes, so that the next comparison sees the reading order alone.
        notes.clear();
        for (System::SaveSection* section : registry->InRecordOrder()) section->Read(System::SaveReader(false));
        EXPECT_EQ(notes, c.readFirst);
        EXPECT_EQ(registry->Unwritten(), c.unwritten);
        if (*c.error)
            EXPECT_TRUE(logs.Contains(LogLevel::Error, c.error));
        else
            EXPECT_EQ(logs.Count(LogLevel::Error), 0);
    }
}

TEST(SaveSectionsTest, ASectionGoneLeavesItsEntriesUnwrittenAndTheSlotUnsaved) {
    engine::testing::Harness h;
    BuildSettings::SetVersion(0.882f);
    RUzevivur::SaveSystem::ResetForTests();
    SavedGame g;
    g.manager.Load();
    ASSERT_TRUE(g.manager.Save());
    const std::string saved = SlotBytes();

    // Changes the state after the good save, so that a save which went through would leave other
    // bytes in the slot and the last comparison would notice.
    g.money.SetValue(55);
    // Destroys the hero's section, found by its type. The record's order still lists its three
    // entries, which now have no section to write them; the save must be refused as a whole rather
    // than go out without them.
    std::erase_if(g.stateSections, [](const auto& s) {
        return dynamic_cast<System::StateSection<HeroState>*>(s.get()) != nullptr;
    });
    EXPECT_FALSE(g.manager.Save());
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "'heroName', 'heroStatsPoints', 'heroStats'"));
    EXPECT_EQ(SlotBytes(), saved);
}

}  // namespace
