#pragma once

#include "engine/scene/Behaviour.h"

// Shows and hides other objects when its snippet comes into being.
class SnippetExtensions : public Behaviour {
    DESCRIBED(SnippetExtensions, Behaviour)

    void OnStart() override;

    std::vector<Ref<SceneObject>> m_show;
    std::vector<Ref<SceneObject>> m_hide;
};
