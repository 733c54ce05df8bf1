#pragma once

#include "engine/async/Observable.h"
#include "engine/scene/Behaviour.h"
#include "tools/screenshots/IGenericScreenshotProvider.h"
#include "ui/localization/LocalizationKey.h"

#include <vector>

class Animator;
class LocalizedRichText;

// The widgets' own parts of the localization pictures. Each names what it would show before a picture; while the tool
// stands idle, each routine ends after one step.

// Any texts: each info names the keys that its label is to show in turn.
class GenericScreenshotProvider : public Behaviour, public IGenericScreenshotProvider {
    DESCRIBED(GenericScreenshotProvider, Behaviour)

public:
    struct LocalizationInfo {
        DESCRIBED(LocalizationInfo)

        std::vector<LocalizationKey> localizationKeys;
        Ref<LocalizedRichText> target;
    };

    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    static Routine TakeScreenshotsFromInfo(std::vector<LocalizationInfo> infos, Ref<ILocalizationScreenshots> tool);

private:
    std::vector<LocalizationInfo> m_infos;
    // Only the infos' texts, not the widget as it stands.
    bool m_onlyInfoScreenshots = false;
};

// The resource bar, with full and with unlimited lives.
class ResourceBarScreenshotProvider : public Behaviour, public IGenericScreenshotProvider {
    DESCRIBED(ResourceBarScreenshotProvider, Behaviour)

public:
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

private:
    Ref<SceneObject> m_livesFull;
    Ref<SceneObject> m_livesUnlimited;
};

// The booster menu, with the tips for unlocking and for using a booster.
class BoosterMenuScreenshotProvider : public Behaviour, public IGenericScreenshotProvider {
    DESCRIBED(BoosterMenuScreenshotProvider, Behaviour)

public:
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

private:
    Ref<SceneObject> m_unlockTooltip;
    Ref<SceneObject> m_activateTooltip;
    Ref<LocalizedRichText> m_activateTooltipText;
};

// The level's HUD, with the anger meter's orb and its bubble shown.
class InGameUIScreenshotProvider : public Behaviour, public IGenericScreenshotProvider {
    DESCRIBED(InGameUIScreenshotProvider, Behaviour)

public:
    static constexpr const char* animShowId = "Show";

    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

private:
    Ref<SceneObject> m_orbRoot;
    Ref<SceneObject> m_readyBubble;
    Ref<Animator> m_bubbleAnimator;
};

// The star chest's bar, with its scroll and its tip.
class StarChestBarScreenshotProvider : public Behaviour, public IGenericScreenshotProvider {
    DESCRIBED(StarChestBarScreenshotProvider, Behaviour)

public:
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

private:
    Ref<SceneObject> m_scroll;
    Ref<LocalizedRichText> m_scrollText;
    Ref<SceneObject> m_tooltip;
    Ref<LocalizedRichText> m_tooltipText;
};

// The pause menu's title.
class PauseMenuScreenshotProvider : public Behaviour, public IGenericScreenshotProvider {
    DESCRIBED(PauseMenuScreenshotProvider, Behaviour)

public:
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    // One value once the routine has ended, then the completion.
    Observable<> TakeScreenshotsAsObservable(Ref<ILocalizationScreenshots> tool) {
        return TakeScreenshots(std::move(tool)).AsObservable();
    }

private:
    Ref<LocalizedRichText> m_pauseText;
};
