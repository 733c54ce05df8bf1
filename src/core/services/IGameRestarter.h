#pragma once

#include "engine/base/Ref.h"

// What a service may ask of the game's loader, which stands above it: to go back through the splash and start again.
class IGameRestarter {
public:
    // The loader of this run; empty before it has started.
    static Ref<IGameRestarter> Current();

    virtual ~IGameRestarter() = default;

    // Both reset all services and go through the splash again. A relogin logs in anew; a restart fetches assets anew.
    virtual void ReLogin(int delaySeconds = 0) = 0;
    virtual void Restart(int delaySeconds = 0) = 0;
    // For a service that cannot go on and will have the game restarted: the start under way is not to finish.
    virtual void AbandonAttempt() = 0;
};
