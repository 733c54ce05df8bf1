/*
 * Collects testers' logs that arrive cut into chunks, and puts an upload together again when a
 * control asks for it. TakeChunk checks a chunk and stores its Base64 text as one row, then
 * deletes old rows by the player's number of uploads, the player's size and the server's budget.
 * List groups the rows by player and upload, and when all chunks of one are there, decodes and
 * joins them for Unpack to read. Chunks may come in any order, since their numbers and not their
 * arrival decide how they are joined.
 */
#include "server/cloud/TestersLogs.h"

#include <charconv>
#include <cstring>

#include "engine/assets/Gzip.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"
#include "server/http/Router.h"

namespace Server {
namespace {

constexpr std::size_t LongestVersion = 64;
constexpr std::size_t UploadIdLength = 8;
// 4 bytes of "SLOG", 1 of version, 4 of id and two lengths of 4 make 17. The lengths therefore
// start at 9 and 13.
constexpr std::size_t ContainerHeader = 17;

std::string Field(const std::map<std::string, std::string>& fields, const std::string& name) {
    const auto found = fields.find(name);
    if (found == fields.end()) throw Refusal(Status::BadRequest, "MissingField");
    return found->second;
}

// The whole text must be a number, so "", "2x" and "+2" are refused, as is one too large for 64
// bits. A minus sign passes, which leaves the range to the caller.
std::int64_t Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal(Status::BadRequest, "InvalidParameters");
    return value;
}

// Reads four bytes, lowest first: 2C 01 00 00 is 300. The cast to unsigned char keeps a byte above
// 7F from spreading its sign over the higher bits. The caller makes sure that at + 3 lies within
// the bytes.
std::int32_t ReadInt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + byte])) << (8 * byte);
    std::int32_t result = 0;
    std::memcpy(&result, &value, sizeof(result));
    return result;
}

struct Container {
    std::string log;
    std::size_t screenshotBytes = 0;
};

// The container that the chunks make up: "SLOG", 1, the id, the lengths, the packed log and the picture.
std::optional<Container> Unpack(const std::string& bytes) {
    // The size comes first, since the reads below reach up to byte 16.
    if (bytes.size() < ContainerHeader || bytes.compare(0, 4, "SLOG") != 0 || bytes[4] != 1) return std::nullopt;
    const std::int32_t logBytes = ReadInt(bytes, 9);
    const std::int32_t pictureBytes = ReadInt(bytes, 13);
    // Negative lengths are refused before the casts, which would turn them into huge sizes. The
    // sum must match exactly: a log of 300 and a picture of 1000 need 1317 bytes.
    if (logBytes < 0 || pictureBytes < 0 ||
        ContainerHeader + std::size_t(logBytes) + std::size_t(pictureBytes) != bytes.size())
        return std::nullopt;
    std::optional<std::string> log = Gzip::Decompress(std::string_view(bytes).substr(ContainerHeader, logBytes));
    if (!log) return std::nullopt;
    return Container{std::move(*log), std::size_t(pictureBytes)};
}

} // namespace

TestersLogs::TestersLogs(Host& host, Accounts& accounts) : m_host(host), m_accounts(accounts) {
    // The UNIQUE key gives each chunk number one row per upload, so List can take the number of
    // rows for the number of different chunks.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS testers_logs (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, upload TEXT NOT NULL,
        version TEXT NOT NULL, number INTEGER NOT NULL, count INTEGER NOT NULL, chunk TEXT NOT NULL,
        UNIQUE (player, upload, number)))");
    // What the chunks of everyone hold, kept by the database itself as they come and go, and counted once for a table
    // of before.
    host.database.Run("CREATE TABLE IF NOT EXISTS telemetry_bytes (kind TEXT PRIMARY KEY, bytes INTEGER NOT NULL)");
    // Base64 is ASCII, so length() needs no cast to count bytes. Once the row exists the aggregate
    // still yields one with 0, which OR IGNORE drops.
    host.database.Run(
        "INSERT OR IGNORE INTO telemetry_bytes SELECT 'testers', COALESCE(SUM(length(chunk)), 0) FROM testers_logs "
        "WHERE NOT EXISTS (SELECT 1 FROM telemetry_bytes WHERE kind = 'testers')");
    host.database.Run(R"(CREATE TRIGGER IF NOT EXISTS testers_log_added AFTER INSERT ON testers_logs BEGIN
        UPDATE telemetry_bytes SET bytes = bytes + length(NEW.chunk) WHERE kind = 'testers';
    END)");
    host.database.Run(R"(CREATE TRIGGER IF NOT EXISTS testers_log_gone AFTER DELETE ON testers_logs BEGIN
        UPDATE telemetry_bytes SET bytes = bytes - length(OLD.chunk) WHERE kind = 'testers';
    END)");
    host.router.Add("POST", Path, std::bind_front(&TestersLogs::TakeChunk, this));
    host.controls.Add("testers-logs [ID]", std::bind_front(&TestersLogs::List, this));
}

// One chunk, as a form: "entry.1634507942" its number and the count as "2/3", "entry.1788253832" the upload's id,
// "entry.156834351" the build, "entry.1238749279" the bytes in Base64.
Response TestersLogs::TakeChunk(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const std::map<std::string, std::string> fields = FormValues(request.body);
    const std::string place = Field(fields, "entry.1634507942");
    // "2/3" splits into 2 and 3. With "2/3/4" the rest after the first slash is "3/4", which
    // Number refuses.
    const std::size_t slash = place.find('/');
    if (slash == std::string::npos) throw Refusal(Status::BadRequest, "InvalidParameters");
    const std::int64_t number = Number(std::string_view(place).substr(0, slash));
    const std::int64_t count = Number(std::string_view(place).substr(slash + 1));
    const std::string upload = Field(fields, "entry.1788253832");
    const std::string version = Field(fields, "entry.156834351");
    // Kept as it came, as text; it is read back when the upload is put together.
    const std::string text = Field(fields, "entry.1238749279");
    const std::optional<std::string> chunk = Crypto::FromBase64(text);
    const bool hex =
        upload.size() == UploadIdLength && upload.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    // The first two tests together also rule out a count below 1. LargestChunk bounds the decoded
    // bytes, while the size limits further down count the stored text, which is a third longer:
    // 3000 bytes take 4000 characters.
    if (number < 1 || number > count || count > MostChunks || !hex || version.size() > LongestVersion || !chunk ||
        chunk->empty() || chunk->size() > LargestChunk)
        throw Refusal(Status::BadRequest, "InvalidParameters");

    // A chunk sent again replaces its row under a new id, which makes its upload count as the
    // player's latest.
    m_host.database.Run(
        "INSERT OR REPLACE INTO testers_logs (player, upload, version, number, count, chunk) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {playerId, upload, version, number, count, text});
    // The player's newest uploads, by their latest chunk, and within a size however large each one is.
    m_host.database.Run(
        "DELETE FROM testers_logs WHERE player = ?1 AND upload NOT IN (SELECT upload FROM testers_logs WHERE player = "
        "?1 GROUP BY upload ORDER BY MAX(id) DESC LIMIT ?2)",
        {playerId, UploadsKept});
    // The sum runs from the newest chunk back and includes the row itself. With a limit of 1000
    // and three chunks of 400 it reaches 400, 800 and 1200, so the oldest goes. An upload can lose
    // part of its chunks this way and is then listed as incomplete.
    m_host.database.Run(
        "DELETE FROM testers_logs WHERE id IN (SELECT id FROM (SELECT id, SUM(length(chunk)) OVER (ORDER BY id DESC) "
        "AS kept FROM testers_logs WHERE player = ?1) WHERE kept > ?2)",
        {playerId, static_cast<std::int64_t>(m_host.Limits().accountTestersLogMegabytes * (1 << 20))});
    // Past the whole server's budget, the oldest chunks of anyone's go first.
    const auto budget = static_cast<std::int64_t>(m_host.Limits().testersLogMegabytes * (1 << 20));
    // The condition does the deleting, up to 100 rows a round, and the trigger lowers the total
    // that the next round reads. RETURNING shows whether a row went, so the loop also ends once
    // the table is empty.
    while (m_host.database.First("SELECT bytes FROM telemetry_bytes WHERE kind = 'testers'")->Int(0) > budget &&
           !m_host.database
                .Run("DELETE FROM testers_logs WHERE id IN (SELECT id FROM testers_logs ORDER BY id LIMIT 100) "
                     "RETURNING id")
                .empty()) {
    }
    return Response::Done();
}

std::string TestersLogs::List(const Controls::Arguments& arguments) const {
    const std::string wanted = arguments.empty() ? "" : arguments[0];
    std::string lines;
    for (const Row& upload :
         m_host.database.Run("SELECT upload, version, COUNT(*), MAX(count), player FROM testers_logs "
                             "WHERE ?1 IN ('', upload) GROUP BY player, upload ORDER BY MAX(id)",
                             {wanted})) {
        std::optional<Container> container;
        // With a chunk still to come, such as 2 of 3, the upload is listed without sizes.
        if (upload.Int(2) == upload.Int(3)) {
            std::string bytes;
            // Each chunk is decoded on its own, because its Base64 may end in padding, which would
            // fall in the middle of a joined text.
            for (const Row& chunk :
                 m_host.database.Run("SELECT chunk FROM testers_logs WHERE player = ? AND upload = ? ORDER BY number",
                                     {upload.Text(4), upload.Text(0)}))
                bytes += Crypto::FromBase64(chunk.Text(0)).value_or("");
            container = Unpack(bytes);
        }
        // An id asks for the log itself, and the first match ends the loop. Nothing is returned
        // for an upload that is incomplete or that Unpack rejects.
        if (!wanted.empty()) return container ? container->log : "";
        lines += Format("{0} {1} {2}/{3}", upload.Text(0), upload.Text(1), upload.Int(2), upload.Int(3));
        if (container) lines += Format(" {0} {1}", container->log.size(), container->screenshotBytes);
        lines += "\n";
    }
    return lines;
}

} // namespace Server
