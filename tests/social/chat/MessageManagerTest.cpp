/*
 * Drives the chat's connection in a running game against the driver's server: joining a team, the
 * history, sending, refusal, a silent handshake and the notice of the chat's rest. The fixture
 * records each message that MessageManager announces, and its helpers let frames pass until a
 * condition holds. The server is steered by commands to Run, and Sync brings its player state into
 * the game. A change made on the server therefore shows in the game's team after the next Sync.
 */
#include "social/chat/MessageManager.h"

#include "backend/requests/ServerRequestHandler.h"
#include "backend/save/UserPrefs.h"
#include "engine/async/Wait.h"
#include "engine/device/DesktopDevice.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "social/teams/TeamManager.h"
#include "support/GameTest.h"

namespace {

class MessageManagerTest : public GameTest {
protected:
    void SetUp() override {
        Run("to-map");
        Run("server level 12");
        ASSERT_TRUE(Sync());
        // Listening starts before any test joins a team, so that the history sent on the first
        // connection is recorded too.
        EventManager::Connect<MessageManager::NewMessage>(
            Owner::Run(), [this](const MessageManager::NewMessage& event) { m_heard.push_back(event.Message); });
    }

    static Ref<MessageManager> Chat() { return Service<MessageManager>(); }

    // Joins the team ACORN1, which has to be among those recommended, and returns once the chat is
    // connected. The second request starts inside the first one's callback, and done is set by the
    // join's answer, whatever it is.
    void JoinSeededTeam() {
        bool done = false;
        Service<TeamManager>()->RecommendTeam(
            {Owner::Run(), [&done](std::optional<std::vector<Teams::Team>> teams) {
                 const auto open = std::ranges::find(*teams, "ACORN1", &Teams::Team::tag);
                 Service<TeamManager>()->JoinTeam(*open, {Owner::Run(), [&done](auto) { done = true; }});
             }});
        WaitFor([&done] { return done; });
        // The player state brings the team with its chat token, which the connection needs.
        ASSERT_TRUE(Sync());
        WaitFor([] { return Chat()->State() == MessageManager::ConnectionState::Connected; });
    }

    // Checks the condition before each frame and once more at the end. Running out of frames fails
    // the expectation but does not stop the test, so the lines after it still run.
    void WaitFor(const std::function<bool()>& condition) {
        // The chat's socket is not among what the driver's clock waits for, so it is given time enough.
        for (int frame = 0; frame < 6000 && !condition(); ++frame)
            Run("frames 1");
        EXPECT_TRUE(condition());
    }

    // Counts by dynamic cast, so a message of a derived class counts for its base as well, and a
    // list counts as one whatever it holds.
    template <class T>
    int Heard() const {
        return static_cast<int>(std::ranges::count_if(
            m_heard, [](const auto& message) { return std::dynamic_pointer_cast<T>(message) != nullptr; }));
    }

    std::vector<std::shared_ptr<Chat::Message>> m_heard;
};

TEST_F(MessageManagerTest, AMemberConnectsToTheTeamsChannelReadsItsHistoryAndIsAnsweredForEachText) {
    EXPECT_EQ(Chat()->State(), MessageManager::ConnectionState::None);
    JoinSeededTeam();
    // The player and the two seeded members who are always about.
    EXPECT_EQ(Chat()->MembersOnline().Count(), 3);
    WaitFor([this] { return Heard<ChatMessageList>() == 1; });
    // Any id below the largest 64-bit number will do: the check is that the history has given the
    // chat a message to start from.
    EXPECT_LT(Chat()->FindEarliestChatMessageId(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(Chat()->HasUnreadMessages());

    std::optional<Chat::Status> first;
    std::optional<Chat::Status> second;
    Chat()
        ->SendChatMessage("Hello, <b>flock</b>")
        .AsObservable()
        .Subscribe(Owner::Run(), [&first](Chat::Status status) { first = status; });
    // The manager is called directly, past the input box that would cut the text to 150, so these
    // 200 letters go in whole and are answered with an error. Each text has its own subscription,
    // which shows that the answers are not mixed up.
    Chat()
        ->SendChatMessage(std::string(200, 'x'))
        .AsObservable()
        .Subscribe(Owner::Run(), [&second](Chat::Status status) { second = status; });
    WaitFor([&] { return first && second; });
    EXPECT_EQ(first, Chat::Status::Ok);
    EXPECT_EQ(second, Chat::Status::GeneralError);
    // The sender hears its own text back as a message, with the tags still in it.
    WaitFor([this] { return Heard<ChatMessage>() == 1; });
    const auto written = std::ranges::find_if(
        m_heard, [](const auto& message) { return std::dynamic_pointer_cast<ChatMessage>(message) != nullptr; });
    EXPECT_EQ(std::static_pointer_cast<ChatMessage>(*written)->Message, "Hello, <b>flock</b>");

    Chat()->UpdateLastChatMessageReadTimestamp();
    EXPECT_FALSE(Chat()->HasUnreadMessages());
}

TEST_F(MessageManagerTest, AForgedTokenIsTurnedAwayAndLeavingTheTeamDisconnects) {
    JoinSeededTeam();
    // The token is spoiled in the game's own copy of the team. The open connection was made with
    // the good one, so it has to be closed before CheckConnection tries the new token.
    Service<TeamManager>()->EditableOwnTeam()->chatToken = "forged";
    Chat()->Disconnect();
    std::optional<bool> open;
    Chat()->CheckConnection().AsObservable().Subscribe(Owner::Run(), [&open](bool isOpen) { open = isOpen; });
    WaitFor([&open] { return open.has_value(); });
    // A missing answer counts as true here, so it fails just as an accepted token would.
    EXPECT_FALSE(open.value_or(true));

    // The player state puts the server's token back in place of the forged one, and the chat
    // connects again without being asked.
    ASSERT_TRUE(Sync());
    WaitFor([] { return Chat()->State() == MessageManager::ConnectionState::Connected; });
    bool left = false;
    Service<TeamManager>()->LeaveTeam({Owner::Run(), [&left](auto) { left = true; }});
    WaitFor([&left] { return left; });
    // No Sync comes before this: the answer to the leave is enough to close the connection and
    // empty the list of members online.
    EXPECT_FALSE(Chat()->IsConnectionOpen());
    EXPECT_EQ(Chat()->MembersOnline().Count(), 0);
}

// A silent server gives up the handshake after the time that any reply has, and a change of team while a
// connection is being made leaves that attempt behind for one to the new team.
TEST_F(MessageManagerTest, ASilentHandshakeFailsInTimeAndAChangeOfTeamWhileConnectingReachesTheNewTeam) {
    using enum MessageManager::ConnectionState;
    JoinSeededTeam();
    // A copy, because OwnTeam will give the other team after the join below, and the first is
    // needed again for the way back.
    const Teams::Team first = *Service<TeamManager>()->OwnTeam();
    std::optional<Teams::Team> other;
    Service<TeamManager>()->RecommendTeam({Owner::Run(), [&other](std::optional<std::vector<Teams::Team>> teams) {
                                               // The last fitting team wins. It must be an open
                                               // one, as a team of the request type would only
                                               // leave a join request pending.
                                               for (const Teams::Team& team :
                                                    teams.value_or(std::vector<Teams::Team>{}))
                                                   if (team.type == TeamType::open && team.tag != "ACORN1")
                                                       other = team;
                                           }});
    WaitFor([&other] { return other.has_value(); });

    // Silenced before the join, so that the handshake with the other team is the one left without
    // a reply.
    Run("server chat-silent on");
    bool done = false;
    Service<TeamManager>()->JoinTeam(*other, {Owner::Run(), [&done](auto) { done = true; }});
    WaitFor([&done] { return done; });
    ASSERT_TRUE(Sync());
    Run("seconds 1");
    EXPECT_EQ(Chat()->State(), Connecting);
    // After one second the attempt still waits; after five in all it has been given up.
    Run("seconds 4");
    EXPECT_EQ(Chat()->State(), None);

    // Moved back to the first team, as from another device, while the handshake waits.
    Chat()->CheckConnection().Start(Owner::Run());
    Run("frames 5");
    ASSERT_EQ(Chat()->State(), Connecting);
    Run("server chat-silent off");
    // This request goes to the server without TeamManager, so the game still believes itself in
    // the other team until the Sync below.
    TeamRequest request(*Service<ServerRequestHandler>());
    done = false;
    request.Join(first, {Owner::Run(), [&done](auto) { done = true; }});
    WaitFor([&done] { return done; });
    EXPECT_EQ(Chat()->State(), Connecting);
    // From the change of team on, every frame is in the new attempt's hands until it has connected.
    std::vector<MessageManager::ConnectionState> states;
    // A coroutine lambda's captures live in the lambda and not in the coroutine, so the list is
    // passed as a parameter. The wait notes one state at each check and ends with the first
    // Connected.
    const auto watch = [](std::vector<MessageManager::ConnectionState>& seen) -> Task<> {
        co_await Until([&seen] {
            seen.push_back(Chat()->State());
            return seen.back() == Connected;
        });
    };
    // Several updates may come; once a state has been noted, no second watch is started.
    Service<TeamManager>()->OnTeamUpdated.Add(Owner::Run(), [&] {
        if (states.empty()) watch(states).Start(Owner::Run());
    });
    ASSERT_TRUE(Sync());
    ASSERT_EQ(Service<TeamManager>()->OwnTeam()->teamId, first.teamId);
    WaitFor([] { return Chat()->State() == Connected; });
    // Without this, a watch that never ran would let the count of None below pass on an empty
    // list.
    EXPECT_FALSE(states.empty());
    EXPECT_EQ(std::ranges::count(states, None), 0);
    // Nothing of the abandoned attempt comes back to close it.
    Run("seconds 4");
    EXPECT_EQ(Chat()->State(), Connected);
}

// The chat's rest is told in the player's own time of day, not the universal one.
TEST_F(MessageManagerTest, TheChatsRestEndsAtTheTimeOfDayOnTheDevice) {
    JoinSeededTeam();
    const DeviceProfile before = DesktopDevice::Current().Profile();
    DeviceProfile ahead = before;
    ahead.utcOffsetMinutes = 150;
    // The offset and the end of the rest are both set before the popup opens, so the notice is
    // made with them: 12:00 and 150 minutes give 14:30.
    DesktopDevice::Current().SetProfile(ahead);
    // 12:00 on the 3rd of June 2026, universal time: half past two in the afternoon on the device.
    Service<UserPrefs>()->SetLong(MessageManager::ChatMaintenanceKey, 1'780'488'000'000);
    Run("show TeamPopup\nwait TeamPopup/Panel/Body/Available/MinePage/Header/Name");
    Run("tap TeamPopup/Panel/Body/Available/Tabs/Chat\nseconds 1");
    // The device's profile is shared, so the old one is put back as soon as the notice has been
    // made.
    DesktopDevice::Current().SetProfile(before);

    int rows = 0;
    for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
        const std::string shown = label->ShownText();
        if (!label->GetSceneObject()->IsActiveInHierarchy() || shown.find("resting until") == std::string::npos)
            continue;
        ++rows;
        EXPECT_NE(shown.find("14:30"), std::string::npos) << shown;
    }
    // Exactly one notice must be visible, which also proves that the check of the time in the loop
    // was reached.
    EXPECT_EQ(rows, 1);
}

} // namespace
