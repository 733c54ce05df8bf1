#include "core/util/files/FileSystem.h"
#include "core/util/files/FileUtils.h"
#include "core/util/files/JsonExport.h"
#include "core/util/files/PathUtils.h"
#include "core/util/logging/Debug.h"
#include "core/util/platform/JavaCompatibility.h"
#include "core/util/platform/ProcessRunner.h"
#include "core/util/platform/Version.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace {

class FilesUtilTest : public EngineTest {
protected:
    std::string Open(const std::string& name) {
        std::string text;
        FileUtils::OpenFileAsObservable(m_folder.PathOf(name))
            .Subscribe(
                Owner::Run(), [&](const std::string& read) { text = read; },
                [&](const StreamError&) { text = "failed"; });
        WorkerPool::WaitUntilIdle();
        RunFrames(1);
        return text;
    }

    TemporaryFolder m_folder;
};

} // namespace

TEST_F(FilesUtilTest, AReadGivesTheTextOrFails) {
    Files::Write(m_folder.PathOf("marked"), "\xEF\xBB\xBFhi");
    Files::Write(m_folder.PathOf("wide"), std::string("\xFF\xFEh\0i\0", 6));
    EXPECT_EQ(Open("marked"), "hi");
    EXPECT_EQ(Open("wide"), "hi");
    EXPECT_EQ(Open("missing"), "failed");
}

TEST_F(FilesUtilTest, ACopyOverwritesAndKeepsOtherFiles) {
    Files::Write(m_folder.PathOf("from/deep/a"), "new");
    Files::Write(m_folder.PathOf("to/deep/a"), "old");
    Files::Write(m_folder.PathOf("to/b"), "kept");
    EXPECT_TRUE(FileSystem::CopyDirectory(m_folder.PathOf("from"), m_folder.PathOf("to")));
    EXPECT_EQ(Open("to/deep/a") + Open("to/b"), "newkept");
    EXPECT_FALSE(FileSystem::CopyDirectory(m_folder.PathOf("missing"), m_folder.PathOf("to")));
}

TEST_F(FilesUtilTest, AnExportSortsIndentsAndLimitsDepth) {
    JsonExport::Export(Json::Parse(R"({"b": {"c": "  x"}, "a": 1})"), m_folder.PathOf("out"), true, true);
    EXPECT_EQ(Open("out"), "{\n\t\"a\": 1,\n\t\"b\": {\n\t\t\"c\": \"  x\"\n\t}\n}");
    const Json deep = Json::Parse(std::string(26, '[') + std::string(26, ']'));
    EXPECT_THROW(JsonExport::Export(deep, m_folder.PathOf("out"), false, false), JsonError);
}

TEST_F(FilesUtilTest, AFailedCommandIsReportedWithItsOutput) {
    std::string reported;
    Debug::ErrorLogged().Add(Owner::Run(), [&](std::string_view message) { reported = message; });
    EXPECT_TRUE(ProcessRunner::RunProcess(m_folder.Path(), "touch", R"("two words")"));
    EXPECT_TRUE(Files::Exists(m_folder.PathOf("two words")));
    EXPECT_FALSE(ProcessRunner::RunProcess(m_folder.Path(), "sh", R"(-c "echo out; exit 3")"));
    EXPECT_EQ(reported, "Error running command: sh\nstdout:\nout\nstderr:");
}

TEST_F(FilesUtilTest, LogLinesCarryTheirOriginFormattedOnesNoneAndErrorsWriteNothing) {
    std::string written;
    const LogListener listener([&](const LogMessage& message) { written += message.text; });
    DEBUG_LOG("hidden");
    Debug::LogFormat("hidden {0}", 1);
    Debug::SetEnableLogging(true);
    Debug::LogError("silent");
    DEBUG_LOG("{0} birds", 3);
    EXPECT_EQ(written, Debug::isDebugBuild ? Format("[FilesTest.cpp:{0} TestBody] 3 birds", __LINE__ - 1) : "");
    written.clear();
    Debug::LogFormat("{0} pigs ", 2);
    Debug::LogWarningFormat("{0} cart", 1);
    EXPECT_EQ(written, Debug::isDebugBuild ? "2 pigs 1 cart" : "");
}

TEST(PathUtils, NormalisesWithoutTrimming) {
    EXPECT_EQ(PathUtils::GetRelativePath(R"(D:\Work\Game\Assets\Levels\a.json)"), "Assets/Levels/a.json");
    EXPECT_EQ(PathUtils::Combine({"a", "b/", "c"}), "a/b//c");
}

TEST(Version, ReadsWhatItCanAndComparesByNumber) {
    for (const auto& [text, read] : {std::pair("1.2.3-beta", "1.2.0"), {"a1.2.3.4", "0.2.3"}, {"1..3", "1.0.3"}}) {
        EXPECT_EQ(Lumo::Version(text).ToString(), read);
    }
    EXPECT_EQ(Lumo::Version("1.9.9").CompareTo(Lumo::Version("1.10.0")), -1);
    EXPECT_EQ(Lumo::Version("2.0").CompareTo(Lumo::Version("2.0.0")), 0);
}

TEST(JavaCompatibility, TruncatesClampsAndWraps) {
    const DateTime start(2025, 1, 1, 10, 0, 0, 900);
    EXPECT_EQ(JavaCompatibility::TimeDifferenceSeconds(start.AddSeconds(1.6), start), -1);
    EXPECT_EQ(JavaCompatibility::TimeDifferenceSeconds(DateTime(), start), INT32_MAX);
    EXPECT_EQ(JavaCompatibility::Abs(INT32_MIN), INT32_MIN);
}
