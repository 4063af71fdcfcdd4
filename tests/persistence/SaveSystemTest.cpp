// Save slots: the record format, encryption at rest, damaged slots and backups.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include <sys/stat.h>

#include "engine/core/Reflect.h"
#include "engine/storage/FileLayer.h"
#include "engine/testing/Harness.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveSystem.h"

using namespace RUzevivur;
using engine::OrderedMap;

namespace {

// A record with one number. Reflect gives the field the name it is stored under, so a State of 2
// is written as {**State**:2}, with asterisk pairs where the quotes would be.
struct StageRecord {
    int State = 0;
    static void Reflect(engine::StructFields<StageRecord>& f) { f.Field("State", &StageRecord::State); }
    bool operator==(const StageRecord&) const = default;
};

// Pairs a text with a float, so that one record can test both the quoting of awkward texts and
// numbers that are not finite.
struct NamedRecord {
    std::string name;
    float level = 0;
    static void Reflect(engine::StructFields<NamedRecord>& f) {
        f.Field("name", &NamedRecord::name).Field("level", &NamedRecord::level);
    }
};

// The gap in the values matters: Dog must be written as 3, its value, and not as 1, its position.
enum class Pet { None = 0, Dog = 3 };

// googletest builds a new fixture object for each test, so the Harness below is set up before a
// test's body and torn down after it. Loops inside one test share the Harness and its data folder,
// and must reset what they need reset.
class SaveSlots : public ::testing::Test {
protected:
    // Reads the file as it lies on disk, encrypted or not. A missing file gives an empty string.
    std::string FileBytes(int slot) {
        std::ifstream in(SaveSystem::SlotPath(slot), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces a file without SaveSystem knowing, as an outside change would. The suffix goes onto
    // the whole path with no separator, so ".bak" names the slot's backup. The temporary stream is
    // closed at the end of the statement, so the bytes are on file before the next call reads
    // them.
    void PutBytes(int slot, const std::string& bytes, const char* suffix = "") {
        auto p = SaveSystem::SlotPath(slot);
        p += suffix;
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // For slots whose file decrypts: the optional result is dereferenced directly.
    std::string PlainFile(int slot) { return *EncryptionSystem::Decrypt(FileBytes(slot)); }
    bool Exists(int slot, const char* suffix) {
        auto p = SaveSystem::SlotPath(slot);
        p += suffix;
        return std::filesystem::exists(p);
    }

    engine::testing::Harness h;
};

// The order of the calls is the order of the entries in the file, which the byte comparison
// depends on. Nothing reaches the slot until the caller's Push.
void WriteExample() {
    SaveSystem::Write("version", 1.2f);
    SaveSystem::Write("heroName", std::string("Player"));
    SaveSystem::WriteDictionary("heroStats", OrderedMap<std::string, float>{{"Melee", 5}, {"Range", 25}});
    SaveSystem::WriteList("itemNew", std::vector<int>{});
    SaveSystem::WriteDictionary("stagesState", OrderedMap<std::string, StageRecord>{{"Town", {2}}});
    SaveSystem::Write("petEquipped", Pet::None);
}

TEST_F(SaveSlots, WorkedExampleIsWrittenByteForByteAndReadsBack) {
    SaveSystem::Setup(4, true);
    WriteExample();
    // Slot -1 stands for the current one, which is slot 0 after Setup, as the next check confirms.
    ASSERT_TRUE(SaveSystem::Push(-1));
    EXPECT_EQ(PlainFile(0),
              R"({"version" : [{"Key" : "1.2"}],"heroName" : [{"Key" : "Player"}],"heroStats" : [{"Key":"Melee", )"
              R"("Value":"5"}, {"Key":"Range", "Value":"25"}],"itemNew" : [],"stagesState" : [{"Key":"Town", )"
              R"("Value":"{**State**:2}"}],"petEquipped" : [{"Key" : 0}]})");

    EXPECT_EQ(SaveSystem::Load<std::string>("heroName", "x"), "Player");
    // Magic is not in the saved record, so it must keep its default of 25, while Melee goes from 0
    // to the saved 5. The merge with true also keeps the default table's order of keys.
    OrderedMap<std::string, float> stats{{"Melee", 0}, {"Range", 0}, {"Magic", 25}, {"Defense", 0}, {"Agility", 0}};
    auto merged = SaveSystem::LoadDictionary("heroStats", stats, true);
    EXPECT_EQ(merged.Keys(), stats.Keys());
    EXPECT_EQ(merged.At("Melee"), 5);
    EXPECT_EQ(merged.At("Range"), 25);
    EXPECT_EQ(merged.At("Magic"), 25);
    EXPECT_TRUE(SaveSystem::LoadList<int>("itemNew", {1, 2}).empty());  // saved empty, not the default
    EXPECT_EQ(SaveSystem::LoadDictionary<StageRecord>("stagesState", {}, false).At("Town").State, 2);
    // The default is deliberately the other value, so that None can only have come from the file;
    // the next line shows the default being used for a missing entry.
    EXPECT_EQ(SaveSystem::Load("petEquipped", Pet::Dog), Pet::None);
    EXPECT_EQ(SaveSystem::Load("absent", Pet::Dog), Pet::Dog);
}

// With true as the last argument the text is the value alone; with false it has "Key" : in front.
// The floats sit on both sides of the switch to exponents: 1234567 has seven digits and stays
// plain, 12345678 is rounded to 1.234568E+07, and 0.0001 stays plain while 0.00001 becomes 1E-05.
// An enum is a bare number without quotes.
TEST_F(SaveSlots, ValueTextsOfEachType) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {SaveSystem::formatData("a", 42, true), R"("42")"},
        {SaveSystem::formatData("a", -7, true), R"("-7")"},
        {SaveSystem::formatData("a", 0.5f, true), R"("0.5")"},
        {SaveSystem::formatData("a", 12345678.f, true), R"("1.234568E+07")"},
        {SaveSystem::formatData("a", 1234567.f, true), R"("1234567")"},
        {SaveSystem::formatData("a", 0.0001f, true), R"("0.0001")"},
        {SaveSystem::formatData("a", 0.00001f, true), R"("1E-05")"},
        {SaveSystem::formatData("a", 0.1, true), R"("0.1")"},
        {SaveSystem::formatData("a", true, true), R"("True")"},
        {SaveSystem::formatData("a", false, false), R"("Key" : "False")"},
        {SaveSystem::formatData("a", std::string("say \"hi\" \\ now"), true), R"("say \"hi\" \\ now")"},
        {SaveSystem::formatData("a", Pet::Dog, true), "3"},
    };
    for (auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(SaveSlots, ValuesSurviveARoundTrip) {
    SaveSystem::Setup(4, true);
    SaveSystem::Write("big", 12345678.f);
    // Exactly seven digits, so it comes back unchanged, whereas the eight digits of the entry
    // above are rounded from 12345678 to 12345680.
    SaveSystem::Write("whole", 9999999.f);
    SaveSystem::Write("text", std::string("a \"quoted\" \\ path"));
    SaveSystem::WriteDictionary("flags", OrderedMap<std::string, bool>{{"on", true}});
    // The name contains the same asterisk pair that a stored record uses in place of quotes, so
    // reading must tell the two apart.
    SaveSystem::WriteDictionary("records", OrderedMap<std::string, NamedRecord>{{"r", {"Zed**Star*", 2.5f}}});
    SaveSystem::WriteList("names", std::vector<std::string>{"x", "y"});
    ASSERT_TRUE(SaveSystem::Push());
    EXPECT_EQ(SaveSystem::Load("big", 0.f), 12345680.f);  // seven significant digits
    EXPECT_EQ(SaveSystem::Load("whole", 0.f), 9999999.f);
    EXPECT_EQ(SaveSystem::Load<std::string>("text", ""), "a \"quoted\" \\ path");
    EXPECT_TRUE(SaveSystem::LoadDictionary<bool>("flags", {}, false).At("on"));
    // Asterisks in a record's texts cannot turn into quotes.
    auto records = SaveSystem::LoadDictionary<NamedRecord>("records", {}, false);
    EXPECT_EQ(records.At("r").name, "Zed**Star*");
    EXPECT_EQ(records.At("r").level, 2.5f);
    EXPECT_EQ(SaveSystem::LoadList<std::string>("names", {}), (std::vector<std::string>{"x", "y"}));
}

TEST_F(SaveSlots, RecordTextsOfQuotesAsterisksAndNullsReadBackAsWritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Names made of the characters the stored form uses itself, next to the text "null", which
    // must stay a text although a number that is not finite is written as a bare null.
    const NamedRecord cases[] = {
        {"***", 1}, {"****", 2}, {"*\"*", 3}, {"\"**\"", 4}, {"a*", 5}, {"null", 6},  // no null value
        {"x", nan},                                                          // written as null
        {"null*", std::numeric_limits<float>::infinity()},
    };
    SaveSystem::Setup(1, true);
    std::vector<NamedRecord> list(std::begin(cases), std::end(cases));
    OrderedMap<std::string, NamedRecord> table;
    // Keys are the positions in the list, so each record read back can be matched to its original
    // even if its name was damaged on the way.
    for (size_t i = 0; i < list.size(); ++i) table.Set(std::to_string(i), list[i]);
    SaveSystem::WriteDictionary("records", table);
    ASSERT_TRUE(SaveSystem::Push());
    auto read = SaveSystem::LoadDictionary<NamedRecord>("records", {}, false);
    // An assertion rather than an expectation, because the loop looks up a key for each position
    // and needs the full table.
    ASSERT_EQ(read.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const NamedRecord& r = read.At(std::to_string(i));
        EXPECT_EQ(r.name, list[i].name);
        // NaN equals nothing, itself included, so these levels cannot be compared with ==.
        // Infinity takes this path as well: it is stored as null and comes back as NaN.
        if (std::isfinite(list[i].level)) {
            EXPECT_EQ(r.level, list[i].level) << r.name;
        }
        else EXPECT_TRUE(std::isnan(r.level)) << r.name;  // not finite: back as NaN for its owner's checks
    }
}

TEST_F(SaveSlots, SoftMergeKeepsSavedPairsAndAddsMissingDefaults) {
    SaveSystem::Setup(1, true);
    SaveSystem::WriteDictionary("d", OrderedMap<std::string, int>{{"saved", 1}, {"both", 2}});
    ASSERT_TRUE(SaveSystem::Push());
    OrderedMap<std::string, int> def{{"both", 20}, {"default", 30}};
    // With false the saved keys lead in their saved order and missing defaults follow. With true,
    // further down, the default table decides the keys, so "saved" is dropped. Either way the
    // saved 2 of "both" wins over the default 20.
    auto soft = SaveSystem::LoadDictionary("d", def, false);
    EXPECT_EQ(soft.Keys(), (std::vector<std::string>{"saved", "both", "default"}));
    EXPECT_EQ(soft.At("both"), 2);
    auto hard = SaveSystem::LoadDictionary("d", def, true);
    EXPECT_EQ(hard.Keys(), (std::vector<std::string>{"both", "default"}));
    EXPECT_EQ(hard.At("both"), 2);
    EXPECT_EQ(hard.At("default"), 30);
}

// A record written from the table itself holds its keys in the table's order and is read straight
// into it; any other order, an extra, empty or repeated key must read as the general merge does.
TEST_F(SaveSlots, DictionaryMergesReadTheSameWhateverTheOrderOfTheSavedKeys) {
    using Merge = SaveSystem::Merge;
    // The defaults are single digits and the saved values mostly tens, so the result shows where
    // each number came from: in "a=10 b=2 c=3" just the first was saved.
    const OrderedMap<std::string, int> def{{"a", 1}, {"b", 2}, {"c", 3}};
    struct Case {
        const char* name;
        const char* pairs;  // the entry's elements as written
        // DefaultKeys keeps the table's keys in the table's order and refuses others. OverDefault
        // also starts from the table but appends extra keys at the end. SavedFirst puts the saved
        // keys first, in their saved order, and then the defaults that were lacking.
        Merge merge;
        // Example: saving a=10 and x=40 under DefaultKeys gives "a=10 b=2 c=3 | -b -c !". The
        // extra x is refused and noted as a repair, while b and c keep their defaults and are
        // noted as lacking.
        const char* expected;  // the table, then the notes (-key: lacking, !: a repair), or the fault
    };
    const std::vector<Case> cases = {
        {"in place", R"({"Key":"a", "Value":"10"}, {"Key":"b", "Value":"20"}, {"Key":"c", "Value":"30"})",
         Merge::DefaultKeys, "a=10 b=20 c=30 |"},
        {"in place, lacking the last", R"({"Key":"a", "Value":"10"}, {"Key":"b", "Value":"20"})", Merge::DefaultKeys,
         "a=10 b=20 c=3 | -c"},
        {"in place, over the default", R"({"Key":"a", "Value":"10"}, {"Key":"b", "Value":"20"})", Merge::OverDefault,
         "a=10 b=20 c=3 | -c"},
        {"shuffled", R"({"Key":"c", "Value":"30"}, {"Key":"a", "Value":"10"})", Merge::DefaultKeys,
         "a=10 b=2 c=30 | -b"},
        {"shuffled, saved first", R"({"Key":"c", "Value":"30"}, {"Key":"a", "Value":"10"})", Merge::SavedFirst,
         "c=30 a=10 b=2 | -b"},
        {"extra key refused", R"({"Key":"a", "Value":"10"}, {"Key":"x", "Value":"40"})", Merge::DefaultKeys,
         "a=10 b=2 c=3 | -b -c !"},
        {"extra key after the table", R"({"Key":"a", "Value":"10"}, {"Key":"x", "Value":"40"}, {"Key":"b", "Value":"20"})",
         Merge::OverDefault, "a=10 b=20 c=3 x=40 | -c"},
        {"extra key, saved first", R"({"Key":"x", "Value":"40"}, {"Key":"a", "Value":"10"})", Merge::SavedFirst,
         "x=40 a=10 b=2 c=3 | -b -c"},
        {"more keys than the table", R"({"Key":"a", "Value":"10"}, {"Key":"b", "Value":"20"}, {"Key":"c", "Value":"30"}, {"Key":"y", "Value":"50"})",
         Merge::OverDefault, "a=10 b=20 c=30 y=50 |"},
        {"empty key", R"({"Key":"a", "Value":"10"}, {"Key":"", "Value":"0"})", Merge::OverDefault,
         "a=10 b=2 c=3 | -b -c !"},
        {"empty key, saved first", R"({"Key":"", "Value":"0"}, {"Key":"a", "Value":"10"})", Merge::SavedFirst,
         "a=10 b=2 c=3 | -b -c !"},
        {"repeated key in place", R"({"Key":"a", "Value":"10"}, {"Key":"a", "Value":"11"})", Merge::DefaultKeys,
         "fault: entry 'd' repeats the key 'a'"},
        {"repeated extra key", R"({"Key":"x", "Value":"1"}, {"Key":"x", "Value":"2"})", Merge::OverDefault,
         "fault: entry 'd' repeats the key 'x'"},
        {"repeated refused key", R"({"Key":"x", "Value":"1"}, {"Key":"x", "Value":"2"})", Merge::DefaultKeys,
         "fault: entry 'd' repeats the key 'x'"},
        {"key that is no text", R"({"Key":"a", "Value":"10"}, {"Key":7, "Value":"20"})", Merge::DefaultKeys,
         "fault: entry 'd': expected a text, found 7"},
        {"value that is no number, in place", R"({"Key":"a", "Value":"10"}, {"Key":"b", "Value":"2x"})",
         Merge::DefaultKeys, "fault: entry 'd': expected an integer text, found \"2x\""},
        {"element without a value", R"({"Key":"a"})", Merge::OverDefault,
         "fault: element 0 of entry 'd' has no \"Value\""},
    };
    SaveSystem::Setup(1, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wraps the case's pairs into a complete plain record with the single entry "d".
        PutBytes(0, std::string(R"({"d" : [)") + c.pairs + "]}");
        // The file was replaced behind SaveSystem's back; without this the record loaded for the
        // previous case could answer instead of the new bytes.
        SaveSystem::ForgetLoadedRecord();
        // Empties the notes before the read. A case that ends in a fault does not get as far as
        // taking its own, and they would otherwise show up in the next case.
        SaveSystem::TakeNotes();
        std::string read;
        try {
            for (const auto& [key, value] : SaveSystem::LoadDictionary("d", def, c.merge))
                read += key + "=" + std::to_string(value) + " ";
            read += "|";
            for (const auto& note : SaveSystem::TakeNotes())
                read += note.kind == save_detail::LoadNote::Kind::Lacking ? " -" + note.key : std::string(" !");
        } catch (const SaveRecordError& e) {
            // Assigns rather than appends, so a fault stands alone as the result, with no table in
            // front of it.
            read = std::string("fault: ") + e.what();
        }
        EXPECT_EQ(read, c.expected);
    }
}

TEST_F(SaveSlots, FreshFolderGetsFourEncryptedEmptySlots) {
    SaveSystem::Setup(4, true);
    for (int slot = 0; slot < 4; ++slot) {
        // An empty slot is the encryption of an empty text, one block of 8 bytes. SlotExists
        // therefore answers whether there is a saved record, not whether there is a file.
        EXPECT_EQ(FileBytes(slot).size(), 8u) << slot;
        EXPECT_FALSE(SaveSystem::SlotExists(slot));
        EXPECT_TRUE(SaveSystem::isEncrypted(slot));
    }
    EXPECT_EQ(SaveSystem::CurrentSlot(), 0);
    std::filesystem::remove(SaveSystem::SlotPath(2));
    EXPECT_FALSE(SaveSystem::SlotExists(2));
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SlotPath(2)));  // not created by asking
}

TEST_F(SaveSlots, PlainRecordIsAcceptedAndEncryptedOnFirstRead) {
    SaveSystem::Setup(4, true);
    // Put there after Setup, so start-up has not seen it. The SlotExists call that follows is the
    // first read and is what encrypts the file; isEncrypted has to be asked after it.
    PutBytes(1, R"({"heroName" : [{"Key" : "Ann"}]})");
    EXPECT_TRUE(SaveSystem::SlotExists(1));
    EXPECT_TRUE(SaveSystem::isEncrypted(1));
    SaveSystem::SetCurrentSlot(1);
    EXPECT_EQ(SaveSystem::Load<std::string>("heroName", ""), "Ann");
    EXPECT_EQ(SaveSystem::LoadFromSlot<std::string>("heroName", 1), "Ann");
}

TEST_F(SaveSlots, DamagedSlotIsKeptReportedAndReadsAsDefaults) {
    SaveSystem::Setup(4, true);
    std::string damaged = "not a record, 23 bytes";
    PutBytes(2, damaged);
    EXPECT_TRUE(SaveSystem::SlotExists(2));  // answers, does not throw
    EXPECT_TRUE(Exists(2, ".corrupt"));
    SaveSystem::SetCurrentSlot(2);
    EXPECT_EQ(SaveSystem::Load<std::string>("heroName", "Player"), "Player");
    EXPECT_TRUE(SaveSystem::CurrentSlotUnreadable());
    // This overload is given no default to fall back on, so a damaged slot yields an empty text
    // here, where Load above returned "Player".
    EXPECT_EQ(SaveSystem::LoadFromSlot<std::string>("heroName", 2), "");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "save slot 2 cannot be decrypted"));
    EXPECT_EQ(FileBytes(2), damaged);  // nothing replaced it
}

TEST_F(SaveSlots, EverySaveKeepsTheLastGoodFileAsBackupAndLoadsFallBackToIt) {
    SaveSystem::Setup(4, true);
    SaveSystem::Write("heroName", std::string("First"));
    ASSERT_TRUE(SaveSystem::Push());
    EXPECT_FALSE(Exists(0, ".bak"));  // nothing to keep yet: the slot was empty
    SaveSystem::Write("heroName", std::string("Second"));
    ASSERT_TRUE(SaveSystem::Push());
    ASSERT_TRUE(Exists(0, ".bak"));
    // The slot is damaged after the second save: the first save comes back, with a warning.
    std::string bytes = FileBytes(0);
    // Flips bits in the last byte and leaves the length alone, so the damage has to be recognised
    // from the content and not from the size.
    bytes.back() ^= 0x5a;
    PutBytes(0, bytes);
    // No read happened since the last Push, so this Load goes to the damaged file and then to the
    // backup.
    EXPECT_EQ(SaveSystem::Load<std::string>("heroName", ""), "First");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "its backup was read instead"));
    EXPECT_FALSE(SaveSystem::CurrentSlotUnreadable());
    // Deleting the slot drops its backup.
    SaveSystem::CleanSlot(0);
    EXPECT_FALSE(Exists(0, ".bak"));
    EXPECT_FALSE(SaveSystem::SlotExists(0));
}

TEST_F(SaveSlots, OnlyAFileReadCleanlyBecomesTheBackupAndAPlainOneIsEncrypted) {
    SaveSystem::Setup(1, true);
    const std::string plain = R"({"heroName" : [{"Key" : "Ann"}]})";
    auto bak = SaveSystem::SlotPath(0);
    bak += ".bak";
    auto bakBytes = [&] {
        std::ifstream in(bak, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    PutBytes(0, plain);  // put there after start-up, never read since: not known to be good
    SaveSystem::Write("heroName", std::string("Bea"));
    ASSERT_TRUE(SaveSystem::Push());
    EXPECT_FALSE(Exists(0, ".bak"));

    PutBytes(0, plain);
    // Switching away and back makes the Load below read the file again instead of answering from
    // what was loaded before.
    SaveSystem::SetCurrentSlot(1);
    SaveSystem::SetCurrentSlot(0);
    EXPECT_EQ(SaveSystem::Load<std::string>("heroName", ""), "Ann");  // read cleanly
    SaveSystem::Write("heroName", std::string("Bea"));
    ASSERT_TRUE(SaveSystem::Push());
    // The backup differs from the plain file byte for byte but decrypts to the same text: a plain
    // slot is encrypted on its way to becoming the backup.
    EXPECT_NE(bakBytes(), plain);
    EXPECT_EQ(EncryptionSystem::Decrypt(bakBytes()), plain);

    // A file changed on disk since it was read is not the file that was read.
    std::string saved = FileBytes(0);
    // A whole, properly encrypted save, so it is not damage that keeps it out. It is simply not
    // the file SaveSystem last knew, and the backup must go on holding Ann's record.
    PutBytes(0, EncryptionSystem::Encrypt(R"({"heroName" : [{"Key" : "Eve"}]})"));
    SaveSystem::Write("heroName", std::string("Cid"));
    ASSERT_TRUE(SaveSystem::Push());
    EXPECT_EQ(EncryptionSystem::Decrypt(bakBytes()), plain);
}

TEST_F(SaveSlots, DamagedCopiesAreKeptWithAFewOlderOnes) {
    SaveSystem::Setup(1, true);
    // Six damaged files in turn: the newest, "damage 5", is kept as .corrupt, the three before it
    // under names starting with slot0.corrupt. and the first two are dropped. Asking a second time
    // about the same file must not push another copy in.
    for (int i = 0; i < 6; ++i) {
        PutBytes(0, "damage " + std::to_string(i));
        EXPECT_TRUE(SaveSystem::SlotExists(0));
        EXPECT_TRUE(SaveSystem::SlotExists(0));  // asked again: nothing more is kept
    }
    std::vector<std::string> older;
    for (auto& entry : std::filesystem::directory_iterator(h.DataFolder()))
        if (entry.path().filename().string().rfind("slot0.corrupt.", 0) == 0) {
            std::ifstream in(entry.path(), std::ios::binary);
            older.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    // The order of a directory listing is unspecified, so the contents are sorted before they are
    // compared.
    std::sort(older.begin(), older.end());
    EXPECT_EQ(older, (std::vector<std::string>{"damage 2", "damage 3", "damage 4"}));
    std::ifstream in(SaveSystem::SlotPath(0).string() + ".corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damage 5");
    SaveSystem::CleanSlot(0);  // the player's delete takes everything of the slot
    // Looking for the prefix at position 0 gives npos when a name does not start with it, so no
    // file named slot0. plus anything may remain.
    for (auto& entry : std::filesystem::directory_iterator(h.DataFolder()))
        EXPECT_EQ(entry.path().filename().string().rfind("slot0.", 0), std::string::npos) << entry.path();
}

TEST_F(SaveSlots, PushWithoutEntriesWritesNothing) {
    SaveSystem::Setup(1, true);
    // The empty slot as Setup left it; a refused Push must not touch it.
    std::string before = FileBytes(0);
    EXPECT_FALSE(SaveSystem::Push());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "no entry was written"));
    EXPECT_EQ(FileBytes(0), before);
}

TEST_F(SaveSlots, EntryOfTheWrongShapeStopsTheRead) {
    SaveSystem::Setup(1, false);
    PutBytes(0, R"({"n" : [{"Key" : "abc"}], "l" : 5})");
    // One entry, two outcomes: "abc" is no integer, so reading it as a number throws, yet as a
    // bool it is simply not "True". The entry "l" is a number where a list is expected.
    EXPECT_THROW(SaveSystem::Load("n", 0), SaveRecordError);
    EXPECT_THROW(SaveSystem::LoadList<int>("l", {}), SaveRecordError);
    EXPECT_EQ(SaveSystem::Load<bool>("n", true), false);  // any text but "True" reads as false
}

TEST_F(SaveSlots, ACrashAtAnyStepOfASaveLeavesThePreviousSaveLoadable) {
    for (engine::FileStep step : {engine::FileStep::Open, engine::FileStep::Write, engine::FileStep::Sync,
                                  engine::FileStep::Close, engine::FileStep::Rename, engine::FileStep::SyncFolder}) {
        SCOPED_TRACE(engine::Str(step));
        // Drops what SaveSystem holds in memory, as the end of a process would, while the data
        // folder stays. From the second round on, the slot therefore starts with a file from the
        // round before.
        SaveSystem::ResetForTests();
        SaveSystem::Setup(1, true);
        SaveSystem::Write("heroName", std::string("Kept"));
        ASSERT_TRUE(SaveSystem::Push());
        {
            engine::FaultInjectingFileLayer faults;
            // The faulty layer is in force for this block alone. The restart below must run on the
            // normal one, or its reads and writes would fail too.
            engine::ScopedFileLayer scope(faults);
            faults.FailAt(step, true);  // the process "dies" there: nothing after it happens
            SaveSystem::Write("heroName", std::string("Lost"));
            // The result is not checked, because the crash may come after the rename, with the new
            // save already in place. That is why both names are accepted below.
            SaveSystem::Push();
        }
        // After the restart: the slot reads as one of the two saves, never as a broken file.
        SaveSystem::ResetForTests();
        SaveSystem::Setup(1, true);
        std::string name = SaveSystem::Load<std::string>("heroName", "");
        EXPECT_TRUE(name == "Kept" || name == "Lost") << name;
        EXPECT_FALSE(SaveSystem::CurrentSlotUnreadable());
        // A crash may leave an unfinished temporary file behind. Names starting with a dot are
        // accepted for that, next to the slot's own files.
        for (auto& entry : std::filesystem::directory_iterator(h.DataFolder()))
            EXPECT_TRUE(entry.path().filename().string().rfind("slot0", 0) == 0 ||
                        entry.path().filename().string()[0] == '.')
                << entry.path();
    }
}

TEST_F(SaveSlots, TheBackupIsThePreviousSlotFileItselfWithOneSyncASave) {
    SaveSystem::Setup(1, true);
    SaveSystem::Write("heroName", std::string("First"));
    ASSERT_TRUE(SaveSystem::Push());
    struct stat slotBefore {};
    // Remembers the inode of the first save's file. Finding the same number under .bak later
    // proves that the file itself was kept, not a copy of its content.
    ASSERT_EQ(::stat(SaveSystem::SlotPath(0).c_str(), &slotBefore), 0);
    engine::FaultInjectingFileLayer counting;  // armed for nothing: it only counts
    {
        engine::ScopedFileLayer scope(counting);
        SaveSystem::Write("heroName", std::string("Second"));
        ASSERT_TRUE(SaveSystem::Push());
    }
    // The backup was synced when it was written as the slot: it is no fresh copy a power cut
    // could find empty.
    struct stat bak {};
    ASSERT_EQ(::stat((SaveSystem::SlotPath(0).string() + ".bak").c_str(), &bak), 0);
    EXPECT_EQ(bak.st_ino, slotBefore.st_ino);
    // The one sync belongs to the new slot file, and the one folder sync covers the changed names.
    // A backup made by copying would need a sync of its own.
    EXPECT_EQ(counting.Count(engine::FileStep::Sync), 1);
    EXPECT_EQ(counting.Count(engine::FileStep::SyncFolder), 1);
    EXPECT_EQ(SaveSystem::Load<std::string>("heroName", ""), "Second");
}

TEST_F(SaveSlots, ACrashAtAnyStepOfASaveWithABackupLeavesAWholeSaveUnderBothNames) {
    // Returns the whole decrypted record, read straight from disk so that SaveSystem cannot fall
    // back to a backup unnoticed. A file that is missing or broken gives a text that equals no
    // record, and the checks fail on it.
    auto nameIn = [&](const char* suffix) {
        auto p = SaveSystem::SlotPath(0);
        p += suffix;
        std::ifstream in(p, std::ios::binary);
        std::optional<std::string> plain = EncryptionSystem::Decrypt({std::istreambuf_iterator<char>(in), {}});
        return plain ? *plain : std::string("(not a save)");
    };
    // Builds the expected plain text of a record whose sole entry is the name, in the form Push
    // writes it.
    auto record = [](const char* name) { return std::string(R"({"heroName" : [{"Key" : ")") + name + R"("}]})"; };
    for (engine::FileStep step : {engine::FileStep::Open, engine::FileStep::Write, engine::FileStep::Sync,
                                  engine::FileStep::Close, engine::FileStep::Link, engine::FileStep::Rename,
                                  engine::FileStep::SyncFolder}) {
        // A step can occur more than once in a save, for instance for the backup and again for the
        // slot. With skip at 1 the first occurrence passes and the crash hits the second.
        for (int skip = 0; skip < 2; ++skip) {
            SCOPED_TRACE(engine::Str(step) + " #" + std::to_string(skip + 1));
            SaveSystem::ResetForTests();
            // Clears slot and backup left by the previous round. The two saves that follow then
            // give a known start: "Kept" in the slot and "First" in the backup.
            SaveSystem::CleanSlot(0);
            SaveSystem::Setup(1, true);
            for (const char* name : {"First", "Kept"}) {
                SaveSystem::Write("heroName", std::string(name));
                ASSERT_TRUE(SaveSystem::Push());
            }
            // Declared outside the block, so that it can still be asked about the crash after the
            // normal file layer is back.
            engine::FaultInjectingFileLayer faults;
            {
                engine::ScopedFileLayer scope(faults);
                faults.FailAt(step, true, skip);
                SaveSystem::Write("heroName", std::string("Lost"));
                SaveSystem::Push();
            }
            // Without a crash the save went through and there is nothing to examine. That is
            // accepted for a second occurrence, but the first occurrence of each listed step has
            // to happen, or the test would pass without testing that step.
            if (!faults.Crashed()) {
                EXPECT_GT(skip, 0);  // the step does not happen that often
                continue;
            }
            // Both files are read before SaveSystem starts again, since start-up could change what
            // the crash left behind.
            std::string slot = nameIn(""), backup = nameIn(".bak");
            EXPECT_TRUE(slot == record("Kept") || slot == record("Lost")) << slot;
            // The new save may appear only once the backup has moved on to "Kept". While the slot
            // still holds "Kept", the backup may be either the old "First" or already "Kept",
            // depending on how far the save got.
            if (slot == record("Lost")) {
                EXPECT_EQ(backup, record("Kept"));  // never beside a stale backup
            }
            else EXPECT_TRUE(backup == record("First") || backup == record("Kept")) << backup;
            SaveSystem::ResetForTests();
            SaveSystem::Setup(1, true);
            EXPECT_FALSE(SaveSystem::CurrentSlotUnreadable());
        }
    }
}

}  // namespace

TEST(Encryption, KnownProperties) {
    EXPECT_EQ(EncryptionSystem::Encrypt("").size(), 8u);
    EXPECT_EQ(EncryptionSystem::Decrypt(EncryptionSystem::Encrypt("")), std::string());
    std::string record = R"({"version" : [{"Key" : "0.882"}]})";
    std::string c1 = EncryptionSystem::Encrypt(record);
    EXPECT_EQ(c1, EncryptionSystem::Encrypt(record));
    // Padding fills up the last 8-byte block and adds a whole one when the text already ends on a
    // boundary. These 33 characters give 8 * (33 / 8 + 1) = 40 bytes, and an empty text gives 8.
    EXPECT_EQ(c1.size(), 8 * (record.size() / 8 + 1));
    EXPECT_EQ(EncryptionSystem::Decrypt(c1), record);
    // The key is chosen so that no encrypted slot looks like a plain record.
    EXPECT_NE(EncryptionSystem::Encrypt("").rfind("{\"", 0), 0u);
    EXPECT_NE(c1.rfind("{\"", 0), 0u);
    // Cutting 3 of the 40 bytes leaves 37, which is no whole number of blocks, so Decrypt returns
    // no value instead of a shortened text.
    EXPECT_FALSE(EncryptionSystem::Decrypt(c1.substr(0, c1.size() - 3)));
}
