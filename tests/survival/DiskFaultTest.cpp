/*
 * Breaks a save at each of its disk calls in turn and checks that the file still reads as the old
 * text or the new. The replaced write, fsync, rename and unlink all pass through one counter,
 * which fails calls only on a thread that has set a range of them to fail. The test sets that
 * range just around the save it checks, so the first save, the reading back and the last save run
 * unharmed.
 */
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "backend/save/SaveFile.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace {

// Counts the calls that change the disk, and fails those from `first` to `last`.
struct DiskFaults {
    int first;
    int last;
    int calls = 0;
};
thread_local DiskFaults* s_faults = nullptr;

template <class... Arguments>
long CallUnlessFaulty(long call, Arguments... arguments) {
    // With the range 3 to 3, calls 1 and 2 go through, 3 fails with EIO and 4 goes through again.
    if (s_faults && ++s_faults->calls >= s_faults->first && s_faults->calls <= s_faults->last) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel directly, as calling write() from here would come back into its
    // replacement.
    return syscall(call, arguments...);
}

} // namespace

// These take the place of the C library's throughout the test program.
extern "C" {
ssize_t write(int file, const void* bytes, size_t count) {
    return CallUnlessFaulty(SYS_write, file, bytes, count);
}
int fsync(int file) {
    return static_cast<int>(CallUnlessFaulty(SYS_fsync, file));
}
int rename(const char* from, const char* to) noexcept {
    return static_cast<int>(CallUnlessFaulty(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}
int unlink(const char* path) noexcept {
    return static_cast<int>(CallUnlessFaulty(SYS_unlinkat, AT_FDCWD, path, 0));
}
}

namespace {

using DiskFaultTest = EngineTest;

// A fault that lasts is also what a power cut leaves behind.
TEST_F(DiskFaultTest, AFaultAtAnyStepOfASaveLeavesTheOldTextOrTheNew) {
    // Must equal the number of counted calls in one save: step 8 lies past them all, so only there
    // may the save succeed.
    constexpr int Steps = 7;
    const std::string Old = R"({"text": "old"})", New = R"({"text": "new"})", Next = R"({"text": "next"})";
    for (int step = 1; step <= Steps + 1; ++step) {
        for (const int last : {step, 1000}) {
            SCOPED_TRACE(testing::Message() << "steps " << step << " to " << last);
            const TemporaryFolder folder;
            const std::string path = Files::Join(folder.Path(), "prefs.json");
            SaveFile file(path, "player");
            ASSERT_TRUE(file.WriteAllText(Old));

            DiskFaults faults{step, last};
            s_faults = &faults;
            const bool written = file.WriteAllText(New);
            s_faults = nullptr;
            EXPECT_EQ(written, step > Steps);

            const std::optional<Json> table = SaveFile(path, "player").ReadAllText();
            EXPECT_TRUE(table == Json::Parse(New) || (table == Json::Parse(Old) && !written))
                << (table ? table->Dump() : "unreadable");
            EXPECT_TRUE(file.WriteAllText(Next));
            EXPECT_EQ(SaveFile(path, "player").ReadAllText(), Json::Parse(Next));
        }
    }
    TakeErrors();
}

} // namespace
