/*
 * Posts chunks of testers' logs to the server as a web form and reads back, through the control
 * command, what the server has kept. Refused posts come first, so that the empty listing after
 * them shows that none left a trace. Accepted uploads from two players then show how many stay for
 * each.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/net/Url.h"
#include "support/ServerTest.h"

namespace {

class TestersLogsTest : public ServerTest {
protected:
    // Returns the HTTP status. A null session sends the same form without the Authorization
    // header.
    int Post(const Skerry::Session* session, const std::string& place, const std::string& upload,
             const std::string& bytes) {
        const std::string body = Url::EncodeFields({{"entry.1634507942", place},
                                                    {"entry.1788253832", upload},
                                                    {"entry.156834351", "1.0.0"},
                                                    {"entry.1238749279", Crypto::ToBase64(bytes)}});
        HttpFields headers{{"Content-Type", "application/x-www-form-urlencoded"}};
        if (session) headers.emplace_back("Authorization", "Bearer " + session->GetAccessToken().Token);
        return Send("POST", "/testers/log-form", body, headers).status;
    }
};

// Only a signed-in player's well-formed chunks are taken, and each player keeps their own newest uploads.
TEST_F(TestersLogsTest, APlayersChunksAreTakenWithinBoundsAndTheirNewestUploadsKept) {
    const auto tester = Register();
    const auto other = Register();
    // The form itself is well formed, so the 401 comes from the absent session alone.
    EXPECT_EQ(Post(nullptr, "1/1", "0A1B2C3D", "log"), 401);
    // The first row fixes the tuple's type for the rows after it. Its std::string lets the last
    // row carry 5001 bytes.
    for (const auto& [place, upload, bytes] : {std::tuple{"0/1", "0A1B2C3D", std::string("log")},
                                               {"2/1", "0A1B2C3D", "log"},
                                               {"1/4001", "0A1B2C3D", "log"},
                                               {"1", "0A1B2C3D", "log"},
                                               {"1/1", "0a1b2c3d", "log"},
                                               {"1/1", "../../x", "log"},
                                               {"1/1", "0A1B2C3D", ""},
                                               {"1/1", "0A1B2C3D", std::string(5001, 'x')}}) {
        EXPECT_EQ(Post(&*tester, place, upload, bytes), 400) << place << " " << upload << " " << bytes.size();
    }
    EXPECT_EQ(Control("testers-logs"), "");

    // The second chunk never comes, yet the upload is listed below as 1/2.
    ASSERT_EQ(Post(&*other, "1/2", "FFFFFFFF", "half"), 200);
    // Ids run from 00000000 to 00000015, which is 21 in hex. With 00000001 gone and 00000002 still
    // there, the newest 20 remain.
    for (int upload = 0; upload < 22; ++upload) {
        ASSERT_EQ(Post(&*tester, "1/1", Format("{0:X8}", upload), "log"), 200);
    }
    const std::string listed = Control("testers-logs");
    EXPECT_EQ(listed.find("00000001 "), std::string::npos) << listed;
    EXPECT_NE(listed.find("00000002 1.0.0 1/1"), std::string::npos) << listed;
    EXPECT_NE(listed.find("00000015 1.0.0 1/1"), std::string::npos) << listed;
    // The other player's older upload outlasts the 22 that followed, so the limit is not shared
    // between players.
    EXPECT_NE(listed.find("FFFFFFFF 1.0.0 1/2"), std::string::npos) << listed;
}

} // namespace
