#pragma once

#include "core/events/assets/GameEventListener.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/inject/Inject.h"

class ILevelBotManager;
class RichText;
namespace CommonCore {
class CoreManagerBase;
}

// Shows which level is playing, from where, and in which build, from a level's start to its end.
class DebugLevelInfo : public SceneBehaviour {
    DESCRIBED(DebugLevelInfo, SceneBehaviour)

public:
    void OnLevelStart();
    void OnLevelEnd();

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<RichText> m_text;
    GameEventListener m_levelStartListener;
    GameEventListener m_levelEndListener;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<ILevelBotManager> m_levelBotManager;
};
