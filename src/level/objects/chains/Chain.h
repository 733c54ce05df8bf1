#pragma once

#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/model/LevelObject.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/locks/Lock.h"

#include <functional>
#include <vector>

class AnchorComponent;
class ChainManager;
class CoreGameParameters;
class CoreLevel;
class FXManager;
class GameManager;
class SceneObjectFactory;

// A row of hinged links from anchor to anchor. A rope breaks when it loses a link; a metal chain only when it loses one
// of its first two anchors, or when its lock is opened.
class Chain : public Behaviour, public ILevelDataLoaded, public DataProvider<ChainData> {
    DESCRIBED(Chain, Behaviour)

public:
    // Whether it is of metal.
    bool Indestructible() const { return indestructible; }
    void SetIndestructible(bool value) { indestructible = value; }
    // A slot is empty when its anchor is gone or has been let go.
    const std::vector<Ref<AnchorComponent>>& Anchors() const { return anchors; }
    const std::vector<Ref<LevelObject>>& Links() const { return m_links; }
    bool IsAttachedTo(const AnchorComponent* anchor) const;
    bool HasLock() const;
    bool Destroyed() const { return m_destroyed; }

    // To build one during play: add the anchors, call Setup, and set the ready flag, which lets it break.
    void AddElementsToConnect(Ref<AnchorComponent> anchor) { anchors.push_back(std::move(anchor)); }
    void Setup();
    void SetReadyFlag(bool ready) { m_isReady = ready; }
    void Reset();
    void UpdateMass();

    void RemoveElement(const AnchorComponent* anchor);
    // Also destroys the link that holds it. The chain breaks in its next frame.
    void DisconnectAnchor(const AnchorComponent* anchor);

    void OnLevelDataLoaded(CoreLevel& level) override;

private:
    void OnAwake() override;
    void OnEnable() override { IgnoreAnchors(); }
    void OnFrame() override;
    void OnDestroy() override;
    void ApplyData(const ChainData& data) override;
    void FillData(ChainData& data) override;

    void DestroyChain();
    void Build();
    void CreateLinks();
    void CreateLinksBetween(const AnchorComponent& from, const AnchorComponent& to);
    void SetupLinkRenderer(const LevelObject& link, int order) const;
    void IgnoreAnchors();

    void CheckChain();
    void CheckAudioSound();
    void DestroySequence();
    void DestroyChainRoot();

    bool CreateLock();
    void InitializeLock();
    // Calls back once no locked chain holds the anchor any more.
    void WhenUnlocked(const Ref<AnchorComponent>& anchor, std::function<void()> release);
    Routine CollectKey(Ref<LevelObject> key);

    bool indestructible = false;
    // Used in turn.
    std::vector<Ref<SceneObject>> linkTemplates;
    float linkWidth = 1;
    float spaceBetweenLinks = 0.05f;
    Ref<SceneObject> m_lockTransformEffect;

    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<GameManager> m_gameManager;
    Inject<ChainManager> m_chainManager;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<FXManager> m_fxManager;
    InjectSibling<LevelObject> m_levelObjectOwner;
    InjectSibling<Lock> m_lock;

    std::vector<Ref<AnchorComponent>> anchors;
    std::vector<int> m_anchorsIds;
    std::vector<Ref<LevelObject>> m_links;
    bool m_isReady = false;
    bool m_isMoving = false;
    bool m_destroyed = false;
    ReplaySubject<Unit> m_onChainDestroyed{1};
};
