/*
 * Tests how player preferences outlive restarts, damaged files, refused writes and account
 * changes, using real files in a temporary folder. A test sets values, lets them reach the disk
 * through frames, Save or a restart, tampers with the files, and then checks what the next start
 * reads, what is left in the folder and what was logged. Restarts go through Reopen, which opens a
 * gap between Reset and Init in which the files can be changed with no prefs loaded. The save has
 * companions whose names add an ending to its own: TEMP, ALT, kept and unreadable. Most
 * expectations here are about which of them gets read, replaced or left alone.
 */
#include "backend/save/UserPrefs.h"

#include "core/util/logging/Debug.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

class UserPrefsTest : public EngineTest {
protected:
    // The persistent folder is set before Init, so that the prefs find their files in the
    // temporary folder from the start.
    UserPrefsTest() {
        Folders::SetPersistent(m_folder.Path());
        m_prefs->Init({});
    }

    // As at the next start; `meanwhile` is given the save file's path.
    void Reopen(const std::function<void(const std::string&)>& meanwhile = [](const std::string&) {}) {
        // The path is asked for while the prefs are still initialised, since `meanwhile` runs
        // after Reset. Reset also has to put unsaved changes on disk: several tests set a value
        // and reopen without a frame or a Save between.
        const std::string path = m_prefs->PrefsFilePath();
        m_prefs->Reset();
        meanwhile(path);
        m_prefs->Init({});
    }
    std::vector<std::string> Users() const { return Files::ListFolders(Files::Join(m_folder.Path(), "users")); }
    // The prefix ends in a dot, so the save itself, prefs.json, is left out and only the files
    // beside it are named.
    std::vector<std::string> Companions() const {
        std::vector<std::string> names = Files::List(m_prefs->UserDataPath());
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("prefs.json."); });
        return names;
    }
    // The save as another write would have left it.
    std::string Encrypted(const std::string& text) const {
        // A separate folder keeps this write from touching the real save or its companions. The
        // bytes suit only the user who is current at the call, whose id goes into the SaveFile.
        const TemporaryFolder folder;
        const std::string path = Files::Join(folder.Path(), "prefs.json");
        SaveFile(path, m_prefs->CurrentUserId()).WriteAllText(text);
        return Files::Read(path);
    }

    // Declared before m_prefs, and so destroyed after it: the folder is still there while the
    // prefs are torn down.
    TemporaryFolder m_folder;
    Ref<UserPrefs> m_prefs = DataAsset::Create<UserPrefs>();
};

TEST_F(UserPrefsTest, KeepsValuesExactlyAndUnreadably) {
    m_prefs->SetString("Nickname", "Thistledown");
    // This is 2^53 + 1, the first whole number a double cannot hold. Had it passed through a
    // double on the way to the disk or back, it would return as 9'007'199'254'740'992.
    m_prefs->SetLong("Seed", 9'007'199'254'740'993);
    m_prefs->SetFloat("Whole", 2);
    // No Save is called: the frames alone have to bring the changed values to the disk.
    RunFrames(2);

    const std::string bytes = Files::Read(m_prefs->PrefsFilePath());
    EXPECT_TRUE(bytes.starts_with("EN"));
    EXPECT_FALSE(Strings::Contains(bytes, "Nickname") || Strings::Contains(bytes, "Thistledown"));

    Reopen();
    EXPECT_EQ(m_prefs->GetString("Nickname"), "Thistledown");
    EXPECT_EQ(m_prefs->GetLong("Seed"), 9'007'199'254'740'993);
    EXPECT_EQ(m_prefs->GetFloat("Whole"), 2);
    // Asking for a number under a key that holds text gives the caller's default, not a conversion
    // or 0.
    EXPECT_EQ(m_prefs->GetInt("Nickname", -1), -1);
}

// A value that is not the JSON it should be reads as nothing, and the log says where it was and what it held.
TEST_F(UserPrefsTest, AValueThatIsNotItsJsonIsToldWithItsText) {
    m_prefs->SetString("Blocked", R"({"ids": [3, )");
    std::vector<std::string> logged;
    Debug::ErrorLogged().Add(Owner::Run(), [&logged](std::string_view line) { logged.emplace_back(line); });
    using Blocked = std::map<std::string, std::vector<int>>;
    EXPECT_FALSE(m_prefs->Deserialize<Blocked>("ChatBlockHandler", "Blocked"));
    // An absent key gives nothing too, but without an error, which is why the log holds one line
    // after two failed reads.
    EXPECT_FALSE(m_prefs->Deserialize<Blocked>("ChatBlockHandler", "Absent"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].starts_with("Deserialization error in ChatBlockHandler, error: ")) << logged[0];
    EXPECT_TRUE(logged[0].ends_with(R"(, json: {"ids": [3, )")) << logged[0];
}

// The save is written again only for a value that changed. One of another kind is a change, since what reads it back
// goes by its kind.
TEST_F(UserPrefsTest, WritesTheSaveAgainOnlyForAValueThatChanged) {
    m_prefs->SetString("Nickname", "Thistledown");
    m_prefs->SetInt("Level", 7);
    m_prefs->SetBool("Muted", true);
    m_prefs->SetFloat("Whole", 2);
    RunFrames(2);
    const std::string path = m_prefs->PrefsFilePath();
    // Tells whether a change leads to a write: the save is deleted first, so it exists afterwards
    // only if the frames wrote it anew. This works because a missing file is not in itself a
    // reason to write.
    const auto writes = [this, &path](const std::function<void()>& change) {
        Files::Delete(path);
        change();
        RunFrames(2);
        return Files::Exists(path);
    };
    // Setting equal values of the same kind, or deleting a key that is not there, leaves nothing
    // to write.
    EXPECT_FALSE(writes([this] {
        m_prefs->SetString("Nickname", "Thistledown");
        m_prefs->SetInt("Level", 7);
        m_prefs->SetBool("Muted", true);
        m_prefs->DeleteKey("Absent");
    }));
    EXPECT_TRUE(writes([this] { m_prefs->SetString("Nickname", "Burdock"); }));
    EXPECT_TRUE(writes([this] { m_prefs->SetLong("Level", 8); }));
    // Whole was set as the float 2, so only its kind changes here, not its number.
    EXPECT_TRUE(writes([this] { m_prefs->SetInt("Whole", 2); }));
    EXPECT_TRUE(writes([this] { m_prefs->DeleteKey("Muted"); }));

    // Each probe above deleted the file, so the one read now comes from the last write alone.
    // Burdock and 8 are in it because a write holds all the values, not just the one that changed.
    Reopen();
    EXPECT_EQ(m_prefs->GetString("Nickname"), "Burdock");
    EXPECT_EQ(m_prefs->GetInt("Level"), 8);
    EXPECT_FALSE(m_prefs->HasString("Muted"));
}

TEST_F(UserPrefsTest, FinishesAWriteThatWasCutOffBetweenItsRenames) {
    m_prefs->SetInt("Level", 7);
    // Leaves the folder as a write does when it stops after moving files aside: no prefs.json, the
    // newer text (7) under TEMP and an older one (6) under ALT, both stamped 100. The start has to
    // choose 7 and clear both away.
    Reopen([](const std::string& path) {
        Files::Move(path, path + ".TEMP.100.txt");
        Files::Write(path + ".ALT.100.txt", R"({"Level": 6})");
    });
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
    EXPECT_EQ(Files::List(m_prefs->UserDataPath()), (std::vector<std::string>{"prefs.json", "prefs.json.kept"}));
}

TEST_F(UserPrefsTest, SetsAnUnreadableSaveAsideBeforeWritingOverIt) {
    // The text begins with EN, as a real save does, but what follows cannot be decrypted. No
    // getter is called before Save, so the file must be set aside by the time of that write at the
    // latest.
    Reopen([](const std::string& path) { Files::Write(path, "ENdamaged"); });
    m_prefs->Save();
    EXPECT_EQ(Files::Read(m_prefs->PrefsFilePath() + ".unreadable"), "ENdamaged");
    TakeErrors();
}

TEST_F(UserPrefsTest, ARefusedSaveIsTriedLessOftenLeavesOneCompanionAndIsToldOnce) {
    int told = 0;
    m_prefs->DiskErrorGameEvent = DataAsset::Create<GameEvent>();
    m_prefs->DiskErrorGameEvent->OnEvent.Add(Owner::Run(), [&told] { ++told; });
    const std::string path = m_prefs->PrefsFilePath();
    Files::Delete(path);
    // A folder at the save's own path refuses each write. The entry inside keeps it from being
    // empty, so it cannot simply be replaced by a rename.
    Files::CreateFolder(Files::Join(path, "in-the-way"));

    int refused = 0;
    Debug::ErrorLogged().Add(Owner::Run(), [&refused](std::string_view line) {
        refused += Strings::Contains(line, "Tried to save user data") ? 1 : 0;
    });
    // The value differs every second, so there is always something new to write. Trying at each
    // change would give about 50 refusals; at most 10 are allowed. The last value set is 49, which
    // the restarts below look for.
    for (int second = 0; second < 50; ++second) {
        m_prefs->SetInt("Level", second);
        RunSeconds(1);
    }
    EXPECT_LE(refused, 10);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Companions().size(), 1u);
    TakeErrors();

    // The companion is all there is of this play, at the next start and at the one after the folder has gone.
    Reopen();
    EXPECT_EQ(m_prefs->GetInt("Level"), 49);
    // With the folder gone, the companion's text has to be moved into the save's place, not merely
    // read from where it lies.
    Reopen([](const std::string& save) { Files::DeleteFolder(save); });
    EXPECT_EQ(m_prefs->GetInt("Level"), 49);
    EXPECT_TRUE(Files::Exists(path));
    TakeErrors();
}

// Truncated, with bytes flipped, with text that is no JSON, and with nothing at all, and no good copy kept beside it.
// The log says what is wrong, where a spoil leaves it certain, and never what the save holds.
TEST_F(UserPrefsTest, ASpoiltSaveIsSetAsideAndToldAndStaysOutOfTheLog) {
    // `told` is the exact log line expected, or empty where the wording is not checked.
    struct Spoil {
        std::function<std::string(std::string)> spoil;
        const char* told;
    };
    const Spoil spoils[] = {
        {[](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, ""},
        {[](std::string bytes) {
             // Starts at 2 to leave the leading EN whole, so the file still looks like an
             // encrypted save. The bytes at 2, 9, 16 and so on are changed, as an XOR with a value
             // other than zero alters any byte.
             for (std::size_t at = 2; at < bytes.size(); at += 7)
                 bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
             return bytes;
         },
         ""},
        {[notJson = Encrypted(R"({"Nickname": "Thistledown", "Level": )")](const std::string&) { return notJson; },
         "[UserPrefs] Corrupt json file: prefs.json; it is kept as prefs.json.unreadable"},
        {[](const std::string&) { return std::string(); },
         "[UserPrefs] Save file is empty; it is kept as prefs.json.unreadable"},
    };
    std::vector<std::string> logged;
    Debug::ErrorLogged().Add(Owner::Run(), [&logged](std::string_view line) { logged.emplace_back(line); });
    for (std::size_t spoil = 0; spoil < std::size(spoils); ++spoil) {
        SCOPED_TRACE(spoil);
        m_prefs->SetString("Nickname", "Thistledown");
        m_prefs->Save();
        std::string spoilt;
        // Marks where this round's lines begin, so the count below does not take in lines from
        // earlier rounds.
        const std::size_t before = logged.size();
        Reopen([&](const std::string& path) {
            // The spoilt bytes are remembered as they are written, to be compared with the copy
            // set aside.
            Files::Write(path, spoilt = spoils[spoil].spoil(Files::Read(path)));
            Files::Delete(path + ".kept");
        });
        EXPECT_EQ(m_prefs->GetString("Nickname"), "");
        // The notice is handed out once: the first call takes it and the second finds nothing.
        EXPECT_TRUE(m_prefs->TakeUnreadableSave());
        EXPECT_FALSE(m_prefs->TakeUnreadableSave());
        EXPECT_EQ(Files::Read(m_prefs->PrefsFilePath() + ".unreadable"), spoilt);
        if (*spoils[spoil].told) EXPECT_EQ(std::count(logged.begin() + before, logged.end(), spoils[spoil].told), 1);
    }
    // Lines from TakeErrors are searched along with those the listener caught, so a leak of the
    // save's text is found in either.
    for (const std::string& line : TakeErrors())
        logged.push_back(line);
    for (const std::string& line : logged) {
        EXPECT_FALSE(Strings::Contains(line, "Thistledown") || Strings::Contains(line, "LastVersion")) << line;
    }
}

// A save spoilt on the disk, cut off, written spoilt or gone: the last good copy takes its place, and the player is
// told how far back it goes. That copy is the text that the last read found good, or else the one that the last write
// replaced, so that what is lost is at most what came after it.
TEST_F(UserPrefsTest, ASpoiltSaveFallsBackOnItsLastGoodCopy) {
    struct Spoil {
        const char* name;
        std::function<void(const std::string& path, const std::string& userId)> spoil;
    };
    const Spoil spoils[] = {
        {"bytes flipped",
         [](const std::string& path, const std::string&) {
             std::string bytes = Files::Read(path);
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
             Files::Write(path, bytes);
         }},
        {"cut off",
         [](const std::string& path, const std::string&) { Files::Write(path, Files::Read(path).substr(0, 9)); }},
        {"a write of text that is no JSON",
         [](const std::string& path, const std::string& userId) {
             SaveFile(path, userId).WriteAllText(R"({"Level": )");
         }},
        {"deleted", [](const std::string& path, const std::string&) { Files::Delete(path); }},
    };
    for (const Spoil& spoil : spoils) {
        for (const bool readSince : {false, true}) {
            SCOPED_TRACE(testing::Message() << spoil.name << (readSince ? ", read well since" : ""));
            // Removes the save and its companions, so that no kept copy from the round before can
            // serve as the fallback.
            Reopen([](const std::string& path) { Files::DeleteFolder(Files::FolderOf(path)); });
            m_prefs->SetInt("Level", 5);
            m_prefs->Save();
            m_prefs->SetInt("Level", 6);
            const std::int64_t savedAt = Time::UtcMilliseconds();
            m_prefs->Save();
            // Without this restart the kept copy is the 5 that the second Save replaced. With it,
            // the 6 has been read and found good, and becomes the kept copy.
            if (readSince) Reopen();
            // Taken beforehand because the spoil runs after Reset, when the prefs are not
            // initialised.
            const std::string userId = m_prefs->CurrentUserId();
            Reopen([&](const std::string& path) { spoil.spoil(path, userId); });

            EXPECT_EQ(m_prefs->GetInt("Level"), readSince ? 6 : 5);
            const std::optional<UserPrefs::UnreadableSave> told = m_prefs->TakeUnreadableSave();
            ASSERT_TRUE(told);
            EXPECT_TRUE(told->tookKeptCopy);
            // Checked only here because savedAt is the time of the second save; without the
            // restart the copy dates from the first.
            if (readSince) EXPECT_NEAR(told->keptCopySavedAt, savedAt, 1000);
            // It is the save now, and the next start finds nothing amiss.
            Reopen();
            EXPECT_EQ(m_prefs->GetInt("Level"), readSince ? 6 : 5);
            EXPECT_FALSE(m_prefs->TakeUnreadableSave());
        }
    }
    TakeErrors();
}

// Each save that could not be read is set aside beside the earlier ones, the newest without a number; past the few
// kept, the oldest gives way, and the same spoilt file found twice is kept once.
TEST_F(UserPrefsTest, AnUnreadableSaveNeverTakesThePlaceOfAnEarlierOne) {
    const std::string path = m_prefs->PrefsFilePath();
    const auto spoilt = [](int number) { return "ENspoilt " + std::to_string(number); };
    for (int number = 1; number <= 7; ++number) {
        Reopen([&](const std::string& save) { Files::Write(save, spoilt(number)); });
        m_prefs->GetInt("Level");
        if (number == 3) Reopen([&](const std::string& save) { Files::Write(save, spoilt(number)); });
    }
    EXPECT_EQ(Files::Read(path + ".unreadable"), spoilt(7));
    // After seven spoilt saves the file without a number holds 7, number 1 holds 6, number 2 holds
    // 5, and so on. The unnumbered file counts as one of those kept, so the numbers stop one short
    // of the limit.
    for (int older = 1; older < SaveFile::UnreadableCopiesKept; ++older) {
        EXPECT_EQ(Files::Read(path + ".unreadable." + std::to_string(older)), spoilt(7 - older));
    }
    EXPECT_FALSE(Files::Exists(path + ".unreadable." + std::to_string(SaveFile::UnreadableCopiesKept)));
    TakeErrors();
}

// A write leaves its TEMP and ALT at one time stamp; the TEMP is its newer half.
TEST_F(UserPrefsTest, RecoveryTakesTheNewestCompanionThatReadsAndDeletesNoGoodCopyBeforeThat) {
    // Each pair in `files` is an ending added to the save's path and the bytes to put there; an
    // empty ending means the save itself. `left` is the whole folder listing afterwards, compared
    // in order, so a leftover file fails the case as well.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        int level;
        std::vector<std::string> left;
    };
    const std::string good5 = Encrypted(R"({"Level": 5})");
    const std::string good6 = Encrypted(R"({"Level": 6})");
    const std::string good7 = Encrypted(R"({"Level": 7})");
    const std::string cut = good7.substr(0, good7.size() - 5);
    // In the last case neither companion can be read: the level falls back to 0, both files stay
    // where they are, and no prefs.json is written over the evidence.
    const Case cases[] = {
        {"a cut-off TEMP and a whole ALT",
         {{".TEMP.200.txt", cut}, {".ALT.200.txt", good6}},
         6,
         {"prefs.json", "prefs.json.kept"}},
        {"the newest of several writes",
         {{".TEMP.100.txt", good5}, {".TEMP.300.txt", good7}, {".ALT.300.txt", good6}, {".ALT.20.txt", good5}},
         7,
         {"prefs.json", "prefs.json.kept"}},
        {"a spoilt save beside a whole TEMP, which is newer than the kept copy",
         {{"", "ENspoilt"}, {".TEMP.300.txt", good7}, {".kept", good5}},
         7,
         {"prefs.json", "prefs.json.kept", "prefs.json.unreadable"}},
        {"nothing that reads",
         {{".TEMP.300.txt", cut}, {".ALT.300.txt", "EN"}},
         0,
         {"prefs.json", "prefs.json.ALT.300.txt", "prefs.json.TEMP.300.txt"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Reopen([&](const std::string& path) {
            // Clears what the last case left. The user has to stay the same through this, since
            // the files go to that user's path and were encrypted under that id.
            Files::DeleteFolder(Files::FolderOf(path));
            for (const auto& [ending, bytes] : test.files)
                Files::Write(path + ending, bytes);
        });
        EXPECT_EQ(m_prefs->GetInt("Level"), test.level);
        EXPECT_EQ(Files::List(m_prefs->UserDataPath()), test.left);
    }
    TakeErrors();
}

TEST_F(UserPrefsTest, TriesARefusedWriteAgain) {
    const std::string folder = m_prefs->UserDataPath();
    m_prefs->SetInt("Level", 7);
    Files::DeleteFolder(folder);
    // A file with the folder's name keeps the folder from being created, so the Save that follows
    // cannot succeed.
    Files::Write(folder, "in the way");
    m_prefs->Save();
    TakeErrors();

    Files::Delete(folder);
    RunFrames(2);
    // Dropping the cached values makes the read go to the disk, so the 7 shows that the frames
    // wrote it and not just that it was still in memory.
    m_prefs->ClearCache();
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
}

TEST_F(UserPrefsTest, TheFirstLoginCarriesUnsavedProgressOverToTheAccount) {
    m_prefs->SetInt("Level", 7);
    Files::Write(Files::Join(m_prefs->UserDataPath(), "picture.png"), "picture");
    ASSERT_TRUE(m_prefs->SwitchToAccount("first"));
    Reopen();
    // Only the account's folder is left: the carry-over takes the local user's folder away, and
    // other files in it, such as the picture, come along.
    EXPECT_EQ(Users(), std::vector<std::string>{"first"});
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
    EXPECT_TRUE(Files::Exists(Files::Join(m_prefs->UserDataPath(), "picture.png")));

    ASSERT_TRUE(m_prefs->SwitchToAccount("second"));
    // The local progress went to the first account, so a second one starts empty; going back to
    // the first finds its 7 again.
    EXPECT_EQ(m_prefs->GetInt("Level"), 0);
    ASSERT_TRUE(m_prefs->SwitchToAccount("first"));
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
}

// The account's folder, and its save, stand in the way of the carry-over.
TEST_F(UserPrefsTest, ALoginWhoseCarryOverIsRefusedStaysLocalUntilTheCopyIsWritten) {
    const std::string account = Files::Join(m_folder.Path(), "users/first");
    // Each pair puts an obstacle in place and takes it away: first a file where the account's
    // folder should be, then a folder where its save should be.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> obstacles = {
        {[account] { Files::Write(account, "in the way"); }, [account] { Files::Delete(account); }},
        {[account] { Files::CreateFolder(Files::Join(account, "prefs.json/in-the-way")); },
         [account] { Files::DeleteFolder(Files::Join(account, "prefs.json")); }},
    };
    for (std::size_t obstacle = 0; obstacle < obstacles.size(); ++obstacle) {
        SCOPED_TRACE(obstacle);
        // The second round begins logged in to the account from the first, so that state has to be
        // cleared before `local` is read.
        m_prefs->DeleteAll();
        const std::string local = m_prefs->CurrentUserId();
        m_prefs->SetInt("Level", 7);
        obstacles[obstacle].first();
        // True means that the login was accepted, not that the user has changed: while the copy
        // cannot be written, the id stays the local one. The 8 set afterwards must still be part
        // of what is carried over.
        ASSERT_TRUE(m_prefs->SwitchToAccount("first"));
        EXPECT_EQ(m_prefs->CurrentUserId(), local);
        m_prefs->SetInt("Level", 8);
        RunSeconds(1);

        // The next start reads the local progress again, and its login carries it over once the way is clear.
        Reopen();
        EXPECT_EQ(m_prefs->CurrentUserId(), local);
        EXPECT_EQ(m_prefs->GetInt("Level"), 8);
        ASSERT_TRUE(m_prefs->SwitchToAccount("first"));
        EXPECT_EQ(m_prefs->CurrentUserId(), local);
        obstacles[obstacle].second();
        // The login is not asked for again here. The prefs retry the carry-over by themselves
        // within these seconds, once the obstacle is gone.
        RunSeconds(3);
        EXPECT_EQ(m_prefs->CurrentUserId(), "first");
        Reopen();
        EXPECT_EQ(m_prefs->CurrentUserId(), "first");
        EXPECT_EQ(Users(), std::vector<std::string>{"first"});
        EXPECT_EQ(m_prefs->GetInt("Level"), 8);
        TakeErrors();
    }
}

TEST_F(UserPrefsTest, RefusesAnAccountIdThatIsNoFolderName) {
    const std::string user = m_prefs->CurrentUserId();
    // The id becomes a folder under users. An empty id or a single dot would name the users folder
    // itself, two dots its parent, and a slash or backslash could lead into another folder.
    for (const char* id : {"", ".", "..", "../other", "a/b", "a\\b"}) {
        EXPECT_FALSE(m_prefs->SwitchToAccount(id)) << id;
    }
    EXPECT_EQ(m_prefs->CurrentUserId(), user);
}

} // namespace
