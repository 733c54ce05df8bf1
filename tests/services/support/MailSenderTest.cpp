/*
 * Checks that text put into a mail address is percent-encoded byte by byte, first through
 * EscapeURL alone and then through SendEmail as a whole. The desktop device records the addresses
 * it is asked to open, and the last one recorded is compared.
 */
#include "engine/device/DesktopDevice.h"
#include "services/support/MailSender.h"
#include "support/EngineTest.h"

namespace {

class MailSenderTest : public EngineTest {};

TEST_F(MailSenderTest, EachPartOfTheMessageIsEscapedAsDataOfTheAddress) {
    // Letters, digits and -_.~ stay as they are. The two UTF-8 bytes of the last case are escaped
    // one by one, as %C3%BC.
    const std::vector<std::array<std::string, 2>> cases = {
        {"a b&c", "a%20b%26c"},
        {"help@slingcart.example", "help%40slingcart.example"},
        {"Level 12?=100%", "Level%2012%3F%3D100%25"},
        {"line\nnext", "line%0Anext"},
        {"\xC3\xBC-_.~", "%C3%BC-_.~"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(MailSender::EscapeURL(text), escaped) << text;

    EXPECT_TRUE(MailSender::SendEmail("help@slingcart.example", "a b&c", "My cart\nis stuck"));
    EXPECT_EQ(DesktopDevice::Current().Asked().openedUrls.back(),
              "mailto:help%40slingcart.example?subject=a%20b%26c&body=My%20cart%0Ais%20stuck");
}

} // namespace
