#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CoreLevel;
class CoreLevelManager;
class CoreProgressBase;
class ILevelContentManager;
class ILevelMetaDataConfig;

namespace CommonCore {
class CoreManagerBase;
}

// Asks on the win popup whether the player liked the level, and reports the answer.
class LevelRatingPanel : public Behaviour {
    DESCRIBED(LevelRatingPanel, Behaviour)

public:
    void SetOffered(bool offered);
    // Below 0 is a dislike.
    void SendLevelRating(int rate);

private:
    std::string WonLevelName() const;
    void SetLevelRatingText(int rate);

    Ref<SceneObject> m_ratingLevelButtons;
    Ref<SceneObject> m_ratingTxt;
    Ref<SceneObject> m_positiveFeedack;
    Ref<SceneObject> m_negativeFeedback;

    InjectOptional<CoreLevel> m_coreLevel;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<ILevelContentManager> m_contentManager;
    Inject<ILevelMetaDataConfig> m_levelMetaData;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
};
