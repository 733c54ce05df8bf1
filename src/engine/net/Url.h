#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names and values in order: headers, a query or a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The parts of an absolute address.
struct Url {
    std::string scheme;
    std::string host;
    // Empty when the address names none.
    std::string port;
    // The path and the query.
    std::string target;

    static std::optional<Url> Parse(const std::string& text);
    // Whether the text is the address of a web page, http or https with a host, and holds no space or control
    // character: the only kind of link from outside that is handed to a browser.
    static bool IsWebLink(std::string_view text);
    // Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    // "a=1&b=x%20y": a query without its question mark, or the body of a form.
    static std::string EncodeFields(const HttpFields& fields);
};

// Whether the headers can be sent as they are: a line break in one would forge another.
bool AreHeadersSafe(const HttpFields& headers);
