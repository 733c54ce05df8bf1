/*
 * Opens the chat's input and writes what comes back to a label, with its escapes turned into
 * characters. The answer arrives through a callback, so OpenInput returns before there is a text.
 */
#include "tools/scenes/Emojitest.h"

#include "social/chat/ChatInputBoxPopup.h"
#include "ui/popups/PopupHost.h"

#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"

#include <charconv>
#include <regex>

DESCRIBE(Emojitest) {
    FIELDS(m_text);
    METHODS(OpenInput);
}

void Emojitest::OpenInput() {
    const Ref<ChatInputBoxPopup> popup = PopupHost::Show<ChatInputBoxPopup>();
    if (!popup) return;
    popup->ShowKeyboard(7, "PlayerNick", [self = Ref<Emojitest>(this)](std::optional<std::string> text) {
        // The reference is tested when the answer comes, not when the popup opens; without a text
        // the label keeps what it showed.
        if (self && text) self->m_text->SetText(DecodeUTF16(*text));
    });
}

std::string Emojitest::DecodeUTF16(const std::string& text) {
    // The pattern also takes letters beyond F: "\U0000ZZZZ" matches here, but from_chars stops
    // after four digits and the text stays as written.
    static const std::regex escape(R"(\\U([A-Za-z0-9]{8}))");
    std::string decoded;
    auto from = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), escape), end; match != end; ++match) {
        decoded.append(from, (*match)[0].first);
        from = (*match)[0].second;
        const std::string digits = (*match)[1].str();
        std::uint32_t codePoint = 0;
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, 16);
        // 0001F600 passes; 0000D800, a surrogate, and 00110000, past the last code point, do not.
        const bool isCharacter = error == std::errc() && last == digits.data() + digits.size() &&
                                 codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
        if (isCharacter) {
            Utf8::Append(decoded, static_cast<char32_t>(codePoint));
        } else {
            decoded += (*match)[0].str();
        }
    }
    decoded.append(from, text.cend());
    return decoded;
}
