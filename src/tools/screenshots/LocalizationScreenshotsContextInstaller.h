#pragma once

#include "ui/popups/SceneInstaller.h"

// The services of the localization-screenshot scene: its popups, and the team-vs-team screens' info popup.
class LocalizationScreenshotsContextInstaller : public SceneInstaller {
    DESCRIBED(LocalizationScreenshotsContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override;
};
