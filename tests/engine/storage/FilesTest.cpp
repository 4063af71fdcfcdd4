// Whole-file reads and atomic writes, with a file layer that fails each step in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <span>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/FileLayer.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // Must stay declared before `file`: members are built in order, and DataPath has to resolve
    // inside this harness's data folder.
    engine::testing::Harness harness;
    fs::path file = Files::DataPath("slot0");

    /// Every file in the data folder other than `file`.
    std::vector<fs::path> Others() const {
        std::vector<fs::path> out;
        // The iterator throws if the folder is missing, so call this only after a write has
        // created it. Subfolders are listed but not entered.
        for (auto& e : fs::directory_iterator(file.parent_path()))
            if (e.path() != file) out.push_back(e.path());
        return out;
    }
};

TEST_F(FilesTest, ReadsBackExactBytesAndText) {
    // Zeros, a line feed, a carriage return and bytes above 0x7f would show up any string
    // termination, newline translation or text decoding on the way.
    std::vector<uint8_t> bytes = {0, 1, 0xff, 0, '\n', '\r', 0x80};
    ASSERT_TRUE(Files::WriteBytes(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    ASSERT_TRUE(Files::WriteText(file, "caf\xc3\xa9\n"));
    EXPECT_EQ(Files::ReadText(file), "caf\xc3\xa9\n");
    ASSERT_TRUE(Files::WriteText(file, ""));
    EXPECT_TRUE(Files::Exists(file));
    // An empty file reads as an empty string, which differs from the empty optional of a failed
    // read.
    EXPECT_EQ(Files::ReadText(file), "");
    EXPECT_TRUE(Others().empty());

    std::string error;
    EXPECT_FALSE(Files::ReadText(Files::DataPath("slot9"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::Exists(Files::DataPath("slot9")));
    EXPECT_FALSE(Files::Exists(file.parent_path()));  // a folder is not a file
    // Cleared so that the check below proves the folder read set its own message.
    error.clear();
    EXPECT_FALSE(Files::ReadText(file.parent_path(), &error));  // nor read as one
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::ReadBytes(file.parent_path()));
    EXPECT_TRUE(Files::Remove(file));
    // Removing a file that is already gone counts as success, so callers need not check first.
    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(FilesTest, WritesIntoFoldersThatDoNotExistYet) {
    fs::path deep = Files::DataFolder() / "a" / "b" / "c.json";
    ASSERT_TRUE(Files::WriteText(deep, "{}"));
    EXPECT_EQ(Files::ReadText(deep), "{}");
    EXPECT_EQ(Files::DataFolder(), Paths::DataFolder());
}

TEST_F(FilesTest, AFailureAtAnyStepKeepsTheOldFileWhole) {
    // Different letters and lengths, so a mixed or cut-off file can equal neither text.
    const std::string oldText(5000, 'o'), newText(9000, 'n');
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
        for (bool crash : {false, true}) {
            SCOPED_TRACE(Str(step) + (crash ? " (crash)" : ""));
            // Clears what the previous round's crash may have left, or Others() would blame this
            // round for it. The write below creates the folder again.
            fs::remove_all(file.parent_path());
            ASSERT_TRUE(Files::WriteText(file, oldText));

            FaultInjectingFileLayer faults;
            {
                // In force only inside this block. The checks and the second write after it must
                // run without the injected fault.
                ScopedFileLayer use(faults);
                faults.FailAt(step, crash);
                FileResult r = Files::WriteText(file, newText);
                EXPECT_FALSE(r);
                EXPECT_NE(r.error, "");
                // Relies on the order of the FileStep values: a fault before Rename must stop the
                // write before any rename is tried. A failed attempt counts too, so a fault at
                // Rename itself gives a count above 0.
                EXPECT_EQ(faults.Count(FileStep::Rename) > 0, step >= FileStep::Rename);
            }
            EXPECT_EQ(Files::ReadText(file), oldText);
            for (const fs::path& other : Others()) {
                // A crash may leave its temporary file behind, never anything else.
                EXPECT_TRUE(crash) << "left behind: " << other;
                EXPECT_TRUE(Files::IsTemporaryOf(other, file)) << other;
            }
            ASSERT_TRUE(Files::WriteText(file, newText));  // the next write is unaffected
            EXPECT_EQ(Files::ReadText(file), newText);
        }
    }
}

TEST_F(FilesTest, TemporaryFilesOfAKilledWriteAreGoneAfterTheNextStart) {
    ASSERT_TRUE(Files::WriteText(file, "old"));
    for (FileStep step : {FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
        FaultInjectingFileLayer faults;
        ScopedFileLayer use(faults);
        faults.FailAt(step, true);  // the process dies there
        // The result is ignored because only the temporary file left behind matters here.
        Files::WriteText(file, "new");
    }
    std::vector<fs::path> left = Others();
    // Without leftovers the count compared below would be 0 on both sides and prove nothing.
    ASSERT_FALSE(left.empty());
    // They were left by an earlier run; a game running beside this one writes one now.
    auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& p : left) fs::last_write_time(p, earlier);
    // Has the name of a temporary file but a current time, so only its age can spare it. The next
    // one is the opposite: an hour old, so only its name can spare it.
    fs::path beside = file.parent_path() / ".slot1.tmp-4242-0";
    fs::path notOurs = file.parent_path() / ".notes.tmp-draft";
    std::ofstream(beside) << "being written";
    std::ofstream(notOurs) << "someone else's";
    fs::last_write_time(notOurs, earlier);

    EXPECT_EQ(Files::RemoveStaleTemporaries(), static_cast<int>(left.size()));
    EXPECT_TRUE(harness.Logs().Contains(LogLevel::Info, "left by an interrupted write"));
    std::vector<fs::path> after = Others();
    // Directory order is unspecified. Sorted, ".notes" comes before ".slot1", which is the order
    // expected below.
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, (std::vector<fs::path>{notOurs, beside}));
    EXPECT_EQ(Files::ReadText(file), "old");
}

TEST_F(FilesTest, AFailedFirstWriteLeavesNoFileUnderTheRealName) {
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
        SCOPED_TRACE(Str(step));
        fs::remove_all(file.parent_path());
        FaultInjectingFileLayer faults;
        ScopedFileLayer use(faults);
        faults.FailAt(step, true);
        EXPECT_FALSE(Files::WriteText(file, "new"));
        // Looks only at the real name. A crash may still leave a temporary file in the folder.
        EXPECT_FALSE(Files::Exists(file));
    }
}

TEST_F(FilesTest, AFolderThatCannotBeSyncedStillHasTheNewFile) {
    ASSERT_TRUE(Files::WriteText(file, "old"));
    FaultInjectingFileLayer faults;
    ScopedFileLayer use(faults);
    // The folder is synced after the rename, when the new file already has its real name. The
    // write therefore reports success and only logs a warning.
    faults.FailAt(FileStep::SyncFolder);
    EXPECT_TRUE(Files::WriteText(file, "new"));
    EXPECT_EQ(Files::ReadText(file), "new");
    EXPECT_TRUE(harness.Logs().Contains(LogLevel::Warning, "could not be synced"));
    EXPECT_TRUE(Others().empty());
}

// A view, not a copy: the string must outlive the span. Write() passes fixture members, which do.
std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Works with three generations of a save. Start() puts `older` under the backup name and `old`
// under the real one; Write() then brings in `fresh` and should move `old` to the backup. The
// texts all differ, so a read shows which generation a name holds.
class KeepingPrevious : public FilesTest {
protected:
    fs::path previous = Files::DataPath("slot0.bak");
    const std::string older = "older save", old = std::string(5000, 'o'), fresh = std::string(9000, 'n');

    void Start() {
        // Lets the crash test call Start() every round and begin from the same two files. A failed
        // ASSERT below leaves only this function, not the test that called it.
        fs::remove_all(file.parent_path());
        ASSERT_TRUE(Files::WriteText(previous, older));
        ASSERT_TRUE(Files::WriteText(file, old));
    }
    // The return value tells about the new file, while `kept` separately receives the outcome for
    // the backup. Tests that do not look at the backup leave it null.
    FileResult Write(FileResult* kept = nullptr) {
        return Files::WriteKeepingPrevious(file, AsBytes(fresh), previous, AsBytes(old), kept);
    }
};

TEST_F(KeepingPrevious, TheReplacedFileItselfBecomesThePreviousWithOneSyncOfEach) {
    Start();
    // The inode number identifies the file itself whatever its name. Finding the same number under
    // the backup name afterwards shows that no copy was made.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    FaultInjectingFileLayer counting;  // armed for nothing: it only counts
    FileResult kept;
    {
        ScopedFileLayer use(counting);
        ASSERT_TRUE(Write(&kept));
    }
    EXPECT_TRUE(kept) << kept.error;
    EXPECT_EQ(Files::ReadText(file), fresh);
    EXPECT_EQ(Files::ReadText(previous), old);
    // No copy: the kept file is the one written (and synced) before, so it is as safe on the disk.
    struct stat after {};
    ASSERT_EQ(::stat(previous.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // Only the new file needs a sync, as the old one got its own when it was written. One folder
    // sync then covers both changed names.
    EXPECT_EQ(counting.Count(FileStep::Sync), 1);
    EXPECT_EQ(counting.Count(FileStep::SyncFolder), 1);
    for (const fs::path& other : Others()) EXPECT_EQ(other, previous);
}

TEST_F(KeepingPrevious, WithoutSecondNamesThePreviousIsASyncedCopy) {
    Start();
    FaultInjectingFileLayer faults;
    FileResult kept;
    {
        ScopedFileLayer use(faults);
        faults.FailAt(FileStep::Link);  // as on a file system without hard links
        ASSERT_TRUE(Write(&kept));
    }
    EXPECT_TRUE(kept) << kept.error;
    EXPECT_EQ(Files::ReadText(file), fresh);
    EXPECT_EQ(Files::ReadText(previous), old);
    // One sync for the new file and one for the copy, whose bytes are newly written and not yet
    // known to be on the disk.
    EXPECT_EQ(faults.Count(FileStep::Sync), 2);
    for (const fs::path& other : Others()) EXPECT_EQ(other, previous);
}

TEST_F(KeepingPrevious, ACrashAtAnyStepLeavesBothNamesWhole) {
    // Every step of the write, each occurrence in turn (a rename happens twice).
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Link,
                          FileStep::Rename, FileStep::SyncFolder}) {
        // The number of occurrences let through before the fault: 0 stops at the first, 1 at the
        // second.
        for (int skip = 0; skip < 2; ++skip) {
            SCOPED_TRACE(Str(step) + " #" + std::to_string(skip + 1));
            Start();
            FaultInjectingFileLayer faults;
            FileResult r;
            {
                ScopedFileLayer use(faults);
                faults.FailAt(step, true, skip);
                r = Write();
            }
            // A step that happens only once never reaches its second occurrence, so that round has
            // nothing to check. With skip 0 the fault must fire, or the step is not part of the
            // write at all.
            if (!faults.Crashed()) {
                EXPECT_GT(skip, 0);  // the step does not happen that often
                continue;
            }
            std::optional<std::string> now = Files::ReadText(file), kept = Files::ReadText(previous);
            // Ties the result to the disk even when the crash comes late: success means the new
            // text is in place, failure means the old one still is.
            EXPECT_EQ(now, r ? fresh : old);
            // A missing backup fails as well, since an empty optional equals neither text. The
            // message is cut to 20 characters to keep thousands of letters out of the output.
            EXPECT_TRUE(kept == older || kept == old) << kept.value_or("(missing)").substr(0, 20);
            if (now == fresh) {
                EXPECT_EQ(kept, old);  // the new file never stands beside a stale backup
            }
            // Besides the backup, only temporaries of one of the two names may remain.
            for (const fs::path& other : Others())
                EXPECT_TRUE(other == previous || Files::IsTemporaryOf(other, file) ||
                            Files::IsTemporaryOf(other, previous))
                    << other;
        }
    }
}

}  // namespace
