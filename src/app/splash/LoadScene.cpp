/*
 * Chooses the splash picture and loads the loader scene in the next frame.
 */
#include "app/splash/LoadScene.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "meta/events/shop/SeasonalSplash.h"
#include "meta/events/skins/EventConfigurationManager.h"

DESCRIBE(LoadScene) {
    FIELDS(m_eventConfiguration, m_splashImage);
}

void LoadScene::OnStart() {
    constexpr int LoaderSceneIndex = 1;
    // This must come before the load, or the frame would show the picture unchosen.
    SeasonalSplash::CheckForEventSplash(*m_splashImage, *m_eventConfiguration);
    After(this, NextFrame(), [] { Scenes::Load(LoaderSceneIndex); });
}
