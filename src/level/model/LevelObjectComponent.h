#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/model/LevelObject.h"

// The life of a level object's part. Its LevelObject makes each call on all its parts, from the last to the first.
class ILevelObjectComponent {
public:
    virtual ~ILevelObjectComponent() = default;

    // The object has its id and its records. Siblings may not be initialised yet.
    virtual void Initialize() = 0;
    // All objects of the checkpoint are initialised.
    virtual void Setup() = 0;
    // Its checkpoint is the one being played.
    virtual void StartLevelObject() = 0;
    virtual void Tick() = 0;
    // Only while its checkpoint is ready.
    virtual void FixedTick() = 0;
    virtual void LateTick() = 0;
    // When the component is destroyed.
    virtual void Dispose() = 0;
};

// The base of everything that gives a level object a behaviour. It finds its siblings through fields of type
// InjectSibling and InjectSiblings, or by asking GetLevelObject().
class LevelObjectComponent : public Behaviour, public ILevelObjectComponent {
    DESCRIBED(LevelObjectComponent, Behaviour)

public:
    Ref<LevelObject> GetLevelObject() const;
    bool IsInitialized() const { return m_initialized; }
    bool IsStarted() const { return m_started; }

    void Initialize() override {}
    // An override of either of these two calls it first.
    void Setup() override { m_initialized = true; }
    void StartLevelObject() override { m_started = true; }
    void Dispose() override {}

protected:
    ~LevelObjectComponent() override;
    void OnDestroy() override;
    // While idle, its object does not call its Tick. For a part whose tick does nothing until an event gives it work,
    // so that the frame does not reach for it meanwhile.
    void SetTickIdle(bool idle);

    InjectSibling<LevelObject> m_levelObjectOwner;

private:
    // Private so that no override calls them: reaching one takes the component off its object's list for that hook.
    void Tick() override;
    void FixedTick() override;
    void LateTick() override;

    friend class LevelObject;

    bool m_initialized = false;
    bool m_started = false;
    // The object whose hook lists hold it.
    Ref<LevelObject> m_listedBy;
};
