#pragma once

#include "backend/kit/ConsentAnswer.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class AccountRecoverManager;
class AssetsManager;
class AttributionAnalytics;
class ClientOperationManager;
class CoreProgressBase;
class GameEvent;
class IEventConfigurationManager;
class IGameNotificationsManager;
class ILocalizer;
class IUserPrefs;
class Image;
class IntroManager;
class Inventory;
class LocalizedRichText;
class MetaGameParameters;
class PreLevelExtraBirdManager;
class SkerryServices;
class SkerrySessionManager;

namespace CommonCore {
class CoreManagerBase;
}

// Shows the splash while the game starts, and then takes the player through all that comes before the first screen:
// the ban and age checks, a restored account's state, content, consent, a forced update and the intro.
class SplashScreen : public Behaviour {
    DESCRIBED(SplashScreen, Behaviour)

public:
    // What it is waiting for.
    enum class Gate { Loader, AgeCheck, Restore, Content, Consent, ForceUpdate, Intro, Clouds };
    friend ENUM_NAMES(Gate, Loader, AgeCheck, Restore, Content, Consent, ForceUpdate, Intro, Clouds);

    Gate CurrentGate() const { return m_gate; }
    static void LandingScreenLoaded();
    // Small screens take textures at half size. Chosen before the first scene is asked for, since the splash's picture
    // is decoded from then on, and kept as it was decoded.
    static void ChooseTextureSize();

    bool NeedsForceUpdate() const;
    bool IsPlayerBanned() const;
    // Deletes all that was downloaded or saved.
    void ResetProgress();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    Routine Run();
    void ShowPlayerId();
    Task<bool> WaitForLoader();
    Routine WaitForRestoredState();
    Routine AskForConsent();
    void UpdateConsentAnswer(ConsentAnswer answer);
    Routine ShowIntro();
    Routine ShowIntroVideo();
    Routine ShowIntroComic();
    bool GoesStraightToLevel() const;
    Routine Leave();

    Ref<GameEvent> onSplashShownEvent;
    Ref<LocalizedRichText> m_playerIDText;
    // Covers the splash from the comic on, so that it does not flash up when the comic closes.
    Ref<SceneObject> m_comicBackdrop;
    Ref<Image> m_splashImage;

    Inject<ILocalizer> m_localizer;
    Inject<IUserPrefs> m_userPrefs;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<MetaGameParameters> m_parameters;
    Inject<ClientOperationManager> m_clientOperationsManager;
    Inject<Inventory> m_inventory;
    Inject<AssetsManager> m_assetsManager;
    Inject<SkerryServices> m_skerryServices;
    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<AttributionAnalytics> m_attributionAnalytics;
    Inject<IGameNotificationsManager> m_notificationsManager;
    Inject<IntroManager> m_introManager;
    Inject<AccountRecoverManager> m_accountRecoverManager;
    Inject<PreLevelExtraBirdManager> m_preLevelExtraBirdManager;
    Inject<IEventConfigurationManager> m_eventConfiguration;

    Gate m_gate = Gate::Loader;
};
