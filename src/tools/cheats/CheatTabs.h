#pragma once

#include "tools/cheats/CheatPopup.h"

#include <string>
#include <vector>

class GlobalAudioHandler;
class SLTLifeManager;

// The sound banks, the music and the mixer's states, to hear a bank or a track on demand.
class AudioCheatTab : public BaseCheatTab {
    DESCRIBED(AudioCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;

private:
    Inject<GlobalAudioHandler> m_globalAudioHandler;
    bool m_isAmbienceMuted = false;
    std::vector<std::string> m_chapters;
};

// The lives of the event that replays the saga's levels.
class SLTCheatTab : public BaseCheatTab {
    DESCRIBED(SLTCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;

private:
    Inject<SLTLifeManager> m_lifeManager;
    Ref<Label> m_infoLabel;
};

// What the crash-reporting service was told, and a switch that sends it a test exception every second.
class SDKsCheatTab : public BaseCheatTab {
    DESCRIBED(SDKsCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;
    void AddCrashReportAppReport();

private:
    void OnFrame() override;

    bool m_throwFakeExceptions = false;
    float m_lastTime = 0;
};
