#pragma once

#include "engine/scene/Behaviour.h"

// Once for each version of the app, puts the build's catalog in place of the one that an earlier version fetched. It
// must wake before the GameLoader.
class ContentCatalogFixer : public Behaviour {
    DESCRIBED(ContentCatalogFixer, Behaviour)

    void OnAwake() override;
};
