#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class EventConfigurationManager;
class Image;

// The boot scene's script: it shows the splash picture for a frame, so that there is something to see while the loader
// scene and the global services are built.
class LoadScene : public Behaviour {
    DESCRIBED(LoadScene, Behaviour)

    void OnStart() override;

    Ref<EventConfigurationManager> m_eventConfiguration;
    Ref<Image> m_splashImage;
};
