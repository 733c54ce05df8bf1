/*
 * Checks how log entries are gathered, written to this run's file and trimmed. Debug lines and
 * warnings wait in memory until enough have come or an error forces them all out, and a separate
 * short list keeps the important entries for export. The tests feed the collector directly, or
 * activate it so that it hears the engine's log. The last test covers the gzip helper by itself.
 */
#include "engine/base/Files.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/device/Folders.h"
#include "services/logs/GZipStreamUtil.h"
#include "services/logs/LogCollector.h"
#include "support/EngineTest.h"

namespace {

using Type = LogCollector::LogType;

class LogCollection : public EngineTest {
protected:
    // A missing file reads as empty text, so an empty result means that nothing has been flushed
    // yet.
    std::string Written() const { return Files::TryRead(m_collector.CurrentFilePath()).value_or(""); }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    LogCollector m_collector;
};

} // namespace

TEST_F(LogCollection, DebugLinesAreWrittenInNinesAndAnErrorAtOnceWithThoseBeforeIt) {
    for (int i = 1; i <= 8; ++i)
        m_collector.OnLogMessage("aim " + ToText(i), "", Type::Log);
    // Eight lines are one short of the threshold; the ninth writes all nine together.
    EXPECT_EQ(Written(), "");
    m_collector.OnLogMessage("aim 9", "", Type::Log);
    EXPECT_EQ(Count(Written(), " | Log | aim "), 9);

    for (int i = 1; i <= 3; ++i)
        m_collector.OnLogMessage("shot " + ToText(i), "", Type::Warning);
    EXPECT_EQ(Count(Written(), " | Warning | shot "), 0);
    // An error does not wait: it flushes at once and takes the three waiting warnings with it, so
    // the file keeps what led up to it.
    m_collector.OnLogMessage("the cart lost a wheel", "Cart::Roll", Type::Error);
    EXPECT_EQ(Count(Written(), " | Warning | shot "), 3);
    EXPECT_NE(Written().find(" | Error | the cart lost a wheel\nCart::Roll\n"), std::string::npos);
    EXPECT_TRUE(m_collector.HasUnreportedException);
    // Zero means no limit, and any other number cuts the text to that many characters: nine leaves
    // "the cart " with its space.
    EXPECT_EQ(m_collector.GetErrorLog(0), "the cart lost a wheel\nCart::Roll\n\n");
    EXPECT_EQ(m_collector.GetErrorLog(9), "the cart ");
}

TEST_F(LogCollection, AnExceptionThatTheEngineCatchesIsCollectedAsOne) {
    m_collector.Activate();
    // Guarded catches the exception and logs it with the name of the guarded work in front, and
    // the collector files it as an Exception, not as a plain Error.
    Guarded("the sling's update", [] { throw std::runtime_error("the rubber snapped"); });
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_NE(Written().find(" | Exception | Exception in the sling's update: the rubber snapped\n"),
              std::string::npos);
}

// A log file that cannot be written costs its lines, and never the code that logged them.
TEST_F(LogCollection, AFlushThatFailsDropsItsTextAndReachesNobody) {
    m_collector.Activate();
    // A folder at the log file's path makes each write to that file fail.
    Files::CreateFolder(m_collector.CurrentFilePath());
    EXPECT_NO_THROW(Log::Error("the cart lost a wheel"));
    EXPECT_NO_THROW(Guarded("the sling's update", [] { throw std::runtime_error("the rubber snapped"); }));
    EXPECT_NO_THROW(m_collector.OnLogMessage("the wheel is gone", "", Type::Exception));
    // Only two, since the third entry went straight to the collector and never passed through the
    // engine's log.
    EXPECT_EQ(TakeErrors().size(), 2u);
    Files::DeleteFolder(m_collector.CurrentFilePath());
    m_collector.OnLogMessage("the next error", "", Type::Error);
    // A failed flush is not tried again: the earlier error's text is gone, and the file starts
    // with the new entry. The short list in memory is not affected and still holds all four.
    EXPECT_EQ(Count(Written(), " | Error | "), 1);
    EXPECT_EQ(Count(Written(), "the next error"), 1);
    EXPECT_EQ(m_collector.ImportantLogs().size(), 4u);
}

TEST_F(LogCollection, OnlyTheLatestDebugLinesAreKeptInTheShortListBesideEveryError) {
    m_collector.OnLogMessage("the first error", "", Type::Error);
    for (int i = 1; i <= 40; ++i)
        m_collector.OnLogMessage("aim " + ToText(i), "", Type::Log);
    const std::vector<LogCollector::LogEntry> kept = m_collector.ImportantLogs();
    // The list runs from newest to oldest, so the one error, logged first, comes last and survives
    // the forty lines after it.
    EXPECT_EQ(kept.front().message, "aim 40");
    EXPECT_EQ(kept.back().message, "the first error");
    // The debug lines may exceed their maximum by up to one flush batch, so the check allows for
    // both numbers.
    EXPECT_LE(std::ranges::count(kept, Type::Log, &LogCollector::LogEntry::type),
              LogCollector::MaxDebugLogsCount + LogCollector::FlushToFileThreshold);

    const auto items = m_collector.ExportImportant();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].fileName, "short_" + m_collector.CurrentFileName());
    EXPECT_TRUE(items[0].content.starts_with(LogCollector::FormatEntry(kept.front())));
}

TEST_F(LogCollection, OnlyTheFourNewestEarlierFilesAndThisRunsSurvive) {
    const std::string folder = Folders::Persistent();
    for (const char* name : {"1_a.log", "2_b.log", "3_c.log", "4_d.log", "5_e.log", "6_f.log"}) {
        Files::Write(Files::Join(folder, name), name);
    }
    Files::Write(Files::Join(folder, "notes.txt"), "kept");
    // The files were written in the order of their numbers, so 1_a.log and 2_b.log are the oldest
    // two of six and go. The text file is not a log and does not count towards the limit.
    m_collector.DeleteOldLogFiles(LogCollector::MaxFilesCount);
    const auto sorted = [](std::vector<std::string> names) {
        std::ranges::sort(names);
        return names;
    };
    EXPECT_EQ(Files::List(folder), sorted({"3_c.log", "4_d.log", "5_e.log", "6_f.log", "notes.txt"}));
    // An error is written at once, so this run's file exists before the next call. A limit of zero
    // then removes every earlier log but spares the current one.
    m_collector.OnLogMessage("now", "", Type::Error);
    m_collector.DeleteOldLogFiles(0);
    EXPECT_EQ(Files::List(folder), sorted({m_collector.CurrentFileName(), "notes.txt"}));
}

TEST(GZipStreamUtil, WhatIsCompressedComesBackWhole) {
    std::string log;
    for (int i = 0; i < 200; ++i)
        log += "2026.12.28 18:00:00.000 | Log | aim\n\n";
    const std::string packed = GZipStreamUtil::Compress(log);
    // These two bytes open every gzip stream.
    EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");
    EXPECT_LT(packed.size(), log.size() / 10);
    EXPECT_EQ(GZipStreamUtil::Decompress(packed, 512), log);
    // Input that is not gzip gives empty text and no exception.
    EXPECT_EQ(GZipStreamUtil::Decompress("not gzip"), "");
}
