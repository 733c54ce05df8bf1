#include "backend/save/UserPrefs.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"
#include "support/EngineTest.h"

namespace {

class UserPrefsTest : public EngineTest {
protected:
    UserPrefsTest() {
        Folders::SetPersistent(m_folder.Path());
        m_prefs->Init({});
    }

    // As at the next start; `meanwhile` is given the save file's path.
    void Reopen(const std::function<void(const std::string&)>& meanwhile = [](const std::string&) {}) {
        const std::string path = m_prefs->PrefsFilePath();
        m_prefs->Reset();
        meanwhile(path);
        m_prefs->Init({});
    }
    std::vector<std::string> Users() const { return Files::ListFolders(Files::Join(m_folder.Path(), "users")); }

    TemporaryFolder m_folder;
    Ref<UserPrefs> m_prefs = DataAsset::Create<UserPrefs>();
};

TEST_F(UserPrefsTest, KeepsValuesExactlyAndUnreadably) {
    m_prefs->SetString("Nickname", "Thistledown");
    m_prefs->SetLong("Seed", 9'007'199'254'740'993);
    m_prefs->SetFloat("Whole", 2);
    RunFrames(2);

    const std::string bytes = Files::Read(m_prefs->PrefsFilePath());
    EXPECT_TRUE(bytes.starts_with("EN"));
    EXPECT_FALSE(Strings::Contains(bytes, "Nickname") || Strings::Contains(bytes, "Thistledown"));

    Reopen();
    EXPECT_EQ(m_prefs->GetString("Nickname"), "Thistledown");
    EXPECT_EQ(m_prefs->GetLong("Seed"), 9'007'199'254'740'993);
    EXPECT_EQ(m_prefs->GetFloat("Whole"), 2);
    EXPECT_EQ(m_prefs->GetInt("Nickname", -1), -1);
}

TEST_F(UserPrefsTest, FinishesAWriteThatWasCutOffBetweenItsRenames) {
    m_prefs->SetInt("Level", 7);
    Reopen([](const std::string& path) {
        Files::Move(path, path + ".TEMP.100.txt");
        Files::Write(path + ".ALT.100.txt", R"({"Level": 6})");
    });
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
    EXPECT_EQ(Files::List(m_prefs->UserDataPath()), std::vector<std::string>{"prefs.json"});
}

TEST_F(UserPrefsTest, SetsAnUnreadableSaveAsideBeforeWritingOverIt) {
    Reopen([](const std::string& path) { Files::Write(path, "ENdamaged"); });
    m_prefs->Save();
    EXPECT_EQ(Files::Read(m_prefs->PrefsFilePath() + ".unreadable"), "ENdamaged");
    TakeErrors();
}

TEST_F(UserPrefsTest, TriesARefusedWriteAgain) {
    const std::string folder = m_prefs->UserDataPath();
    m_prefs->SetInt("Level", 7);
    Files::DeleteFolder(folder);
    Files::Write(folder, "in the way");
    m_prefs->Save();
    TakeErrors();

    Files::Delete(folder);
    RunFrames(2);
    m_prefs->ClearCache();
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
}

TEST_F(UserPrefsTest, TheFirstLoginCarriesUnsavedProgressOverToTheAccount) {
    m_prefs->SetInt("Level", 7);
    Files::Write(Files::Join(m_prefs->UserDataPath(), "picture.png"), "picture");
    ASSERT_TRUE(m_prefs->SwitchToAccount("first"));
    Reopen();
    EXPECT_EQ(Users(), std::vector<std::string>{"first"});
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
    EXPECT_TRUE(Files::Exists(Files::Join(m_prefs->UserDataPath(), "picture.png")));

    ASSERT_TRUE(m_prefs->SwitchToAccount("second"));
    EXPECT_EQ(m_prefs->GetInt("Level"), 0);
    ASSERT_TRUE(m_prefs->SwitchToAccount("first"));
    EXPECT_EQ(m_prefs->GetInt("Level"), 7);
}

TEST_F(UserPrefsTest, RefusesAnAccountIdThatIsNoFolderName) {
    const std::string user = m_prefs->CurrentUserId();
    for (const char* id : {"", ".", "..", "../other", "a/b", "a\\b"}) {
        EXPECT_FALSE(m_prefs->SwitchToAccount(id)) << id;
    }
    EXPECT_EQ(m_prefs->CurrentUserId(), user);
}

} // namespace
