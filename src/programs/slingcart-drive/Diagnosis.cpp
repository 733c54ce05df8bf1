/*
 * Collects what may explain a stuck script, from the latest complaints to what the game waits for
 * and what can be tapped. It only reads the state, and runs no frame.
 */
#include "programs/slingcart-drive/Diagnosis.h"

#include "app/loader/GameLoader.h"
#include "app/splash/SplashScreen.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Pointer.h"
#include "programs/slingcart-drive/Driver.h"
#include "programs/slingcart-drive/Finger.h"

std::string Diagnose(const Driver& driver) {
    std::string text;
    for (const std::string& complaint : driver.RecentComplaints()) {
        text += Format("  Earlier: {0}\n", complaint);
    }
    // Everything below asks the running engine, so after a stop only the complaints are reported.
    if (!Engine::IsRunning()) return text;

    if (const Ref<GameLoader> loader = GameLoader::LoaderInstance(); loader && !loader->IsInitialized()) {
        text += Format("  The loader waits for: {0}\n", Strings::Join(loader->UnreadyServices(), ", "));
    }
    if (const Ref<SplashScreen> splash = Scenes::FindComponent<SplashScreen>()) {
        text += Format("  The splash waits at: {0}\n", EnumName(splash->CurrentGate()));
    }

    std::vector<std::string> buttons;
    for (const Ref<SceneObject>& button : Finger::AllTappable()) {
        buttons.push_back(button->Path());
    }
    // Whatever lies at the middle of the screen is named only when nothing can be tapped, as then
    // it is probably what blocks the script.
    if (const Ref<SceneObject> cover = Pointer::HitAt(Vector2(Screen::Size()) / 2.f); cover && buttons.empty()) {
        text += Format("  The screen is covered by: {0}\n", cover->Path());
    }
    return text + Format("  Scene \"{0}\" at {1:F1} s, time scale {2}\n  Can tap: {3}\n", Scenes::Active().Name(),
                         Time::RealNow(), Time::Scale(), Strings::Join(buttons, ", "));
}
