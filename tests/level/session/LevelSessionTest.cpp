/*
 * Plays whole level sessions in the running game, from the map through the start popup to a win, a
 * loss or a failed load. Script commands and fingers drive the game, while the test server
 * supplies levels, metadata and settings. Results are read from the services for lives, coins and
 * progress, and from the scene and the mixer. The fixture's helpers build on one another: a level
 * file is fetched, packed and served, the game restarts to read it, and then play is pressed.
 * Waits between the steps matter, since popups and loading take several frames.
 */
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/assets/ZipArchive.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/Pointer.h"
#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/session/BirdListGeneration.h"
#include "level/session/DifficultyContent.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/LevelTest.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/popups/generic/TwoButtonCallbackPopup.h"

#include <set>

namespace {

class LevelSessionTest : public LevelTest {
protected:
    // The service is looked up at each call, so no reference is kept across a restart.
    static int Lives() { return Service<LifeManager>()->GetLives(); }
    static int Coins() { return Service<Inventory>()->GetCoins(); }
    static int Attempts() { return Service<CommonCore::CoreManagerBase>()->LastLevelRetryCount(); }

    // The server hands out a saga of just this level file, and the game starts anew.
    void Serve(const std::string& levelFile) {
        // The manifest has to list the level under the same name as the file beside it, and tests
        // later look for "served.json".
        const std::string pack =
            ZipArchive::Pack({{"manifest.json", R"({"levels": ["served.json"]})"}, {"served.json", levelFile}});
        // The pack goes up before the restart, so that the game starting anew finds it.
        m_driver.ServerControl({"put-file", "LevelPack1.zip", pack});
        Run("restart\nto-map");
    }
    // Selects the level in the running game as a side effect, then returns its JSON as text. Tests
    // cut or edit that text before serving it.
    std::string FileOf(const std::string& level) {
        Run("use-level " + level);
        return Service<ILevelContentManager>()->LoadLevelJsonSyncByName(level + ".json");
    }
    void PressPlay() {
        // Taps without waiting, so the map must already be shown. The start button appears only in
        // the popup this opens, hence the waiting Tap for it.
        Run("tap PlayButton");
        Tap("StartButton");
    }
    void Tap(const std::string& button) {
        Run("wait-tappable " + button);
        Run("tap " + button);
    }
    // Fires a single shot, so the open level must have just one move left for the popup to come.
    void RunOutOfMoves() {
        Run("shoot 45 0.4");
        Run("wait OutOfMovesPopup");
    }
    // Steps back through whatever stands between the lost level and the fail popup, without
    // relying on how many popups that is. It ends only once that popup shows, so the level must be
    // out of moves already.
    void GiveUp() {
        while (!RunUntil([] { return Shows("LevelFailPopup"); }, 2)) {
            Run("back");
        }
    }
    static bool Shows(const std::string& name) { return Scenes::Find(name).IsAlive(); }
    // The key goes up in the frame after the click.
    void TapAndPressBack(const std::string& button) {
        const std::optional<Vector2> point = Pointer::FindTapPoint(*Finger::FindTappable(button));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(point) << button;
        Input::Post(InputEvent::PointerDown(*point));
        // The press gets a frame of its own, so that the release below makes it a click.
        RunFrames(1);
        // The release and the key press are posted with no frame between them, so the same frame
        // takes in both.
        Input::Post(InputEvent::PointerUp(*point));
        Input::Post(InputEvent::KeyDown(InputKey::Back));
        RunFrames(1);
        Input::Post(InputEvent::KeyUp(InputKey::Back));
        RunFrames(2);
    }
    // Measures the mean level over the given time rather than a sum, so recordings of different
    // lengths can be compared.
    float Loudness(double seconds) {
        Mixer::StartRecording();
        RunSeconds(seconds);
        return Mixer::StopRecording().RootMeanSquare();
    }
};

TEST_F(LevelSessionTest, ALevelFromAServedPackStandsStillUntilItIsWhole) {
    Serve(FileOf("three-ways"));
    bool wasHeldWhenBuilt = false;
    // Declared after the flag that the handler writes to, and therefore destroyed before it.
    Lifetime listening;
    EventManager::AsObservable<Event_OnBeforeLevelLoaded>().Subscribe(listening, [&] {
        // The flag is only stored here and checked after loading, which also catches the case that
        // the event never came.
        wasHeldWhenBuilt = Physics::IsPaused();
        const Vector2 overIsland =
            Scenes::FindComponent<CoreLevel>()->GetCheckpoint(2)->GetTransform()->Position2D() + Vector2(19, 9);
        // The ray starts 9 above the checkpoint's height and should meet ground after 4, so the
        // island's surface lies 5 above the checkpoint. The ground must therefore have its
        // colliders before the event is raised.
        EXPECT_NEAR(Physics::Raycast(overIsland, {0, -1}, 20, {"Ground"}).distance, 4, 0.05f);
    });
    PressPlay();
    // The level does not exist at first, so it is looked for before it is asked about its
    // decoration.
    ASSERT_TRUE(RunUntil(
        [] { return Scenes::FindComponent<CoreLevel>() && Scenes::FindComponent<CoreLevel>()->DecorationSpawned(); }));
    EXPECT_TRUE(wasHeldWhenBuilt);
    // With physics held, the last block must still be at its height of 6 and not have begun to
    // fall.
    EXPECT_NEAR(
        Scenes::Find("Checkpoint")->GetComponentsInChildren<BlockComponent>().back()->GetTransform()->Position().y, 6,
        0.05f);

    Run("wait-turn");
    Picture("served-pack");
    const Ref<CoreLevel> level = Scenes::FindComponent<CoreLevel>();
    EXPECT_EQ(level->CurrentLevelName(), "served.json");
    EXPECT_EQ(level->CheckpointInstances().size(), 3u);
    // Throws if the level has no joint. The order of the two bodies counts as well: metal first,
    // glass second.
    const Ref<JointComponent> joint = All<JointComponent>().at(0);
    EXPECT_EQ(joint->FirstPhysicsComponent()->GetComponent<MaterialComponent>()->BlockMaterial(), BlockMaterial::Metal);
    EXPECT_EQ(joint->SecondPhysicsComponent()->GetComponent<MaterialComponent>()->BlockMaterial(),
              BlockMaterial::Glass);
    // A quarter of the way up an eased slope, the ground lies well below the straight line.
    EXPECT_NEAR(Physics::Raycast(InWorld({8.75f, 1.4f}), {0, -1}, 5, {"Ground"}).point.y, 0.23f, 0.05f);
    // Only the sounds this level needs should be loaded, so the frog's bank must be missing while
    // those of the bird and the pig are there.
    for (const auto& [bank, isNeeded] :
         {std::pair("Cha_PC_Quist", true), {"Cha_NPC_Pig_Minion", true}, {"Cha_NPC_Frog", false}}) {
        EXPECT_EQ(AudioWrapper::Instance().IsBankLoaded(bank), isNeeded) << bank;
    }
}

TEST_F(LevelSessionTest, AnAttemptTakesALifeAndAWinReturnsIt) {
    Run("to-map");
    // Read before play is pressed, because starting the attempt already takes the life.
    const int lives = Lives();
    PressPlay();
    Run("wait SlingInput");
    Run("wait-turn");
    EXPECT_EQ(Lives(), lives - 1);

    // The queue keeps what the server has not answered.
    Run("server down /game\nautoplay");
    const Json queue = Json::Parse(Service<IUserPrefs>()->GetString("Operations"));
    // Splitting at a text gives one piece more than it has occurrences, so two pieces mean that
    // the level was recorded exactly once.
    EXPECT_EQ(Strings::Split(queue.Dump(), "\"SagaLevel\"").size(), 2u) << queue.Dump();
    Run("server up\nto-map");
    EXPECT_EQ(Lives(), lives);
    // The win must reach the server before the restart, for the progress checked below is to
    // survive it.
    ASSERT_TRUE(Sync());
    Run("restart");
    Run("to-map");
    EXPECT_EQ(Service<CoreProgressBase>()->CurrentSagaLevel(), 2);
    Run("server count Progress SagaLevel");
    Run("expect-output 2");
}

TEST_F(LevelSessionTest, ServedMetadataAndModificationsChangeTheMoves) {
    Run("to-map");
    Run("server config CoreGameParameterData.EnableAutoBalancer true");
    // Replaces the first text by the second: the tag goes from 0 to 1 and the moves from 6 to 21.
    Run(R"(server edit-file LevelMetaDataConfig.json "LevelDifficultyTag":0,"MoveCount":6 "LevelDifficultyTag":1,"MoveCount":21)");
    Run(R"(server put-file levelModifications.json {"levelTag":"saga_1","modifications":[{"levelId":"tutorial_first_shot.json","movesModification":-4}]})");
    Run("restart");
    Run("to-map");
    Picture("hard-play-button");
    // Tag 1 in the edited file is what the game calls Hard.
    EXPECT_EQ(Service<ILevelContentManager>()->GetLevelDifficultyTag(1), LevelDifficultyTag::Hard);

    PressPlay();
    Run("wait SlingInput");
    Run("wait-turn");
    Picture("served-moves");
    // The served 21 moves less the modification of 4 give 17. Without the new metadata it would be
    // 2, without the modification 21.
    EXPECT_EQ(Game().MovesLeft(), 17);
}

TEST_F(LevelSessionTest, AHardLevelLooksNormalOnlyWhileAnEventLevelIsPlayed) {
    Run("to-map");
    Json metadata;
    metadata["levelMetaDataItems"] =
        Json::Parse(R"([{"LevelName": "served.json", "LevelDifficultyTag": 1, "MoveCount": 5}])");
    // Goes up before Serve, whose restart then makes the game read the metadata and the pack
    // together.
    m_driver.ServerControl({"put-file", "LevelMetaDataConfig.json", metadata.Dump()});
    Serve(FileOf("one-move"));
    // Finds the button again at each call, as the map is left and shown anew in between.
    const auto playButtonIsRed = [] {
        return Scenes::Find("PlayButton")->GetComponent<Image>()->GetSprite() ==
               AssetLibrary::Load<Sprite>("button-danger");
    };
    EXPECT_TRUE(playButtonIsRed());
    Run("tap PlayButton\nwait-tappable StartButton");
    Picture("hard-start");
    EXPECT_EQ(Scenes::Find("StartButton")->GetComponent<Image>()->GetSprite(),
              AssetLibrary::Load<Sprite>("button-danger"));
    Run("back\nwait-gone PreLevelPopup");

    const auto session = Service<CommonCore::CoreManagerBase>();
    const int lives = Lives();
    // Starts the event level directly, without the map's start popup. The saga level stays hard
    // meanwhile, but the content must report Normal, and no life may be taken.
    session->LoadLevel(1, LevelType::SLT);
    Run("wait SlingInput\nwait-turn");
    EXPECT_EQ(Service<IDifficultyContent>()->GetContentWithDifficulty()->tag, LevelDifficultyTag::Normal);
    EXPECT_EQ(Lives(), lives);
    session->ExitLevel();
    ASSERT_TRUE(RunUntil([] { return Shows("PlayButton"); }));
    RunFrames();
    // After the event level the saga's own difficulty must count again.
    EXPECT_TRUE(playButtonIsRed());
}

TEST_F(LevelSessionTest, BoughtMovesResumeTheBoardAndTheTheme) {
    Run("map-at 11");
    EXPECT_EQ(Mixer::State("Scene"), "meta");
    Open("hopeless");
    EXPECT_EQ(Mixer::State("Scene"), "game");
    // Kept to prove that the purchase continues this very board: had the level been built anew,
    // this pig would be gone.
    const Ref<LevelObject> pig = At(26, 0.5f);
    const int coins = Coins();

    RunOutOfMoves();
    EXPECT_EQ(Mixer::State("Track"), "stinger");
    const std::string buy = "OutOfMovesPopup/Panel/Buttons/Buy";
    Run("wait-tappable " + buy);
    // The button is kept and submitted directly, so that the second press reaches it even while
    // the popup is closing.
    const Ref<Button> button = Finger::FindShown(buy).front()->GetComponent<Button>();
    button->Submit();
    RunSeconds(0.05);
    // An impatient second tap buys nothing.
    button->Submit();
    Run("wait-gone OutOfMovesPopup");
    Run("wait-turn");
    // The price is taken once for the two presses.
    EXPECT_EQ(Coins(), coins - Service<MetaGameParameters>()->ExtraMovesPurchasePrice());
    // No moves were left, so the bought amount is all there is.
    EXPECT_EQ(Game().MovesLeft(), Service<MetaGameParameters>()->ExtraMovesPurchaseAmount());
    EXPECT_TRUE(pig.IsAlive());
    EXPECT_EQ(Mixer::State("Track"), "theme");

    // The reference for the checks below, measured while the theme plays.
    const float withMusic = Loudness(2);
    AudioWrapper::Instance().MuteMusic(true);
    AudioWrapper::Instance().MuteAmbience(true);
    // Gives the music time to fade before the quiet is measured.
    RunSeconds(1);
    EXPECT_LT(Loudness(0.5), withMusic / 4);
    // A single sound must still be heard, which shows that muting has silenced music and ambience
    // but not the effects.
    AudioWrapper::Instance().PostEvent("ui_game_level_fail");
    EXPECT_GT(Loudness(0.5), withMusic / 4);
}

TEST_F(LevelSessionTest, LeavingTheCoinsPopupLeadsBackToTheLivesPopup) {
    Run("map-at 11");
    Open("hopeless");
    // The lives are used up while the level is already open, so that it is the retry that finds
    // none.
    while (Lives() > 0) {
        Service<LifeManager>()->ConsumeLife();
    }
    // Takes away exactly the present balance, which leaves no coins to buy a life with.
    Service<Inventory>()->ApplyInventoryOperation(ItemType::Currency, -Coins(), "HardCoin");
    RunOutOfMoves();
    GiveUp();
    Tap("RetryButton");

    // The popup is left once by its button and once by the back key. The second round begins with
    // a tap in the lives popup, which works only if the first round has led back there.
    for (const char* leave : {"tap OutOfCoinsPopup/Panel/Buttons/Button2", "back"}) {
        Tap("OutOfLivesPopup/Panel/Buttons/Buy");
        Run("wait-tappable OutOfCoinsPopup/Panel/Buttons/Button2");
        Picture("out-of-coins");
        Run("expect-gone OutOfLivesPopup");
        Run(leave);
        Run("wait-gone OutOfCoinsPopup");
    }
    // The second round has no successor to prove its return, so it is checked here.
    Run("wait-tappable OutOfLivesPopup/Panel/Buttons/Buy");
    Picture("back-to-lives");
}

// The back key in the very frame after Retry or Buy, while the popup is still closing, neither leaves the level nor
// declines the lives.
TEST_F(LevelSessionTest, TheBackKeyJustAfterRetryOrBuyLeavesTheLevelBeingRetried) {
    // With at most one life, the first attempt uses it up and Retry must lead to the lives popup.
    Run("server config GameParameterData.maxSagaLives 1\nmap-at 6");
    Open("one-bird-short");
    RunOutOfMoves();
    GiveUp();
    int declined = 0;
    // Wraps the popup's second callback in one that counts and then calls the original, so
    // declining still works as before. The popup must be shown already, and this must happen
    // before the back key is sent.
    const auto countDeclines = [this, &declined](const std::string& popup) {
        Run("wait-tappable " + popup);
        Ref<TwoButtonCallbackPopup> shown = Scenes::Find(popup)->GetComponent<TwoButtonCallbackPopup>();
        // The old callback is copied into the capture before the new one is assigned, so the
        // wrapper calls the original and not itself.
        shown->callback2 = {Owner::Run(), [&declined, decline = shown->callback2] {
                                ++declined;
                                decline();
                            }};
    };
    countDeclines("LevelFailPopup");
    TapAndPressBack("RetryButton");
    countDeclines("OutOfLivesPopup");
    // Had the back key reached the level, the map would be the active scene by now.
    EXPECT_EQ(Scenes::Active().Name(), "CoreLevelLoader");
    TapAndPressBack("OutOfLivesPopup/Panel/Buttons/Buy");
    Run("wait-until CoreLevelManager.movesAmount 1\nwait-turn");
    EXPECT_EQ(declined, 0);
    EXPECT_FALSE(Shows("OutOfLivesPopup"));
    // The bought life has gone straight into the new attempt.
    EXPECT_EQ(Lives(), 0);
}

TEST_F(LevelSessionTest, TheBirdOrderIsFixedPerLevelOrPerAttempt) {
    for (const std::string order : {"FixedPerLevel", "FixedPerAttempt"}) {
        Run("server config CoreGameParameterData.RandomBirdOrder " + order);
        Run("restart");
        Run("map-at 19");
        std::vector<std::vector<BlockColor>> attempts(2);
        for (std::vector<BlockColor>& birds : attempts) {
            Open("every-bird");
            // Notes each bird's colour before the shot, because shooting brings up the next one.
            // Six birds make up the sample of an attempt.
            while (birds.size() < 6) {
                Run("wait-turn");
                birds.push_back(Game().CurrentBird()->color);
                Run("shoot -60 0.4");
            }
        }
        // If all birds had one colour, the two attempts would be equal under either setting and
        // the next check would prove nothing.
        EXPECT_GT(std::set(attempts[0].begin(), attempts[0].end()).size(), 1u);
        // The attempts must match under FixedPerLevel and must differ under FixedPerAttempt.
        EXPECT_EQ(attempts[0] == attempts[1], order == "FixedPerLevel");
    }
}

TEST_F(LevelSessionTest, ANewBirdListIsReadOnWhereTheLastLeftOff) {
    Run("map-at 19");
    // A generator of its own, apart from the one the game uses, so its position in the list starts
    // fresh.
    const auto generation = Container::Global().Create<BirdListGeneration>();
    const std::vector<int> unlockLevels = Service<MetaGameParameters>()->Data().UnlockBirdsLevelNumber;
    generation->InitBirdGeneration(7, 0, 3, unlockLevels, {}, BirdListGeneration::BirdOrder::FixedPerLevel);
    ASSERT_EQ(generation->BirdList().size(), 3u);
    generation->GetNextBird();
    generation->GetNextBird();

    // Makes a new list of three, but the position stays at 2 after the two birds taken above. The
    // next bird is therefore list[2], and the one after it wraps round to list[0].
    generation->InitBirdGeneration(8, 0, 3, unlockLevels, {}, BirdListGeneration::BirdOrder::FixedPerLevel);
    const std::vector<BirdType> list = generation->BirdList();
    EXPECT_EQ(generation->GetNextBird(), list[2]);
    EXPECT_EQ(generation->GetNextBird(), list[0]);
}

TEST_F(LevelSessionTest, ADamagedLevelCostsNothingAndLeadsBackToTheMap) {
    const std::string good = FileOf("three-ways");
    const auto with = [&good](const std::string& from, const std::string& to) {
        return Strings::Replace(good, from, to);
    };
    const int lives = Lives();
    // Waits a moment before looking, so that a late charge would show. Physics is held while a
    // level is built, so a failed build must also let it go again.
    const auto expectToBeBackForFree = [&] {
        RunSeconds(1);
        Run("wait-tappable PlayButton");
        EXPECT_EQ(Lives(), lives);
        EXPECT_EQ(Attempts(), 0);
        EXPECT_FALSE(Physics::IsPaused());
    };

    // The damage ranges from a file cut in half, an empty one and one without fields to single
    // faults: renamed keys, indexes that point nowhere, no moves, an empty camera area, an unknown
    // guid and the guid of the wrong kind of object. The camera area edit puts a 9 before the
    // digits, so an id of 1 would become 91.
    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), std::string(), std::string("{}"), with("heights", "lost"),
          with("\"checkpointIndex\":0", "\"checkpointIndex\":77"), with("\"moveCount\":9", "\"moveCount\":0"),
          with("\"checkpoints\"", "\"lost\""), with("\"index\":0", "\"index\":9"),
          with("\"cameraAreaId\":", "\"cameraAreaId\":9"), with("\"cameraAreas\":[", "\"cameraAreas\":[{},"),
          with(KeyedAssets::GuidOf("Pig"), KeyedAssets::GuidOf("NoSuchThing")),
          with(KeyedAssets::GuidOf("Pig"), KeyedAssets::GuidOf("Ground"))}) {
        // Names the case by the place where it first differs from the good file, as the texts are
        // too long to print.
        SCOPED_TRACE(std::ranges::mismatch(good, damaged).in1 - good.begin());
        // A replacement that found nothing would serve the good level, so every edit must have
        // changed something.
        ASSERT_NE(damaged, good);
        Serve(damaged);
        PressPlay();
        // The start popup must close first, or the wait for the play button could be met before
        // the load was even tried.
        Run("wait-gone PreLevelPopup");
        expectToBeBackForFree();
    }
    Picture("back-from-damaged");
    Service<CommonCore::CoreManagerBase>()->LoadLevel(LevelType::Saga, 999);
    expectToBeBackForFree();

    // After all these failures a good level must still start.
    Run("use-level one-move");
    PressPlay();
    Run("wait SlingInput\nwait-turn");
}

TEST_F(LevelSessionTest, WithoutTheLevelDatabaseTheStartLeadsBackToTheMap) {
    Run("to-map\nallow-error Lost");
    const int lives = Lives();
    // Replaces the database entry while the map is already open, so that only the start of the
    // level comes upon the missing asset.
    AssetLibrary::AddFile("GameDatabase.data.json", R"({"gameDatabaseConfigAsset": "GameDatabaseLost"})");
    PressPlay();
    // The button must vanish before it is waited for, which proves that the map was really left
    // and shown again.
    Run("wait-gone PlayButton\nwait-tappable PlayButton");
    EXPECT_EQ(Lives(), lives);
    // The failed start must also clear the loading state.
    EXPECT_FALSE(Service<CommonCore::CoreManagerBase>()->IsLoadingLevel());
}

} // namespace
