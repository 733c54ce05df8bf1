// Json's conversions from and to text, and the scans of JsonScan.h. This is the only file that includes the JSON
// library, which is slow to compile.
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/JsonScan.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

// SipHash-1-3 under a key drawn at random once a run. A hash whose seed every copy of the program shares can be turned
// back, and a text whose keys were chosen to share one slot would take minutes to read; under a key that no one sees,
// no choice of keys is worse than any other.
class KeyedHash {
public:
    KeyedHash() {
        const std::string key = Crypto::RandomBytes(2 * sizeof(uint64_t));
        std::memcpy(&m_key0, key.data(), sizeof m_key0);
        std::memcpy(&m_key1, key.data() + sizeof m_key0, sizeof m_key1);
    }

    static const KeyedHash& OfThisRun() {
        static const KeyedHash hash;
        return hash;
    }

    uint64_t operator()(std::string_view bytes) const {
        uint64_t v0 = m_key0 ^ 0x736f6d6570736575, v1 = m_key1 ^ 0x646f72616e646f6d;
        uint64_t v2 = m_key0 ^ 0x6c7967656e657261, v3 = m_key1 ^ 0x7465646279746573;
        const auto round = [&] {
            v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
            v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
        };
        const auto take = [&](uint64_t word) {
            v3 ^= word;
            round();
            v0 ^= word;
        };
        size_t at = 0;
        for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            take(word);
        }
        uint64_t last = static_cast<uint64_t>(bytes.size()) << 56;
        for (size_t index = 0; at + index < bytes.size(); ++index) {
            last |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + index])) << (8 * index);
        }
        take(last);
        v2 ^= 0xff;
        round(), round(), round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    uint64_t m_key0 = 0;
    uint64_t m_key1 = 0;
};

// An open array or object, whose values lie in the list of its kind from the first on. Most objects have a few
// keys, which are quicker to compare one by one than to hash. Past those, the positions of the keys lie in a table
// by their hash, one position and one more in each slot that holds one, so that no key is copied and no slot
// takes a block of memory of its own.
struct Container {
    static constexpr size_t MostCompared = 16;

    bool isObject;
    size_t first;
    std::vector<size_t> slots;
    size_t current = 0;

    std::optional<size_t> Find(const Json::MemberList& members, std::string_view name) const {
        const size_t count = members.size() - first;
        if (count > MostCompared) {
            for (size_t slot = SlotOf(name); slots[slot] != 0; slot = (slot + 1) & (slots.size() - 1)) {
                if (members[first + slots[slot] - 1].first == name) return slots[slot] - 1;
            }
            return std::nullopt;
        }
        for (size_t index = 0; index < count; ++index) {
            if (members[first + index].first == name) return index;
        }
        return std::nullopt;
    }

    // The table is at most half full, and made anew at twice the size when it would be more.
    void Index(const Json::MemberList& members, size_t added) {
        const size_t count = members.size() - first;
        if (count <= MostCompared) return;
        if (slots.size() >= 2 * count) return Place(members, added);
        slots.assign(std::bit_ceil(4 * count), 0);
        for (size_t index = 0; index < count; ++index) {
            Place(members, index);
        }
    }

private:
    size_t SlotOf(std::string_view name) const { return KeyedHash::OfThisRun()(name) & (slots.size() - 1); }

    void Place(const Json::MemberList& members, size_t index) {
        size_t slot = SlotOf(members[first + index].first);
        while (slots[slot] != 0) {
            slot = (slot + 1) & (slots.size() - 1);
        }
        slots[slot] = index + 1;
    }
};

// The library's message, without its number.
std::string LibraryError(const nlohmann::json::exception& error) {
    const std::string_view message = error.what();
    return std::string(message.substr(message.find("] ") + 2));
}

std::string TooDeep() {
    return fmt::format("nested more than {} levels deep", Json::MaxDepth);
}

// The values from the first on, moved out of the list where they waited into one with room for just them.
template <class List>
List TakeFrom(List& waiting, size_t first) {
    List taken(std::make_move_iterator(waiting.begin() + static_cast<std::ptrdiff_t>(first)),
               std::make_move_iterator(waiting.end()));
    waiting.resize(first);
    return taken;
}

// Builds a Json from the library's parsing events. The values of the arrays and objects that are open wait in one list
// of each kind, and each array or object is made at its end with room for just what it holds, which saves growing every
// one of them step by step.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Reader(bool authored) : m_authored(authored) {}

    bool Read(std::string_view text) {
        return nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, true, m_authored);
    }

    Json TakeValue() { return std::move(m_root); }
    const std::string& Error() const { return m_error; }

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    // A string and a key are copied out of the lexer's buffer, which keeps its room for the next: taken, it would grow
    // again from nothing, character by character, for every string of the text.
    bool string(string_t& value) override { return Put(std::string(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }

    bool key(string_t& name) override {
        Container& object = m_open.back();
        const std::optional<size_t> given = object.Find(m_members, name);
        if (!given) {
            object.current = m_members.size() - object.first;
            m_members.emplace_back(name, Json());
            object.Index(m_members, object.current);
        } else if (m_authored) {
            return Fail(fmt::format("the key \"{}\" is given twice", name));
        } else {
            object.current = *given;
        }
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        return Fail(LibraryError(error));
    }

private:
    bool Put(Json value) {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (const Container& parent = m_open.back(); !parent.isObject) {
            m_items.push_back(std::move(value));
        } else {
            m_members[parent.first + parent.current].second = std::move(value);
        }
        return true;
    }

    bool Open(bool isObject) {
        if (m_open.size() >= Json::MaxDepth) return Fail(TooDeep());
        m_open.push_back({isObject, isObject ? m_members.size() : m_items.size(), {}, 0});
        return true;
    }

    bool Close() {
        const Container& closed = m_open.back();
        Json finished = closed.isObject ? Json::Object(TakeFrom(m_members, closed.first))
                                        : Json::Array(TakeFrom(m_items, closed.first));
        m_open.pop_back();
        return Put(std::move(finished));
    }

    bool Fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    bool m_authored;
    std::vector<Container> m_open;
    Json::ItemList m_items;
    Json::MemberList m_members;
    Json m_root;
    std::string m_error;
};

// Reads text as the library would, only quicker: a run of characters without escapes is taken at once, a number is
// converted where it lies, and no token's text is kept for a message that is never written. It gives up at whatever is
// out of the common way, errors among it, and the library reads the text again from the start, so that every text gives
// the library's own value or error: a byte order mark, comments, control characters, a NUL, a repeated key in a file
// that refuses them, a number that has no exact form as a 64-bit integer or a finite double, and every fault.
class QuickReader {
public:
    QuickReader(std::string_view text, bool authored)
        : m_at(text.data()), m_end(text.data() + text.size()), m_authored(authored) {}

    std::optional<Json> Read() {
        if (m_at != m_end && static_cast<unsigned char>(*m_at) == 0xEF) return std::nullopt;
        Json value;
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        if (m_at != m_end) return std::nullopt;
        return value;
    }

private:
    // The bytes that stand for themselves within quotes, leaving aside those past ASCII, which are checked as UTF-8.
    static constexpr std::array<bool, 256> Plain = [] {
        std::array<bool, 256> plain{};
        for (int code = ' '; code < 0x80; ++code) {
            plain[code] = code != '"' && code != '\\';
        }
        return plain;
    }();

    bool At(char wanted) const { return m_at != m_end && *m_at == wanted; }

    void SkipSpace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) {
            ++m_at;
        }
    }

    bool Value(Json& out, int depth) {
        SkipSpace();
        if (m_at == m_end) return false;
        switch (*m_at) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = Json(std::move(text));
                return true;
            }
            case 't': return Word("true", out, true);
            case 'f': return Word("false", out, false);
            case 'n': return Word("null", out, nullptr);
            default: return Number(out);
        }
    }

    bool Word(std::string_view word, Json& out, Json value) {
        if (static_cast<size_t>(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        if (depth >= Json::MaxDepth) return false;
        Container object{true, m_members.size(), {}, 0};
        if (OpensEmpty('}')) {
            out = Json::Object();
            return true;
        }
        for (;;) {
            SkipSpace();
            std::string name;
            if (!At('"') || !String(name)) return false;
            SkipSpace();
            if (!At(':')) return false;
            ++m_at;
            Json value;
            if (!Value(value, depth + 1)) return false;
            if (const std::optional<size_t> given = object.Find(m_members, name)) {
                if (m_authored) return false;
                m_members[object.first + *given].second = std::move(value);
            } else {
                m_members.emplace_back(std::move(name), std::move(value));
                object.Index(m_members, m_members.size() - 1 - object.first);
            }
            if (!EndOfItem('}')) return false;
            if (m_at[-1] == '}') break;
        }
        out = Json::Object(TakeFrom(m_members, object.first));
        return true;
    }

    bool Array(Json& out, int depth) {
        if (depth >= Json::MaxDepth) return false;
        const size_t first = m_items.size();
        if (OpensEmpty(']')) {
            out = Json::Array();
            return true;
        }
        for (;;) {
            Json value;
            if (!Value(value, depth + 1)) return false;
            m_items.push_back(std::move(value));
            if (!EndOfItem(']')) return false;
            if (m_at[-1] == ']') break;
        }
        out = Json::Array(TakeFrom(m_items, first));
        return true;
    }

    // Passes the opening bracket and the space after it, and the closing one if it comes at once: whether the array or
    // object is empty.
    bool OpensEmpty(char close) {
        ++m_at;
        SkipSpace();
        if (!At(close)) return false;
        ++m_at;
        return true;
    }

    // Passes the comma after an item, or the end of its array or object.
    bool EndOfItem(char close) {
        SkipSpace();
        if (!At(',') && !At(close)) return false;
        ++m_at;
        return true;
    }

    // From the opening quote on. Runs of plain characters and whole UTF-8 sequences go in at once.
    bool String(std::string& out) {
        const char* run = ++m_at;
        for (;;) {
            while (m_at != m_end && Plain[static_cast<unsigned char>(*m_at)]) {
                ++m_at;
            }
            if (m_at == m_end) return false;
            const auto code = static_cast<unsigned char>(*m_at);
            if (code >= 0x80) {
                const size_t length = SequenceLength();
                if (length == 0) return false;
                m_at += length;
                continue;
            }
            out.append(run, m_at);
            if (code == '"') {
                ++m_at;
                return true;
            }
            if (code != '\\' || !Escape(out)) return false;
            run = m_at;
        }
    }

    // The length of the well-formed UTF-8 sequence that starts here, or 0.
    size_t SequenceLength() const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_at);
        const auto in = [&](size_t index, unsigned low, unsigned high) {
            return static_cast<size_t>(m_end - m_at) > index && bytes[index] >= low && bytes[index] <= high;
        };
        const unsigned lead = bytes[0];
        if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = lead == 0xED ? 0x9F : 0xBF;
            return in(1, low, high) && in(2, 0x80, 0xBF) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
            return in(1, low, high) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // From the backslash on.
    bool Escape(std::string& out) {
        if (m_end - m_at < 2) return false;
        const char letter = m_at[1];
        m_at += 2;
        switch (letter) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        int code = CodeUnit();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u') return false;
            m_at += 2;
            const int low = CodeUnit();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, static_cast<unsigned>(code));
        return true;
    }

    // Four hexadecimal digits, or -1.
    int CodeUnit() {
        if (m_end - m_at < 4) return -1;
        int code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char c = *m_at++;
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0) return -1;
            code = code * 16 + value;
        }
        return code;
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        } else if (code < 0x10000) {
            out += {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
        } else {
            out += {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
        }
    }

    // Whether at least one digit was passed.
    bool Digits() {
        const char* start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9') {
            ++m_at;
        }
        return m_at != start;
    }

    bool Number(Json& out) {
        const char* start = m_at;
        if (At('-')) ++m_at;
        if (At('0')) {
            ++m_at;
        } else if (m_at == m_end || *m_at < '1' || *m_at > '9' || !Digits()) {
            return false;
        }
        bool isWhole = true;
        if (At('.')) {
            ++m_at;
            if (!Digits()) return false;
            isWhole = false;
        }
        if (At('e') || At('E')) {
            ++m_at;
            if (At('+') || At('-')) ++m_at;
            if (!Digits()) return false;
            isWhole = false;
        }
        // A whole number past 64 bits is read as a double, as it is by the library.
        if (int64_t whole = 0; isWhole && std::from_chars(start, m_at, whole).ec == std::errc()) {
            out = Json(whole);
            return true;
        }
        double value = 0;
        if (std::from_chars(start, m_at, value).ec != std::errc()) return false;
        out = Json(value);
        return true;
    }

    const char* m_at;
    const char* m_end;
    bool m_authored;
    Json::ItemList m_items;
    Json::MemberList m_members;
};

// Goes through a text with the library as Reader does, but builds nothing, so that the fault of a text that the quick
// reader gave up on is told at less cost. Repeated keys are no fault to it, so it serves only texts that allow them.
class Checker final : public nlohmann::json_sax<nlohmann::json> {
public:
    // The fault, or nothing for a text that has none.
    std::optional<std::string> FaultOf(std::string_view text) {
        if (nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, true, false))
            return std::nullopt;
        return std::move(m_fault);
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return false; }
    bool key(string_t&) override { return true; }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        m_fault = LibraryError(error);
        return false;
    }

private:
    bool Open() {
        if (m_depth >= Json::MaxDepth) {
            m_fault = TooDeep();
            return false;
        }
        ++m_depth;
        return true;
    }

    bool Close() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    std::string m_fault;
};

// Strict JSON, with the fault in `fault` when it is none. The quick reader takes nearly every text that is JSON; for
// the rest the library tells the fault, or reads the few that are JSON after all.
std::optional<Json> ReadStrict(std::string_view text, std::string& fault) {
    if (std::optional<Json> value = QuickReader(text, false).Read()) return value;
    if (std::optional<std::string> found = Checker().FaultOf(text)) {
        fault = std::move(*found);
        return std::nullopt;
    }
    Reader reader(false);
    if (!reader.Read(text)) {
        fault = reader.Error();
        return std::nullopt;
    }
    return reader.TakeValue();
}

// Counts the items of one member's array in the top object, and stops at the first past the most.
class ItemCounter final : public nlohmann::json_sax<nlohmann::json> {
public:
    ItemCounter(std::string_view member, size_t most) : m_member(member), m_most(most) {}

    bool Read(std::string_view text) {
        nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, true, false);
        return m_count > m_most;
    }

    bool null() override { return Item(); }
    bool boolean(bool) override { return Item(); }
    bool number_integer(number_integer_t) override { return Item(); }
    bool number_unsigned(number_unsigned_t) override { return Item(); }
    bool number_float(number_float_t, const string_t&) override { return Item(); }
    bool string(string_t&) override { return Item(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(false); }
    bool start_array(size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(string_t& name) override {
        if (m_depth == 1) m_atMember = name == m_member;
        return true;
    }

private:
    bool Item() { return !(m_counting && m_depth == 2 && ++m_count > m_most); }

    bool Open(bool isArray) {
        const bool more = Item();
        m_counting = m_counting || (isArray && m_depth == 1 && m_atMember);
        ++m_depth;
        return more;
    }

    bool Close() {
        if (--m_depth == 1) m_counting = false;
        return true;
    }

    std::string_view m_member;
    size_t m_most;
    size_t m_count = 0;
    int m_depth = 0;
    bool m_atMember = false;
    bool m_counting = false;
};

// Notes the texts of the top object's members of some names, and stops once it has them all.
class TextFinder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TextFinder(const std::vector<std::string_view>& members) : m_members(members) {}

    std::map<std::string, std::string> Read(std::string_view text) {
        nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, true, false);
        return std::move(m_found);
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    bool end_object() override { return --m_depth, true; }
    bool end_array() override { return --m_depth, true; }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(string_t& name) override {
        if (m_depth == 1) m_member = std::ranges::find(m_members, name) != m_members.end() ? name : "";
        return true;
    }

    bool string(string_t& value) override {
        if (m_depth == 1 && !m_member.empty()) m_found.try_emplace(m_member, value);
        return Value();
    }

private:
    bool Value() {
        if (m_depth == 1) m_member.clear();
        return m_found.size() < m_members.size();
    }

    bool Open() {
        const bool more = Value();
        ++m_depth;
        return more;
    }

    const std::vector<std::string_view>& m_members;
    std::map<std::string, std::string> m_found;
    std::string m_member;
    int m_depth = 0;
};

// What each byte is written as within quotes: 0 for itself, 'u' for its code, or the letter that follows a backslash.
constexpr std::array<char, 256> EscapeLetters = [] {
    std::array<char, 256> letters{};
    for (int code = 0; code < ' '; ++code) {
        letters[code] = 'u';
    }
    letters['"'] = '"';
    letters['\\'] = '\\';
    letters['\b'] = 'b';
    letters['\f'] = 'f';
    letters['\n'] = 'n';
    letters['\r'] = 'r';
    letters['\t'] = 't';
    return letters;
}();

void WriteString(std::string& out, std::string_view text) {
    static constexpr std::string_view Digits = "0123456789abcdef";
    out += '"';
    // The characters between two that are escaped go in at once, and so does each escape.
    size_t plain = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto code = static_cast<unsigned char>(text[at]);
        const char letter = EscapeLetters[code];
        if (letter == 0) continue;
        out.append(text.data() + plain, at - plain);
        plain = at + 1;
        const char escape[] = {'\\', letter, '0', '0', Digits[code >> 4], Digits[code & 15]};
        out.append(escape, letter == 'u' ? sizeof escape : 2);
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

void WriteReal(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const std::string digits = fmt::format("{}", value);
    out += digits;
    if (digits.find_first_of(".e") == std::string::npos) {
        out += ".0";
    }
}

class Writer {
public:
    explicit Writer(int indent) : m_indent(indent) {}

    std::string TakeText() { return std::move(m_out); }

    void Write(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::Null: m_out += "null"; break;
            case Json::Kind::Bool: m_out += value.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: m_out += std::to_string(value.AsInt64()); break;
            case Json::Kind::Real: WriteReal(m_out, value.AsDouble()); break;
            case Json::Kind::String: WriteString(m_out, value.AsString()); break;
            case Json::Kind::Array: WriteList('[', value.Items(), ']'); break;
            case Json::Kind::Object: WriteList('{', value.Members(), '}'); break;
        }
    }

private:
    void Write(const Json::Member& member) {
        WriteString(m_out, member.first);
        m_out += m_indent > 0 ? ": " : ":";
        Write(member.second);
    }

    template <class List>
    void WriteList(char open, const List& list, char close) {
        m_out += open;
        ++m_depth;
        for (size_t index = 0; index < list.size(); ++index) {
            if (index > 0) {
                m_out += ',';
            }
            BreakLine();
            Write(list[index]);
        }
        --m_depth;
        if (!list.empty()) {
            BreakLine();
        }
        m_out += close;
    }

    void BreakLine() {
        if (m_indent > 0) {
            m_out += '\n';
            m_out.append(static_cast<size_t>(m_indent * m_depth), ' ');
        }
    }

    int m_indent;
    int m_depth = 0;
    std::string m_out;
};

} // namespace

Json Json::Parse(std::string_view text) {
    std::string fault;
    std::optional<Json> value = ReadStrict(text, fault);
    if (!value) throw JsonError(fault);
    return std::move(*value);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    std::string fault;
    return ReadStrict(text, fault);
}

Json Json::ParseAuthored(std::string_view text, std::string_view fileName) {
    if (std::optional<Json> value = QuickReader(text, true).Read()) return std::move(*value);
    Reader reader(true);
    if (!reader.Read(text)) {
        throw JsonError(fmt::format("{}: {}", fileName, reader.Error()));
    }
    return reader.TakeValue();
}

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer.Write(*this);
    return writer.TakeText();
}

std::string Json::Quote(std::string_view text) {
    std::string quoted;
    WriteString(quoted, text);
    return quoted;
}

bool JsonScan::HasMoreItemsThan(std::string_view text, std::string_view member, std::size_t most) {
    return ItemCounter(member, most).Read(text);
}

std::map<std::string, std::string> JsonScan::TopTexts(std::string_view text,
                                                      const std::vector<std::string_view>& members) {
    return TextFinder(members).Read(text);
}
