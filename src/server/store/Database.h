#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Server {

using SqlValue = std::variant<std::int64_t, std::string>;

// The text of a statement. Only a literal converts to it, so every value has to go through a "?" parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

// One row of a result. NULL reads as 0 and as the empty text.
class Row {
public:
    explicit Row(std::vector<SqlValue> columns) : m_columns(std::move(columns)) {}

    std::int64_t Int(std::size_t column) const;
    std::string Text(std::size_t column) const;

private:
    std::vector<SqlValue> m_columns;
};

// A write that the disk refused: it is full, or it failed. What was committed before stays, and writes go on once the
// disk takes them again.
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& what, bool isFull) : std::runtime_error(what), m_isFull(isFull) {}
    bool IsFull() const { return m_isFull; }

private:
    bool m_isFull;
};

// A database file that is damaged: it is left as it was found, and the message says which file and what to do.
class DamagedDatabase : public std::runtime_error {
public:
    // What was found wrong, and what has or has not been written since.
    DamagedDatabase(const std::filesystem::path& file, const std::string& fault, const std::string& aftermath);
};

// The server's SQLite file. A committed transaction survives a crash. Failures throw std::runtime_error, and those of
// the disk a StorageError.
class Database {
public:
    using Parameters = std::initializer_list<SqlValue>;

    // A file that is there already is looked over before anything is written into it, every table but those named
    // here, and a damaged one throws a DamagedDatabase: what is written over a damaged page spreads the damage.
    explicit Database(const std::filesystem::path& file, const std::vector<std::string>& tablesNotLookedOver = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::vector<Row> Run(Sql sql, Parameters parameters = {});
    std::optional<Row> First(Sql sql, Parameters parameters = {});

    // Commits when `work` returns, and rolls back when it throws.
    void Transact(const std::function<void()>& work);

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path m_file;
    sqlite3* m_connection = nullptr;
};

} // namespace Server
