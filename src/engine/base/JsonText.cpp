// Json's conversions from and to text, and the scans of JsonScan.h. This is the only file that includes the JSON
// library, which is slow to compile.
#include "engine/base/Json.h"
#include "engine/base/JsonScan.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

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
        const std::string_view message = error.what();
        return Fail(std::string(message.substr(message.find("] ") + 2)));
    }

private:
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

        std::optional<size_t> Find(const Json::MemberList& members, const std::string& name) const {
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
        size_t SlotOf(std::string_view name) const { return std::hash<std::string_view>()(name) & (slots.size() - 1); }

        void Place(const Json::MemberList& members, size_t index) {
            size_t slot = SlotOf(members[first + index].first);
            while (slots[slot] != 0) {
                slot = (slot + 1) & (slots.size() - 1);
            }
            slots[slot] = index + 1;
        }
    };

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
        if (m_open.size() >= Json::MaxDepth) {
            return Fail(fmt::format("nested more than {} levels deep", Json::MaxDepth));
        }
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

    template <class List>
    static List TakeFrom(List& waiting, size_t first) {
        List taken(std::make_move_iterator(waiting.begin() + static_cast<std::ptrdiff_t>(first)),
                   std::make_move_iterator(waiting.end()));
        waiting.resize(first);
        return taken;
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
    Reader reader(false);
    if (!reader.Read(text)) {
        throw JsonError(reader.Error());
    }
    return reader.TakeValue();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    Reader reader(false);
    if (!reader.Read(text)) {
        return std::nullopt;
    }
    return reader.TakeValue();
}

Json Json::ParseAuthored(std::string_view text, std::string_view fileName) {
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
