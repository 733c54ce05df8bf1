/*
 * Signs players in and out through the game's own popups, with the device, the network and the
 * server set by script to succeed or fail, and checks what the player is told and what stays
 * linked. SignIn and SignOut carry most tests through the popups. Two views of the result are
 * compared: the session manager's, whether an account is linked, and the network provider's,
 * whether it is connected. Restarts in between show what the device has kept.
 */
#include <set>

#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/EditorSignInManager.h"
#include "backend/signin/INetworkProviderManager.h"
#include "backend/signin/SignInChooseSaveFilePopup.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

// Signs in, and then either breaks down or has nothing to show the backend.
class WaywardNetwork : public EditorSignInManager {
    DESCRIBED(WaywardNetwork, EditorSignInManager)

public:
    bool throws = false;

    // Not a coroutine itself, so with throws set the exception leaves the call directly, before
    // there is a task to await.
    Task<NetworkProviderManagerResult> Authenticate() override {
        if (throws) throw std::runtime_error("The sign-in service is out of order");
        return EditorSignInManager::Authenticate();
    }
    // Empty even after a successful Authenticate, which gives the link a network that is signed in
    // but has nothing to hand on.
    std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const override { return std::nullopt; }
};

DESCRIBE(WaywardNetwork) {}

class SignInTest : public GameTest {
protected:
    static Ref<INetworkProviderManager> Network() { return Service<INetworkProviderManager>(); }
    static bool IsLinked() { return Service<SkerrySessionManager>()->IsAnyNetworkConnected(); }
    // Counts within the device's current history, which starts anew with a restart: a count of 1
    // before it is expected to read 0 after.
    static long TimesAsked(DeviceService service) {
        return std::ranges::count(DesktopDevice::Current().Asked().services, service);
    }

    // Gives the text of the popup that tells how it went.
    std::string SignIn(const std::string& button = "GoogleSignInButton") {
        // The popup's text is read before Ok closes it. The check for the spinner at the end makes
        // each test that signs in also prove that no busy popup is left.
        Run("show SignInConnectPopup\ntap " + button + "\nwait GenericErrorPopup\nseconds 0.5");
        const std::string told = Run("tree GenericErrorPopup");
        Run("tap Ok\nseconds 1\nexpect-gone SpinnerPopup");
        return told;
    }
    void SignOut() {
        // No callback is given, as the popup that follows tells that the sign-out is through.
        Service<SkerrySessionManager>()->DisconnectAccount({});
        Run("wait GenericErrorPopup\nto-map");
    }
};

TEST_F(SignInTest, EveryFailureIsToldOnceAndLeavesNoBusyPopup) {
    Run("to-map\ndevice-answers sign-in cancelled");
    const std::string cancelled = SignIn();
    Run("device-answers sign-in failed");
    const std::string failed = SignIn();
    // The device now agrees, so this failure comes from the missing network and needs words of its
    // own.
    Run("device-answers sign-in succeeded\nnetwork off");
    const std::string offline = SignIn();
    // A set drops duplicates, so a size of 3 means that the three texts all differ.
    EXPECT_EQ((std::set{cancelled, failed, offline}.size()), 3u);

    // A status of 200 with a body that cannot be read has to count as a failure, told in the same
    // words as one of the device's.
    Run("network on\nto-map\nserver answer-next networks/check 200 broken\nallow-error searching");
    EXPECT_EQ(SignIn(), failed);
    EXPECT_FALSE(IsLinked());
    EXPECT_FALSE(Network()->Connected());
}

// A network that fails in its own ways, for a manager of its own.
TEST_F(SignInTest, ALinkThatThrowsOrHasNoCredentialsIsAnsweredAndTold) {
    // One allowance for each round: the second matches the text that the network throws, the first
    // belongs to the missing credentials.
    Run("to-map\nallow-error No credentials\nallow-error out of order");
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws);
        const auto network = std::make_shared<WaywardNetwork>();
        network->throws = throws;
        const auto manager =
            Container::Global().CreateByType<SkerrySessionManager>(TypeOf<SkerrySessionManager>(), network.get());
        std::vector<bool> answers;
        manager->LoginWithNetwork(network->Provider(), {Owner::Run(), [&](bool linked) { answers.push_back(linked); }});
        Run("seconds 1");
        // Comparing the whole list also catches a second answer, or none.
        EXPECT_EQ(answers, std::vector<bool>{false});
        if (!throws) EXPECT_TRUE(Strings::Contains(Run("tree GenericErrorPopup"), "Something went wrong."));
        Run("close-popups\nseconds 0.5");
        EXPECT_FALSE(IsLinked());
    }
}

// Closing the choice of saves without confirming one, by its button or by the back key, reports Cancel once.
TEST_F(SignInTest, TheChoiceOfSavesClosedUnconfirmedReportsCancelOnce) {
    Run("to-map");
    for (const char* close : {"back", "tap Close"}) {
        SCOPED_TRACE(close);
        // A list rather than a single value, so that reporting Cancel twice would fail.
        std::vector<CloudProgress> picked;
        PopupHost::Show<SignInChooseSaveFilePopup>()->SetData(
            {"Robin", 0, 3, 10}, {"Robin", 0, 1, 10},
            {Owner::Run(), [&picked](CloudProgress progress) { picked.push_back(progress); }});
        Run(std::string("wait-tappable SelectRemoteSafeButton\n") + close + "\nwait-gone SignInChooseSaveFilePopup");
        EXPECT_EQ(picked, std::vector{CloudProgress::Cancel});
    }
}

TEST_F(SignInTest, GoogleStaysSignedInUntilThePlayerSignsOut) {
    Run("to-map");
    SignIn();
    Run("restart\nto-map");
    EXPECT_TRUE(Network()->Authenticated());
    EXPECT_TRUE(Network()->Connected());

    SignOut();
    EXPECT_FALSE(Network()->Connected());
    // Restarted once more, because a sign-in kept on the device would come back only at a launch.
    Run("restart\nto-map");
    EXPECT_FALSE(Network()->Authenticated());
    EXPECT_EQ(Network()->UserId(), "");
}

TEST_F(SignInTest, AppleKeepsItsTokenOutOfTheSettings) {
    Run("device-sign-in apple\nto-map\ndevice-account robin\nshow SignInConnectPopup\nseconds 1");
    Picture("sign-in-apple");
    Run("expect-gone GoogleSignInButton\nback\nto-map");
    SignIn("AppleSignInButton");
    EXPECT_TRUE(IsLinked());
    EXPECT_TRUE(Network()->Connected());
    // The token belongs in the device's secret store, while the user id may stand in the plain
    // settings.
    EXPECT_EQ(DesktopDevice::Current().GetSecret("LastAppleAccessToken"), Network()->IdToken());
    EXPECT_EQ(KeyValueStore::GetString("LastAppleUserId"), Network()->UserId());
    // Written out first, or the file could lack the token merely because it is out of date.
    KeyValueStore::Save();
    EXPECT_FALSE(Strings::Contains(Files::Read(KeyValueStore::FilePath()), Network()->IdToken()));

    SignOut();
    EXPECT_FALSE(IsLinked());
    EXPECT_EQ(DesktopDevice::Current().GetSecret("LastAppleAccessToken"), "");
}

TEST_F(SignInTest, WithoutANetworkTheTestUserIsLinkedButNeverConnected) {
    Run("device-sign-in none\nto-map");
    SignIn("AppleSignInButton");
    // Linked is the session manager's word and connected the provider's; with no sign-in on the
    // device the two differ.
    EXPECT_TRUE(IsLinked());
    EXPECT_FALSE(Network()->Connected());
}

// A computer's stand-in accounts would be lost with the game's data, so none is offered, and none can be signed into.
TEST_F(SignInTest, AComputerOffersNoAccountToSaveTo) {
    Run("device-sign-in computer\nmap-at 3\ntap SettingsButton\nseconds 1\ntap SettingsTab\nseconds 0.5");
    Picture("sign-in-computer");
    // "fails" turns the step round: it passes only if the button cannot be tapped.
    Run("fails tap SaveProgress\nclose-popups\nto-map");
    EXPECT_FALSE(Network()->IsNetworkAvailable());
    // SignIn opens the popup directly, past the missing button, and even so must not succeed.
    EXPECT_FALSE(Strings::Contains(SignIn(), "Signed in"));
    EXPECT_FALSE(IsLinked());
    Run("device-sign-in google\nto-map");
}

// An account linked while the device still offered one can be let go there all the same.
TEST_F(SignInTest, AComputerStillSignsOutOfAnAccountLinkedBefore) {
    Run("to-map");
    SignIn();
    // The account was linked while the device still offered Google. Only then does the device
    // become a computer, and the button is still there to let the account go.
    Run("device-sign-in computer\nmap-at 3\ntap SettingsButton\nseconds 1\ntap SettingsTab\ntap SaveProgress\n"
        "tap SignInDisconnectPopup/Panel/Buttons/Button1\nwait GenericErrorPopup\nseconds 0.5");
    EXPECT_TRUE(Strings::Contains(Run("tree GenericErrorPopup"), "Your progress stays on this device."));
    // Once nothing is linked, the button is gone here too.
    Run("tap Ok\nwait-gone SpinnerPopup\nseconds 0.5\nfails tap SaveProgress\nclose-popups\nto-map");
    EXPECT_FALSE(IsLinked());
    Run("device-sign-in google\nto-map");
}

TEST_F(SignInTest, UnsentWinsStayWithTheAccountThatMadeThem) {
    Run("to-map\ndevice-account robin");
    SignIn();
    const std::string first = Service<UserPrefs>()->CurrentUserId();

    // The tablet starts with a player of its own. Only the operations' path is down, so the
    // sign-in still works while the win below stays queued.
    Run("device tablet\nto-map\ndevice-account robin\nserver down /game/operation");
    BookWin();
    // The choice of the remote save is confirmed by dragging the handle, and the game then goes
    // back through the splash as the other player.
    Run("show SignInConnectPopup\ntap GoogleSignInButton\ntap SelectRemoteSafeButton\nwait-tappable Handle\n"
        "drag 830 501 520 501\nwait Splash\nserver up\nto-map\nseconds 3\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Service<UserPrefs>()->CurrentUserId(), first);
    // The win was the tablet player's. A level of 2 would mean that it had been carried over to
    // the account signed into.
    EXPECT_EQ(Service<Inventory>()->GetSagaLevel(), 1);
}

TEST_F(SignInTest, EachPromptComesOnceAfterItsLevel) {
    // The prompts are set to different levels, 2 and 3, so that each win can bring up only its
    // own. The player starts at 2, and the first win is the one for signing in.
    Run("server config GameParameterData.SignInPopupSagaLevels \"[2]\"\n"
        "server config GameParameterData.RatingPromptSagaLevel \"[3]\"\nmap-at 2\nwin");
    Run("to SignInConnectPopup\nseconds 1");
    Picture("sign-in-prompt");
    EXPECT_EQ(TimesAsked(DeviceService::Review), 0);
    // Declined once, the sign-in prompt must not return at the next launch.
    Run("back\nto-map\nrestart\nwait-tappable PlayButton\nseconds 3\nexpect-gone SignInConnectPopup");

    Run("win\nto-map");
    // This win was at level 3, so the device is asked for a review now and not before.
    EXPECT_EQ(TimesAsked(DeviceService::Review), 1);
    Run("restart\nto-map");
    EXPECT_EQ(TimesAsked(DeviceService::Review), 0);
}

} // namespace
