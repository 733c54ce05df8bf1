/*
 * Builds a mailto link from its parts and hands it to the device to open.
 */
#include "services/support/MailSender.h"

#include "engine/device/Device.h"

#include <cctype>

// Each part is escaped by itself, so an "&" or "?" the player typed stays text and cannot start
// another field of the link.
bool MailSender::SendEmail(const std::string& recipient, const std::string& subject, const std::string& body) {
    return Device::Current().OpenUrl("mailto:" + EscapeURL(recipient) + "?subject=" + EscapeURL(subject) +
                                     "&body=" + EscapeURL(body));
}

std::string MailSender::EscapeURL(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A char may be negative, which isalnum does not accept and the shift below could not use
        // as an index.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // The high half of the byte comes first: a space, 0x20, gives "%20", and "é", two
            // bytes in UTF-8, gives "%C3%A9".
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0xF];
        }
    }
    return escaped;
}
