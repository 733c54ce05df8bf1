#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class LocalizedRichText;
class MetaGameParameters;

// The locked panel of the teams screen, which names the level at which teams open.
class TeamsUnavailable : public Behaviour {
    DESCRIBED(TeamsUnavailable, Behaviour)

private:
    void OnStart() override;

    Inject<MetaGameParameters> metaGameParams;
    Ref<LocalizedRichText> m_levelNumber;
};
