#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const std::string query = PartOf(url.get(), CURLUPART_QUERY);
    return Url{.scheme = PartOf(url.get(), CURLUPART_SCHEME),
               .host = PartOf(url.get(), CURLUPART_HOST),
               .port = PartOf(url.get(), CURLUPART_PORT),
               .target = PartOf(url.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

bool Url::IsWebLink(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char character) { return character <= ' ' || character == 0x7F; }))
        return false;
    const std::optional<Url> url = Parse(std::string(text));
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view PlainMarks = "-._~";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool isPlain = std::isalnum(byte) || PlainMarks.find(character) != std::string_view::npos;
        escaped += isPlain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string Url::EncodeFields(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields)
        text += (text.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return text;
}

bool AreHeadersSafe(const HttpFields& headers) {
    return std::ranges::all_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
    });
}
