#pragma once

#include <string>

// Opens the player's mail program with a message written for them, where the device has one.
class MailSender {
public:
    // False when the device could not open the mail program.
    static bool SendEmail(const std::string& recipient, const std::string& subject, const std::string& body);
    // Percent-encodes everything but the letters, digits and "-", ".", "_" and "~" of URI data, byte by byte of UTF-8.
    static std::string EscapeURL(const std::string& text);
};
