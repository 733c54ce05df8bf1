#pragma once

#include "ui/popups/SceneInstaller.h"

// The splash has no services of its own.
class SplashContextInstaller : public SceneInstaller {
    DESCRIBED(SplashContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override { BindPopups(container); }
};
