#include "social/teams/TeamManager.h"

#include <map>

#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/UserData.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/save/UserPrefs.h"
#include "core/util/pools/SceneObjectPool.h"
#include "economy/lives/LifeManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "services/safety/PlayerInfoReportPopup.h"
#include "social/chat/ChatBlockHandler.h"
#include "social/chat/MessageManager.h"
#include "social/teams/TeamDescription.h"
#include "social/teams/TeamJoinHandler.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

class TeamManagerTest : public GameTest {
protected:
    void SetUp() override {
        Run("to-map\nmap-at 12\nserver inventory Currency HardCoin 500");
        ASSERT_TRUE(Sync());
    }

    static Ref<TeamManager> Teams() { return Service<TeamManager>(); }

    // Runs the request, and lets time pass until it has called back.
    template <class Answer, class Start>
    Answer Await(Start start) {
        std::optional<Answer> answer;
        start(Delegate<void(Answer)>(Owner::Run(), [&answer](Answer given) { answer = std::move(given); }));
        for (int frame = 0; frame < 600 && !answer; ++frame)
            Run("frames 1");
        EXPECT_TRUE(answer);
        return answer.value_or(Answer{});
    }

    std::vector<Teams::Team> Recommended() {
        return Await<std::optional<std::vector<Teams::Team>>>([](auto callback) { Teams()->RecommendTeam(callback); })
            .value_or(std::vector<Teams::Team>{});
    }

    TeamManager::Response Join(const Teams::Team& team) {
        return Await<TeamManager::Response>([&team](auto callback) { Teams()->JoinTeam(team, callback); });
    }

    // Joins the first open team of those recommended; false when there is none or the join fails.
    bool JoinAnOpenTeam() {
        const std::vector<Teams::Team> teams = Recommended();
        const auto open = std::ranges::find(teams, TeamType::open, &Teams::Team::type);
        return open != teams.end() && Join(*open).Success();
    }
};

TEST_F(TeamManagerTest, ASeededTeamIsJoinedAndLeftAndThePlayerStateCarriesItWithAChatToken) {
    const std::vector<Teams::Team> teams = Recommended();
    ASSERT_GE(teams.size(), 4u);
    const auto open = std::ranges::find(teams, TeamType::open, &Teams::Team::type);
    ASSERT_NE(open, teams.end());
    EXPECT_EQ(open->playerIndex, -1);
    EXPECT_TRUE(open->chatToken.empty());

    int updates = 0;
    Teams()->OnTeamUpdated.Add(Owner::Run(), [&updates] { ++updates; });
    EXPECT_EQ(Join(*open).result, TeamRequest::Status::Success);
    ASSERT_TRUE(Teams()->HasTeam());
    EXPECT_EQ(Teams()->OwnTeam()->tag, open->tag);
    EXPECT_EQ(Teams()->OwnTeam()->LocalPlayer()->role, Role::member);
    EXPECT_EQ(updates, 1);

    ASSERT_TRUE(Sync());
    EXPECT_EQ(Teams()->OwnTeam()->tag, open->tag);
    EXPECT_FALSE(Teams()->OwnTeam()->chatToken.empty());

    // The token is the server's to give in each run: the save file, which the game logs carry, never holds it.
    Service<UserPrefs>()->Save();
    const std::string saved = Service<UserPrefs>()->GetString(TeamManager::TeamDataKey);
    EXPECT_NE(saved.find(open->tag), std::string::npos);
    EXPECT_EQ(saved.find(Teams()->OwnTeam()->chatToken), std::string::npos);

    // Within the refresh interval the server is not asked.
    Run("seconds 5");
    const auto left = Await<TeamManager::Response>([](auto callback) { Teams()->LeaveTeam(callback); });
    EXPECT_TRUE(left.Success());
    EXPECT_FALSE(Teams()->HasTeam());
    ASSERT_TRUE(Sync());
    EXPECT_FALSE(Teams()->OwnTeam());
}

// A request that must not go out is told by a forged success that the server would give it.
TEST_F(TeamManagerTest, NoRequestGoesOutForAnUnusableIdOrWithoutATeam) {
    using Status = TeamRequest::Status;
    const auto forge = [this] { Run(R"(server answer-next /game/ 200 {"result":"Success","status":"Success"})"); };
    TeamRequest request(*Service<ServerRequestHandler>());
    for (const std::string bad : {"", ".", ".."}) {
        SCOPED_TRACE("id \"" + bad + "\"");
        const Teams::Team badTeam{.teamId = bad};
        const Teams::Team goodTeam{.teamId = "T1"};
        const std::vector<std::function<void(Delegate<void(TeamRequest::Response)>)>> calls = {
            [&](auto callback) { request.Leave(badTeam, callback); },
            [&](auto callback) { request.Join(badTeam, callback); },
            [&](auto callback) { request.Update(badTeam, callback); },
            [&](auto callback) { request.RequestLives(badTeam, callback); },
            [&](auto callback) { request.Kick(badTeam, "PLAYER1", callback); },
            [&](auto callback) { request.Kick(goodTeam, bad, callback); },
            [&](auto callback) { request.Promote(goodTeam, bad, callback); },
            [&](auto callback) { request.AcceptJoin(goodTeam, bad, callback); },
            [&](auto callback) { request.RejectJoin(goodTeam, bad, callback); },
            [&](auto callback) { request.SendLives(goodTeam, bad, callback); },
        };
        for (std::size_t call = 0; call < calls.size(); ++call) {
            SCOPED_TRACE("call " + std::to_string(call));
            forge();
            EXPECT_EQ(Await<TeamRequest::Response>(calls[call]).result, Status::Failed);
        }
    }
    // An id that names a path stays one segment of the team's, and reaches no other resource.
    for (const auto& [teamId, tag] : {std::pair{"x/../../player", "P1"}, {"T1", "../../../player"}}) {
        SCOPED_TRACE(std::string(teamId) + " " + tag);
        Run(R"(server answer-next /game/player 200 {"result":"Success","status":"Success"})");
        EXPECT_NE(Await<TeamRequest::Response>([&](auto callback) {
                      request.Kick(Teams::Team{.teamId = teamId}, tag, callback);
                  }).result,
                  Status::Success);
        Run("server up");
    }

    ASSERT_FALSE(Teams()->HasTeam());
    const Member someone{.playerTag = "PLAYER1"};
    const std::vector<std::function<void(TeamManager::ResponseCallback)>> calls = {
        [](auto callback) { Teams()->LeaveTeam(callback); },
        [](auto callback) { Teams()->RequestLives(callback); },
        [&](auto callback) { Teams()->KickMember(someone, callback); },
        [&](auto callback) { Teams()->PromoteMember(someone, callback); },
        [](auto callback) { Teams()->AcceptMember("PLAYER1", callback); },
        [](auto callback) { Teams()->RejectMember("PLAYER1", callback); },
        [](auto callback) { Teams()->SendLives("REQUEST1", callback); },
    };
    for (std::size_t call = 0; call < calls.size(); ++call) {
        SCOPED_TRACE("without a team, call " + std::to_string(call));
        forge();
        EXPECT_EQ(Await<TeamManager::Response>(calls[call]).result, Status::Failed);
    }
    forge();
    EXPECT_FALSE(Await<bool>([](auto callback) {
        Teams()->ReportMemberMessage("PLAYER1", 7, ReportMessageRequest::Topic{}, ReportMessageRequest::ReportType{},
                                     callback);
    }));
    Run("fails expect-shown TeamErrorPopup");
}

TEST_F(TeamManagerTest, AClosedTeamTakesARequestAndATooHighLevelIsRefused) {
    Run("server level 4");
    ASSERT_TRUE(Sync());
    std::vector<Teams::Team> teams = Recommended();
    EXPECT_TRUE(std::ranges::none_of(teams, [](const auto& team) { return team.requiredPlayerLevel > 4; }));

    Run("server level 12");
    ASSERT_TRUE(Sync());
    teams = Recommended();
    const auto closed = std::ranges::find(teams, TeamType::request, &Teams::Team::type);
    ASSERT_NE(closed, teams.end());
    const TeamManager::Response asked = Join(*closed);
    EXPECT_EQ(asked.result, TeamRequest::Status::JoinRequestPending);
    ASSERT_TRUE(asked.team && asked.team->playerTeamRequest);
    EXPECT_EQ(asked.team->playerTeamRequest->status, TeamJoinRequestStatus::pending);
    EXPECT_FALSE(Teams()->HasTeam());
    Run("wait TeamErrorPopup\ntap Ok");
}

TEST_F(TeamManagerTest, AFoundedTeamCostsCoinsAndItsLeaderAsksForLivesOncePerInterval) {
    Teams::Team wanted{.name = "  The Quill\nDrivers  ", .emblem = 4, .description = "We write"};
    const auto created =
        Await<TeamManager::Response>([&wanted](auto callback) { Teams()->CreateTeam(wanted, callback); });
    ASSERT_TRUE(created.Success());
    EXPECT_EQ(Teams()->OwnTeam()->name, "The Quill Drivers");
    EXPECT_TRUE(Teams()->OwnTeam()->LocalPlayerIsLeader());
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), 350);

    Run("seconds 3");
    EXPECT_TRUE(Await<TeamManager::Response>([](auto callback) { Teams()->RequestLives(callback); }).Success());
    EXPECT_EQ(Teams()->OwnTeam()->livesRequests.size(), 1u);
    Run("seconds 3");
    EXPECT_EQ(Await<TeamManager::Response>([](auto callback) { Teams()->RequestLives(callback); }).result,
              TeamRequest::Status::RequestLivesFailed);
    Run("wait TeamErrorPopup\ntap Ok");

    Member stranger{.playerTag = "ZNOBODY"};
    Teams()->ChatBlockHandler().BlockMember(stranger);
    EXPECT_TRUE(Teams()->ChatBlockHandler().IsBlocked("ZNOBODY"));
}

// A device that knows no team yet, such as a second one, is handed the user data before the team in its first player
// state; the blocked members stay blocked.
TEST_F(TeamManagerTest, TheBlockListOutlivesAPlayerStateThatBringsTheTeamAfterTheUserData) {
    ASSERT_TRUE(JoinAnOpenTeam());
    ASSERT_TRUE(Sync());
    const auto mate = std::ranges::find_if(Teams()->OwnTeam()->members,
                                           [](const Member& member) { return member.playerTag != *Teams()->OwnTag(); });
    ASSERT_NE(mate, Teams()->OwnTeam()->members.end());
    const Member blocked = *mate;
    Teams()->ChatBlockHandler().BlockMember(blocked);
    ASSERT_TRUE(Sync());

    Teams()->SetServerTeamData(std::nullopt);
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(Teams()->HasTeam());
    EXPECT_TRUE(Teams()->ChatBlockHandler().IsBlocked(blocked));
    EXPECT_NE(Service<UserData>()->GetString(ChatBlockHandler::BlockedKey).value_or(""), "");
    ASSERT_TRUE(Sync());
    EXPECT_NE(Service<UserData>()->GetString(ChatBlockHandler::BlockedKey).value_or(""), "");

    // Out of the team, the list goes at the next player state.
    ASSERT_TRUE(Await<TeamManager::Response>([](auto callback) { Teams()->LeaveTeam(callback); }).Success());
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Service<UserData>()->GetString(ChatBlockHandler::BlockedKey).value_or(""), "");
}

TEST_F(TeamManagerTest, AnEditThatTheServerRefusesLeavesTheTeamAsItWas) {
    Run("server live-events off");
    Teams::Team wanted{.name = "Quill Drivers", .emblem = 4, .description = "We write"};
    ASSERT_TRUE(
        Await<TeamManager::Response>([&wanted](auto callback) { Teams()->CreateTeam(wanted, callback); }).Success());
    const Teams::Team before = *Teams()->OwnTeam();
    Run("show EditTeamPopup\nwait-tappable EditTeamPopup/Panel/Save");
    Run("tap EditTeamPopup/Panel/Form/Rows/Type/Next\ntap EditTeamPopup/Panel/Form/Rows/Level/More");
    Run(R"(server answer-next /game/teams/ 200 {"result":"UpdateTeamFailed"})");
    Run("tap EditTeamPopup/Panel/Save\nwait TeamErrorPopup\ntap TeamErrorPopup/Panel/Buttons/Ok\nwait-gone "
        "TeamErrorPopup");
    Run("expect-shown EditTeamPopup");
    EXPECT_EQ(Teams()->OwnTeam()->type, before.type);
    EXPECT_EQ(Teams()->OwnTeam()->requiredPlayerLevel, before.requiredPlayerLevel);

    // Taken, the edit becomes the team's.
    Run("tap EditTeamPopup/Panel/Save\nwait-gone EditTeamPopup");
    EXPECT_NE(Teams()->OwnTeam()->type, before.type);
    EXPECT_GT(Teams()->OwnTeam()->requiredPlayerLevel, before.requiredPlayerLevel);
}

TEST_F(TeamManagerTest, TheRecommendedTabAsksTheServerAgainOnlyAfterACoupleOfSeconds) {
    const std::string tabs = "TeamPopup/Panel/Body/Available/Tabs/";
    // No event's popup comes in between.
    Run("server live-events off");
    ASSERT_TRUE(Sync());
    Run("show TeamPopup\nwait TeamPopup/Panel/Body/Available/RecommendedPage/List/Content/TeamACORN1\nseconds 1");
    const std::string first = Run("print TeamsTab.m_lastUpdateTimestamp");

    // Back on the tab after a while, it asks again; back again at once, it keeps what it has.
    Run("tap " + tabs + "Find\nseconds 2.5\ntap " + tabs + "Recommended");
    const std::string again = Run("print TeamsTab.m_lastUpdateTimestamp");
    EXPECT_NE(again, first);
    Run("wait TeamPopup/Panel/Body/Available/RecommendedPage/List/Content/TeamACORN1");
    Run("tap " + tabs + "Find\nseconds 0.5\ntap " + tabs + "Recommended");
    EXPECT_EQ(Run("print TeamsTab.m_lastUpdateTimestamp"), again);
    Run("expect-shown TeamPopup/Panel/Body/Available/RecommendedPage/List/Content/TeamACORN1");
}

// The server's first teams describe themselves in English; the game shows each description in the player's language,
// and what a player wrote as it was written.
TEST_F(TeamManagerTest, TheFirstTeamsDescriptionsAreShownInThePlayersLanguage) {
    const std::vector<Teams::Team> teams = Await<std::optional<std::vector<Teams::Team>>>([](auto callback) {
                                               Teams()->SearchTeam("", std::nullopt, callback);
                                           }).value_or(std::vector<Teams::Team>{});
    ASSERT_GE(teams.size(), 6u);
    for (const char* locale : {"de-DE", "ru-RU", "ar-AE"}) {
        Run(std::string("call UI::Localizer.SetLocale ") + locale + "\nseconds 1");
        for (const Teams::Team& team : teams) {
            const std::string shown = ShownTeamDescription(team.description);
            EXPECT_FALSE(shown.empty()) << team.tag;
            EXPECT_NE(shown, team.description) << team.tag << " in " << locale;
        }
        EXPECT_EQ(ShownTeamDescription("We help each other every day."), "We help each other every day.");
    }
    Run("call UI::Localizer.SetLocale en-EN\nseconds 1");
    EXPECT_EQ(ShownTeamDescription(teams[0].description), teams[0].description);
}

// A life claimed from the team's inbox is the player's at once: closing the screen while its heart flies keeps it.
TEST_F(TeamManagerTest, ALifeClaimedFromTheInboxStaysWhenTheScreenClosesBeforeItsHeartLands) {
    Run("server live-events off");
    ASSERT_TRUE(JoinAnOpenTeam());
    Run("call LifeManager.ConsumeLife\ncall LifeManager.ConsumeLife");
    Run("seconds 3");
    ASSERT_TRUE(Await<TeamManager::Response>([](auto callback) { Teams()->RequestLives(callback); }).Success());
    ASSERT_TRUE(Sync());
    const Ref<LifeManager> lives = Service<LifeManager>();
    const int before = lives->GetLives();

    Run("show TeamPopup\nwait TeamPopup/Panel/Body/Available/MinePage/Header/Name");
    Run("tap TeamPopup/Panel/Body/Available/Tabs/Lives\nwait-tappable LivesPage/Available/List/Content/Gift1/Claim");
    Run("tap LivesPage/Available/List/Content/Gift1/Claim\nframes 2\nback\nwait-gone TeamPopup\nseconds 3");
    EXPECT_EQ(lives->GetLives(), before + 1);
    ASSERT_TRUE(Sync());
    Run("restart\nto-map\nseconds 1");
    EXPECT_EQ(Service<LifeManager>()->GetLives(), before + 1);
}

// A team's card keeps on a screen of 16:9 whatever its description: one of two lines in Russian pushed its ribbon off
// the top, and a longer one shrinks to fit.
TEST_F(TeamManagerTest, TheTeamsCardKeepsOnTheScreenWithALongDescription) {
    Run("server live-events off\nlanguage ru\nto-map");
    ASSERT_TRUE(JoinAnOpenTeam());
    ASSERT_TRUE(Sync());
    Teams::Team described = *Teams()->OwnTeam();
    for (const std::string& description :
         {std::string("Мы помогаем друг другу каждый день. Просите жизни в любое время!"), std::string(400, 'W')}) {
        described.description = description;
        Teams()->SetServerTeamData(described);
        Run("show TeamInfoPopup\nwait-tappable TeamInfoPopup/Panel/Buttons/Leave\nseconds 1");
        Picture("team-card-ru");
        for (const char* part : {"TeamInfoPopup/Panel/Ribbon/Title", "TeamInfoPopup/Panel/Buttons/Leave"}) {
            const Rect shown = RectTransform::Of(Scenes::Find(part).Get())->ScreenRect();
            EXPECT_GE(shown.Min().y, 0) << part << " " << description.size();
            EXPECT_LE(shown.Max().y, Screen::Size().y) << part << " " << description.size();
        }
        Run("close-popups\nseconds 0.5");
    }
}

// The card of the player's team follows the team: a new record of it shows anew, and a record without the player, as
// after a kick, is no team of the player's and takes the card away. A leave asked for by a screen that still thinks
// the player in a team is told that the player is not, and asks the server nothing.
TEST_F(TeamManagerTest, TheTeamsCardFollowsTheTeamAndAKickedPlayerCannotLeave) {
    Run("server live-events off");
    ASSERT_TRUE(JoinAnOpenTeam());
    ASSERT_TRUE(Sync());
    const Teams::Team joined = *Teams()->OwnTeam();

    Run("show TeamInfoPopup\nwait-tappable TeamInfoPopup/Panel/Buttons/Leave");
    Teams::Team renamed = joined;
    renamed.name = "Acorn Avengers Anew";
    Teams()->SetServerTeamData(renamed);
    Run("expect-text TeamInfoPopup/Panel/Header/Name \"Acorn Avengers Anew\"");
    Run("expect-text TeamInfoPopup/Panel/Header/Tag \"" + joined.tag + "\"");
    // The kind of joining is told in words alone.
    Run("expect-gone TeamInfoPopup/Panel/Facts/Type/Icon");
    // The same record again, as most player states bring it, leaves the list as it stands.
    const Ref<SceneObject> row = Scenes::Find("TeamInfoPopup/Panel/List/Content/Row");
    ASSERT_TRUE(row);
    Teams()->SetServerTeamData(renamed);
    EXPECT_TRUE(row);

    // The record lists the player no longer.
    Teams::Team without = joined;
    std::erase_if(without.members, [](const Member& member) { return member.playerTag == *Teams()->OwnTag(); });
    without.playerIndex = -1;
    Teams()->SetServerTeamData(without);
    EXPECT_FALSE(Teams()->OwnTeam());
    Run("wait-gone TeamInfoPopup");

    // Kicked, the team gone from the player state or its record without the player, and Leave tapped in that very
    // frame, before the card has gone.
    for (const std::optional<Teams::Team>& kicked : {std::optional<Teams::Team>(), std::optional(without)}) {
        Teams()->SetServerTeamData(joined);
        ASSERT_TRUE(Teams()->HasTeam());
        Run("show TeamInfoPopup\nwait-tappable TeamInfoPopup/Panel/Buttons/Leave");
        const std::vector<Ref<TeamJoinHandler>> handlers = Scenes::FindComponents<TeamJoinHandler>();
        ASSERT_EQ(handlers.size(), 1u);
        Teams()->SetServerTeamData(kicked);
        std::optional<TeamManager::Response> answer;
        handlers.front()->LeaveTeam(
            {Owner::Run(), [&answer](TeamManager::Response response) { answer = std::move(response); }});
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Success());
        Run("frames 2\nexpect-text FloatingTexts/FloatingText \"You are no longer in this team.\"");
        Run("fails expect-shown ConfirmationPopup\nfails expect-shown MessagePopup\nwait-gone TeamInfoPopup\nseconds "
            "3");
    }
    // Nothing was asked of the server: it still has the player in the team.
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(Teams()->HasTeam());
    EXPECT_EQ(Teams()->OwnTeam()->tag, joined.tag);
}

// What players write is shown as written, on its own or inside a sentence: angle brackets in it are no tags of the
// game's, whichever client sent them.
TEST_F(TeamManagerTest, PlayersWordsShowAsTheyWereWritten) {
    Run("server live-events off");
    const std::string name = "<b>Quill</b> Drivers";
    const std::string description = "<i>We</i> write";
    const std::string text = "Aim <size=200%>low</size>";
    const std::string nick = "<color=red>Fern</color>";
    Teams::Team wanted{.name = name, .emblem = 4, .description = description};
    ASSERT_TRUE(
        Await<TeamManager::Response>([&wanted](auto callback) { Teams()->CreateTeam(wanted, callback); }).Success());
    ASSERT_EQ(Teams()->OwnTeam()->name, name);
    Run("show TeamPopup\nwait TeamPopup/Panel/Body/Available/MinePage/Header/Name");
    Run("tap TeamPopup/Panel/Body/Available/Tabs/Chat\nwait-until MessageManager.m_state Connected");
    // As a client sends it that leaves the tags in.
    std::optional<Chat::Status> sent;
    Service<MessageManager>()->SendChatMessage(text).AsObservable().Subscribe(
        Owner::Run(), [&sent](Chat::Status status) { sent = status; });
    Run("seconds 2");
    ASSERT_EQ(sent, Chat::Status::Ok);

    // Every label that shows any of the words shows them whole, tags and all.
    std::map<std::string, int> seen;
    const auto look = [&] {
        for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
            const std::string shown = label->ShownText();
            for (const std::string& words : {name, description, text, nick}) {
                if (shown.find(Markup::Strip(words)) == std::string::npos && shown.find(words) == std::string::npos)
                    continue;
                EXPECT_NE(shown.find(words), std::string::npos) << label->GetSceneObject()->Path() << ": " << shown;
                ++seen[words];
            }
        }
    };
    look();
    EXPECT_GE(seen[text], 1);
    Run("tap TeamPopup/Panel/Body/Available/Tabs/Mine\nseconds 1");
    look();
    EXPECT_GE(seen[name], 2);
    EXPECT_GE(seen[description], 1);

    // A nick, as another server might give it, in the members' rows and in the request for lives.
    ASSERT_TRUE(Await<TeamManager::Response>([](auto callback) { Teams()->RequestLives(callback); }).Success());
    Run("back\nwait-gone TeamPopup");
    std::optional<Teams::Team> renamed = *Teams()->OwnTeam();
    for (Member& member : renamed->members)
        member.name = nick;
    Teams()->SetServerTeamData(renamed);
    Run("show TeamPopup\nwait TeamPopup/Panel/Body/Available/MinePage/Header/Name\nseconds 1");
    look();
    Run("tap TeamPopup/Panel/Body/Available/Tabs/Chat\nwait-until MessageManager.m_state Connected\nseconds 2");
    look();
    EXPECT_GE(seen[nick], 2);

    // And in the report of a mate, which names the mate.
    Run("back\nwait-gone TeamPopup");
    seen.clear();
    PopupHost::Show<PlayerInfoReportPopup>()->Setup("MATE1", nick);
    Run("wait PlayerInfoReportPopup\nseconds 1");
    look();
    EXPECT_EQ(seen[nick], 1);
}

// Mates called in letters that the language being shown needs nowhere else bring those letters along, so that the team
// screens name them in them, not in empty boxes.
TEST_F(TeamManagerTest, MatesCalledInAnotherScriptBringItsLetters) {
    ASSERT_TRUE(JoinAnOpenTeam());
    const auto hasLetter = [] { return AssetLibrary::Load<Font>("BodyFont")->HasCharacter(U'س'); };
    EXPECT_FALSE(hasLetter());
    std::optional<Teams::Team> renamed = *Teams()->OwnTeam();
    renamed->members.front().name = "سالم";
    Teams()->SetServerTeamData(renamed);
    Run("seconds 1");
    EXPECT_TRUE(hasLetter());
}

TEST_F(TeamManagerTest, TheChatOfTheTeamScreenReusesItsRowPoolsEachTimeItOpens) {
    Run("server live-events off");
    ASSERT_TRUE(JoinAnOpenTeam());
    ASSERT_TRUE(Sync());
    std::vector<int> pooled;
    for (int opening = 0; opening < 3; ++opening) {
        Run("show TeamPopup\nwait TeamPopup/Panel/Body/Available/MinePage/Header/Name");
        Run("tap TeamPopup/Panel/Body/Available/Tabs/Chat\nwait-until MessageManager.m_state Connected\nseconds 1");
        Run("expect-shown TeamPopup/Panel/Body/Available/ChatPage/List/Content/Theirs");
        Run("back\nwait-gone TeamPopup");
        pooled.push_back(SceneObjectPool::Instance()->GetTransform()->ChildCount());
    }
    EXPECT_EQ(pooled[1], pooled[0]);
    EXPECT_EQ(pooled[2], pooled[0]);
}

} // namespace
