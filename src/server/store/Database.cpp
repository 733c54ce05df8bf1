#include "server/store/Database.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <sqlite3.h>

#include "server/store/PageWalk.h"

namespace Server {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Row ReadRow(sqlite3_stmt* statement) {
    std::vector<SqlValue> columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            columns.emplace_back(sqlite3_column_int64(statement, column));
        }
    }
    return Row(std::move(columns));
}

// Looks over the tables of a file that is there: quickly, as it reads each page of those tables once and leaves out the
// checks that compare a table with its indexes. Of the tables not looked over it reads only the pages above their rows,
// to see that no page of theirs is another's. Throws what it found wrong. A server killed in the middle of a write
// leaves it half done, for the next connection to undo, and one that may not write cannot read the file until it is:
// so this one may write, though it only asks, and it does not fold the log of writes into the file when it closes.
void LookOver(const std::filesystem::path& file, const std::vector<std::string>& tablesNotLookedOver) {
    sqlite3* reader = nullptr;
    const auto fail = [&](const std::string& what) {
        throw DamagedDatabase(file, what, ", and nothing has been written into it");
    };
    const int opened = sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(reader, sqlite3_close);
    if (opened != SQLITE_OK) fail(sqlite3_errmsg(reader));
    sqlite3_db_config(reader, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(reader, BusyTimeoutMilliseconds);
    const auto rows = [&](const char* sql, const std::optional<std::string>& argument) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(reader, sql, -1, &prepared, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(reader));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        if (argument) sqlite3_bind_text64(prepared, 1, argument->data(), argument->size(), SQLITE_STATIC, SQLITE_UTF8);
        std::vector<std::string> read;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
            read.emplace_back(text ? text : "");
        }
        if (result != SQLITE_DONE) fail(sqlite3_errmsg(reader));
        return read;
    };
    const auto isLookedOver = [&](const std::string& table) {
        return std::ranges::find(tablesNotLookedOver, table) == tablesNotLookedOver.end();
    };
    std::vector<std::string> tables = rows("SELECT name FROM sqlite_schema WHERE type = 'table'", std::nullopt);
    tables.emplace_back("sqlite_schema");
    for (const std::string& table : tables) {
        if (!isLookedOver(table)) continue;
        const std::vector<std::string> found = rows("SELECT quick_check FROM pragma_quick_check(?1)", table);
        if (found.size() != 1 || found.front() != "ok") fail(found.empty() ? "no answer" : found.front());
    }

    // Each table and index checked above is whole on its own, but a page of one may still be claimed by another.
    std::vector<PageWalk::Tree> trees;
    const std::vector<std::string> named =
        rows("SELECT name || char(9) || tbl_name || char(9) || rootpage FROM sqlite_schema WHERE rootpage > 0",
             std::nullopt);
    for (const std::string& line : named) {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.rfind('\t');
        trees.push_back({.name = line.substr(0, first),
                         .root = std::stoll(line.substr(second + 1)),
                         .isShallow = !isLookedOver(line.substr(first + 1, second - first - 1))});
    }
    std::optional<std::string> fault;
    try {
        fault = PageWalk(file).FindFault(trees);
    } catch (const std::runtime_error& error) {
        fault = error.what();
    }
    if (fault) fail(*fault);
}

} // namespace

std::int64_t Row::Int(std::size_t column) const {
    const auto* number = std::get_if<std::int64_t>(&m_columns.at(column));
    return number ? *number : 0;
}

std::string Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&m_columns.at(column));
    return text ? *text : std::string();
}

DamagedDatabase::DamagedDatabase(const std::filesystem::path& file, const std::string& fault,
                                 const std::string& aftermath)
    : std::runtime_error("The server's database " + file.string() + " is damaged (" + fault + ")" + aftermath +
                         ". Move it aside, to keep what it holds, and start the server again, which then begins with "
                         "no players; or put back a copy of it from before the damage.") {}

Database::Database(const std::filesystem::path& file, const std::vector<std::string>& tablesNotLookedOver)
    : m_file(file) {
    std::filesystem::create_directories(file.parent_path());
    std::error_code unknown;
    if (std::filesystem::file_size(file, unknown) > 0 && !unknown) LookOver(file, tablesNotLookedOver);
    if (sqlite3_open(file.c_str(), &m_connection) != SQLITE_OK) {
        sqlite3_close(m_connection);
        throw std::runtime_error("Cannot open the server's database " + file.string());
    }
    sqlite3_busy_timeout(m_connection, BusyTimeoutMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA foreign_keys = ON");
}

Database::~Database() {
    sqlite3_close(m_connection);
}

std::vector<Row> Database::Run(Sql sql, Parameters parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_connection, sql.text, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& value : parameters) {
        if (Bind(prepared, ++index, value) != SQLITE_OK) Fail();
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(ReadRow(prepared));
    }
    if (result != SQLITE_DONE) Fail();
    return rows;
}

std::optional<Row> Database::First(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const {
    const std::string message = std::string("SQLite: ") + sqlite3_errmsg(m_connection);
    const int code = sqlite3_errcode(m_connection);
    // A page that the look-over did not read, as one of the logs.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw DamagedDatabase(m_file, sqlite3_errmsg(m_connection), ": stop the server");
    }
    if (code == SQLITE_FULL || code == SQLITE_IOERR) throw StorageError(message, code == SQLITE_FULL);
    throw std::runtime_error(message);
}

} // namespace Server
