#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/AudioComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/objects/destruction/IDestroyable.h"

#include <string>

class AnimationSkeletonController;

// A key, which is set free by destroying its object. The animations named here are those of its flying picture.
class KeyComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(KeyComponent, LevelObjectComponent)

public:
    void SetVariant(LockVariant variant);
    const std::string& FlyAnimation() const { return m_flyAnimation; }
    const std::string& UnlockAnimation() const { return m_unlockAnimation; }
    // May be empty.
    const std::string& BreakOutAnimation() const { return m_breakOutAnimation; }

    void Initialize() override;
    void OnDestroyed() override;
    void OnKilled() override;

private:
    void PlayDestroyAudio();

    Ref<AnimationSkeletonController> m_animations;
    std::string m_idleAnimation;
    std::string m_flyAnimation;
    std::string m_unlockAnimation;
    std::string m_breakOutAnimation;
    InjectSibling<AudioComponent> m_audioComponent;
    bool m_hasPlayedDestroyedAudio = false;
};
