/*
 * Sends a support request through the game's own settings screens, then reads it back from the
 * test server to see what it says about the player. The server's listing is text with the
 * request's fields as JSON after its message, so the test cuts out that line and parses it from
 * its first brace.
 */
#include "backend/session/SkerryServices.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "support/GameTest.h"

namespace {

class SupportTicketTest : public GameTest {};

// A request written from the settings names the player's account and the customer id that the settings show, and
// never carries the session's token.
TEST_F(SupportTicketTest, ARequestNamesTheAccountAndTheCustomerIdOfTheSettings) {
    Run("to-map");
    KeyValueStore::SetString("LastCustomerId", "C-4711");
    Run("tap SettingsButton\nseconds 1\ntap SettingsTab\ntap Links/Support\nwait SupportDeskPopup\nseconds 1\n"
        "tap Write/Field\ntype \"The cart will not roll\"\ntap Write/Send\nseconds 2");
    const std::string listed = m_driver.ServerControl({"support-requests"});
    // The closing quote and brace are part of the search, so it matches only where the fields
    // follow the message.
    const std::size_t at = listed.find("The cart will not roll\" {");
    ASSERT_NE(at, std::string::npos) << listed;
    const std::string line = listed.substr(at, listed.find('\n', at) - at);
    const Json fields = Json::Parse(line.substr(line.find('{')));

    const Ref<SkerryServices> services = Service<SkerryServices>();
    ASSERT_FALSE(services->GetAccountId().empty());
    EXPECT_EQ(fields["360000001"].StringOr("?"), services->GetAccountId());
    // The rest of the line is searched, not just the known fields. An empty token would be found
    // at position 0 and fail as well.
    EXPECT_EQ(line.find(services->GetAccessToken()), std::string::npos);
    // This field holds JSON written as a string, so it has to be parsed a second time.
    const Json context = Json::Parse(fields["360000003"].StringOr("{}"));
    EXPECT_EQ(context["LastSkerryID"].StringOr("?"), "C-4711");
}

} // namespace
