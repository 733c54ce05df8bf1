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
                          shooter.AwaitTurn();
                      });

void Autoplay(Driver& driver, const Words& words) {
    Shooter shooter(driver);
    ShotPlanner planner(shooter);
    std::string shots;
    const int most = words.empty() ? -1 : words.Integer(0);
    // A hand that misses its aim by up to so many pixels, as a player's does.
    const float shake = words.size() < 2 ? 0 : static_cast<float>(words.Number(1));
    RandomSource hand(shake > 0 ? Random::Shared().NextBits() : 0);
    for (int refusals = 0, shot = 0; shot != most && shooter.AwaitTurn(); ++shot) {
        if (const Ref<SceneObject> anger = Finger::FindTappable("AngerButton")) Finger::Tap(driver, *anger);
        if (!shooter.AwaitTurn()) break;
        const Ref<Bird> bird = shooter.Game().Sling()->CurrentBird();
        shots += Format(" {0}", shooter.Game().CurrentCheckpoint()->Index() + 1);
        shooter.Shoot(planner.ChooseAim() + hand.InsideUnitCircle() * shake);
        refusals = bird && bird->Locked() ? refusals + 1 : 0;
        constexpr int MostRefusals = 5;
        if (refusals > MostRefusals) throw DriveFailure("The sling does not let the bird go");
    }
    driver.Print("Shots at checkpoints:" + shots);
    if (!shooter.AwaitTurn()) driver.Print(shooter.HasWon() ? "won" : "lost");
}

const Command s_autoplay("autoplay [SHOTS [SHAKE]]",
                         "Shoots at the goals until the level is over, or that many times (-1: no limit), each aim "
                         "missing by up to SHAKE pixels; prints won or lost",
                         Autoplay);

} // namespace
