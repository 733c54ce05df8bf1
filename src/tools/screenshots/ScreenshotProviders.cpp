/*
 * Describes the fields of each widget's screenshot provider and gives each a routine that waits
 * one frame. The tool calls them all through the same interface, so it can await any of them
 * without knowing the widget. No routine changes its widget, so nothing has to be put back
 * afterwards.
 */
#include "tools/screenshots/ScreenshotProviders.h"

#include "engine/animation/animator/Animator.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(GenericScreenshotProvider::LocalizationInfo) {
    FIELDS(localizationKeys, target);
}
DESCRIBE(GenericScreenshotProvider) {
    OPTIONAL_FIELDS(m_infos, m_onlyInfoScreenshots);
}
DESCRIBE(ResourceBarScreenshotProvider) {
    FIELDS(m_livesFull, m_livesUnlimited);
}
DESCRIBE(BoosterMenuScreenshotProvider) {
    OPTIONAL_FIELDS(m_unlockTooltip, m_activateTooltip, m_activateTooltipText);
}
DESCRIBE(InGameUIScreenshotProvider) {
    OPTIONAL_FIELDS(m_orbRoot, m_readyBubble, m_bubbleAnimator);
}
DESCRIBE(StarChestBarScreenshotProvider) {
    OPTIONAL_FIELDS(m_scroll, m_scrollText, m_tooltip, m_tooltipText);
}
DESCRIBE(PauseMenuScreenshotProvider) {
    FIELDS(m_pauseText);
}

// The co_await is what makes this body a coroutine; without it the function would have to return a
// Routine itself.
Routine GenericScreenshotProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

// Static, with the infos passed by value: it depends on no provider object, and the list stays
// with the routine while it waits.
Routine GenericScreenshotProvider::TakeScreenshotsFromInfo(std::vector<LocalizationInfo>,
                                                           Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

Routine ResourceBarScreenshotProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

Routine BoosterMenuScreenshotProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

Routine InGameUIScreenshotProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

Routine StarChestBarScreenshotProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

// The header's observable wraps this routine, so its value comes after this frame and not at the
// subscription.
Routine PauseMenuScreenshotProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}
