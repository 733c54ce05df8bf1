/*
 * Plays the level through the sling, one shot at a time or to the end. The single commands each
 * make a Shooter for the moment, and a pull that aim leaves behind is let go by a later let-go
 * through another Shooter. The two playing commands share PlayOut, which waits for each turn, asks
 * a chooser for the aim and shoots; they differ only in the chooser they pass. Before each shot
 * the turn has to be awaited, and AwaitTurn returning false means that the level is over.
 */
#include <functional>
#include <memory>

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Driver.h"
#include "programs/slingcart-drive/Finger.h"
#include "programs/slingcart-drive/play/Shooter.h"
#include "programs/slingcart-drive/play/ShotPlanner.h"

namespace {

// Leaves the sling pulled; the caller or a later let-go has to release it. AimFor turns the angle
// and the share of the pull into the point to pull to.
void Aim(Shooter& shooter, const Words& words) {
    if (!shooter.AwaitTurn()) throw DriveFailure("The level is over");
    shooter.Pull(shooter.AimFor(words.Number(0), words.Number(1)));
}

const Command s_aim("aim DEGREES PULL", "Waits for the player's turn, pulls the sling (PULL from 0 to 1) and holds it",
                    [](Driver& driver, const Words& words) {
                        Shooter shooter(driver);
                        Aim(shooter, words);
                    });

const Command s_letGo("let-go", "Lets go of the sling, and does not wait",
                      [](Driver& driver, const Words&) { Shooter(driver).Release(); });

const Command s_waitTurn("wait-turn", "Runs until the player may shoot, or the level is over",
                         [](Driver& driver, const Words&) { Shooter(driver).AwaitTurn(); });

const Command s_shoot("shoot DEGREES PULL", "Aims, lets go, and waits for the turn to end",
                      [](Driver& driver, const Words& words) {
                          Shooter shooter(driver);
                          Aim(shooter, words);
                          shooter.Release();
                          // Returns at the next turn or at the end of the level, and either one is
                          // fine here, so the result is not used.
                          shooter.AwaitTurn();
                      });

using AimChooser = std::function<Vector2()>;

// Shoots until the level is over or the shots run out, each with the aim that the chooser made for the level gives.
void PlayOut(Driver& driver, int most, const std::function<AimChooser(Shooter&)>& makeChooser) {
    Shooter shooter(driver);
    // Made once for the whole run, so the chooser keeps its planner and its random source from
    // shot to shot. It may refer to the shooter, which outlives it here.
    const AimChooser chooseAim = makeChooser(shooter);
    std::string shots;
    // With most at -1 the comparison never stops the loop, since shot counts up from 0, and only
    // the end of the level does. A shot that the sling refuses counts towards the limit as well.
    for (int refusals = 0, shot = 0; shot != most && shooter.AwaitTurn(); ++shot) {
        if (const Ref<SceneObject> anger = Finger::FindTappable("AngerButton")) Finger::Tap(driver, *anger);
        // The tap can change whose turn it is or end the level, so the turn is awaited again
        // before the bird is read.
        if (!shooter.AwaitTurn()) break;
        // Taken before the shot, because afterwards the sling may hold another bird.
        const Ref<Bird> bird = shooter.Game().Sling()->CurrentBird();
        shots += Format(" {0}", shooter.Game().CurrentCheckpoint()->Index() + 1);
        shooter.Shoot(chooseAim());
        // A bird still locked after its shot was not let go. Only refusals in a row add up, as one
        // shot that leaves sets the count back to 0; the sixth in a row ends the run, which could
        // otherwise go on forever without a limit.
        refusals = bird && bird->Locked() ? refusals + 1 : 0;
        constexpr int MostRefusals = 5;
        if (refusals > MostRefusals) throw DriveFailure("The sling does not let the bird go");
    }
    driver.Print("Shots at checkpoints:" + shots);
    // If the shots ran out while the level goes on, neither word is printed. The result is a print
    // of its own, after the list of shots, so expect-output sees only won or lost.
    if (!shooter.AwaitTurn()) driver.Print(shooter.HasWon() ? "won" : "lost");
}

void Autoplay(Driver& driver, const Words& words) {
    const int most = words.empty() ? -1 : words.Integer(0);
    // A hand that misses its aim by up to so many pixels, as a player's does.
    const float shake = words.size() < 2 ? 0 : static_cast<float>(words.Number(1));
    PlayOut(driver, most, [shake](Shooter& shooter) -> AimChooser {
        // Without shake the shared random source is not drawn from, so its later numbers stay the
        // same; the fixed seed does not matter, as the offset is multiplied by 0.
        auto hand = std::make_shared<RandomSource>(shake > 0 ? Random::Shared().NextBits() : 0);
        // Held by shared pointers because std::function copies its lambda, and all copies have to
        // go on with the same planner and hand.
        auto planner = std::make_shared<ShotPlanner>(shooter);
        // The offset is a point in a circle with the radius shake: with 10, the aim lands at most
        // 10 pixels off.
        return [=] { return planner->ChooseAim() + hand->InsideUnitCircle() * shake; };
    });
}

const Command s_autoplay("autoplay [SHOTS [SHAKE]]",
                         "Shoots at the goals until the level is over, or that many times (-1: no limit), each aim "
                         "missing by up to SHAKE pixels; prints won or lost",
                         Autoplay);

// How far a person's aim strays, as the spread of a normal error: in degrees of the launch, and in shares of the
// longest pull.
constexpr float PersonAngleSpread = 2.5f;
// With a normal error, about two shots in three stay within one spread, here 0.05, and about one
// in twenty strays beyond twice that.
constexpr float PersonPullSpread = 0.05f;

const Command s_playLikeAPerson(
    "play-like-a-person [DEGREES PULL]",
    "Plays the level to its end as a person would: each shot aims along a line at one thing worth breaking, and then "
    "strays by a normal error of DEGREES and PULL (2.5 degrees and 0.05 of the longest pull by default); prints won "
    "or lost",
    [](Driver& driver, const Words& words) {
        // The two spreads count only as a pair: with fewer than two words, both defaults apply.
        const float angleSpread = words.size() < 2 ? PersonAngleSpread : static_cast<float>(words.Number(0));
        const float pullSpread = words.size() < 2 ? PersonPullSpread : static_cast<float>(words.Number(1));
        PlayOut(driver, -1, [=](Shooter& shooter) -> AimChooser {
            auto hand = std::make_shared<RandomSource>(Random::Shared().NextBits());
            auto planner = std::make_shared<ShotPlanner>(shooter);
            // Refers to the shooter that PlayOut owns, so the chooser must not be kept beyond that
            // call. The planner gives an angle and a pull here, not a point, so AimFor has to turn
            // them into one.
            return [=, &shooter] {
                const auto [degrees, pull] = planner->ChooseLikeAPerson(*hand, angleSpread, pullSpread);
                return shooter.AimFor(degrees, pull);
            };
        });
    });

} // namespace
