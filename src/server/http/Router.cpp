/*
 * Splits paths and queries into decoded pieces and picks the handler whose pattern fits. Add cuts
 * a pattern with the same Segments that Dispatch uses on a target, so both sides compare piece by
 * piece. Routes are tried in the order they were added, and the first that fits answers.
 */
#include "server/http/Router.h"

#include <charconv>
#include <optional>

namespace Server {
namespace {

using Values = std::map<std::string, std::string>;

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Counting the characters read refuses both a bad digit and a cut-off end: "%4" reads one,
        // "%zz" none. Two hex digits always fit the byte.
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) {
            throw Refusal(Status::BadRequest, "Malformed");
        }
        decoded += static_cast<char>(byte);
        at += digits.size();
    }
    return decoded;
}

// Removes and returns what stands before the first separator, or all of the text.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Drops the separator too; the minimum keeps this within the text when no separator was found.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

// Splits before decoding, so an encoded slash ("%2F") stays inside its segment. "/a/b" gives "",
// "a", "b", and a slash at the end adds no segment.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    while (!path.empty()) {
        segments.push_back(PercentDecode(TakeUntil(path, '/')));
    }
    return segments;
}

Values QueryValues(std::string_view query) {
    Values values;
    while (!query.empty()) {
        std::string_view pair = TakeUntil(query, '&');
        const std::string name = PercentDecode(TakeUntil(pair, '='));
        // A name without "=" gets an empty value, and the last of a repeated name wins.
        values[name] = PercentDecode(pair);
    }
    return values;
}

std::optional<Values> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& segments) {
    if (pattern.size() != segments.size()) return std::nullopt;
    Values values;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i].starts_with('{')) {
            values[pattern[i].substr(1, pattern[i].size() - 2)] = segments[i];
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return values;
}

} // namespace

void Router::Add(std::string method, std::string_view path, Handler handler) {
    m_routes.push_back({std::move(method), Segments(path), std::move(handler)});
}

std::map<std::string, std::string> FormValues(std::string_view body) {
    return QueryValues(body);
}

Response Router::Dispatch(Request request) const {
    std::string_view query = request.target;
    const std::vector<std::string> segments = Segments(TakeUntil(query, '?'));
    for (const Route& route : m_routes) {
        if (route.method != request.method) continue;
        if (std::optional<Values> values = Match(route.segments, segments)) {
            // merge keeps the keys already there, so a query cannot replace what a placeholder
            // took from the path.
            values->merge(QueryValues(query));
            request.values = std::move(*values);
            return route.handler(request);
        }
    }
    throw Refusal(Status::NotFound, "NotFound");
}

} // namespace Server
