#include "server/store/Database.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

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

} // namespace

std::int64_t Row::Int(std::size_t column) const {
    const auto* number = std::get_if<std::int64_t>(&m_columns.at(column));
    return number ? *number : 0;
}

std::string Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&m_columns.at(column));
    return text ? *text : std::string();
}

Database::Database(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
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
    if (code == SQLITE_FULL || code == SQLITE_IOERR) throw StorageError(message, code == SQLITE_FULL);
    throw std::runtime_error(message);
}

} // namespace Server
