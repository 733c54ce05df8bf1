/*
 * Builds runs of hinged links between neighbouring anchors, watches them while the chain is ready,
 * and takes the chain apart when it breaks. Loading turns the saved ids into anchors in
 * OnLevelDataLoaded, while Setup derives the ids from the anchors; both call Build.
 * DestroySequence is reached from CheckChain when a part is lost and from CollectKey when the lock
 * opens. It ends in DestroyChainRoot, which sets m_destroyed and completes m_onChainDestroyed, the
 * signal on which WhenUnlocked gives anchors back what the lock had changed.
 */
#include "level/objects/chains/Chain.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/geometry/MathUtils.h"
#include "core/util/rules/BlockKinds.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/Streams.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelRules.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/ChainLinkComponent.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/floating/FloatingComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

#include <algorithm>

namespace {

// Links on a floating anchor weigh this much less, so that they do not drag it down.
constexpr float FloatingMassFactor = 0.18f;
// Depth added to a link's view for each unit of the order given to SetupLinkRenderer.
constexpr float LinkDepthStep = -0.01f;
// Serves both as the fewest anchors that make a chain and as the number of leading anchors whose
// loss breaks it.
constexpr size_t WatchedAnchors = 2;
// Far more than any chain of a level that fits on the screen; a damaged level would otherwise ask for millions.
constexpr int MostLinksBetweenAnchors = 500;

// Null when the part has no physics component, so callers that read mass or velocity depend on
// there being one.
Ref<PhysicsBody> BodyOf(const Component& part) {
    const auto physics = part.GetComponent<PhysicsComponent>();
    return physics ? physics->Body() : nullptr;
}

} // namespace

DESCRIBE(Chain) {
    FIELDS(indestructible, linkTemplates, linkWidth, spaceBetweenLinks);
    OPTIONAL_FIELDS(m_lockTransformEffect);
    STATE(m_destroyed);
    INJECTS(m_sceneObjectFactory, m_gameManager, m_chainManager, m_gameParameters, m_fxManager, m_levelObjectOwner,
            m_lock);
}

// Only the ids are kept here; OnLevelDataLoaded looks up the anchors themselves once the level can
// supply them.
void Chain::ApplyData(const ChainData& data) {
    m_anchorsIds = data.connectedObjects;
    if (m_lock) {
        m_lock->SetKeysId(data.keys);
        m_lock->SetHasLock(data.hasLock);
        m_lock->SetVariant(data.variant);
        m_lock->SetTutorialReferenceId(data.lockTutorialReferenceId);
    }
}

void Chain::FillData(ChainData& data) {
    data.connectedObjects = m_anchorsIds;
    // Cleared first so that a chain without a lock leaves no old keys in the record; the other
    // lock fields are then left as they were.
    data.keys.clear();
    if (m_lock) {
        data.keys = m_lock->KeysId();
        data.hasLock = m_lock->HasLock();
        data.variant = m_lock->LockVariant();
        data.lockTutorialReferenceId = m_lock->TutorialReferenceId();
    }
}

void Chain::OnAwake() {
    // Every chain hears of every destroyed key; CollectKey drops out at once if this chain has no
    // lock.
    EventManager::AsObservable<Event_OnKeyDestroyed>().Subscribe(
        this, [this](const Event_OnKeyDestroyed& destroyed) { CollectKey(destroyed.Key).Start(this); });
}

void Chain::OnDestroy() {
    if (m_chainManager) {
        // Until here even a broken chain stays listed, which is why the manager's lock query also
        // looks at Destroyed.
        m_chainManager->Unregister(this);
    }
}

bool Chain::IsAttachedTo(const AnchorComponent* anchor) const {
    // Without the null check, a null anchor would match any slot that RemoveElement has emptied.
    return anchor &&
           std::ranges::any_of(anchors, [anchor](const Ref<AnchorComponent>& slot) { return slot.Get() == anchor; });
}

bool Chain::HasLock() const {
    return m_lock && m_lock->HasLock();
}

void Chain::OnLevelDataLoaded(CoreLevel& level) {
    anchors.clear();
    for (const int id : m_anchorsIds) {
        anchors.push_back(level.GetLevelInstance<AnchorComponent>(id));
    }
    // Build must follow the lookup of the anchors, and the lock must follow Build, since it is
    // placed on one of the links.
    Build();
    if (HasLock()) {
        m_lock->OnLevelDataLoaded(level);
        m_gameManager->Initialized().WhereTrue().Subscribe(this, [this] { InitializeLock(); });
    }
    // Set last, so that OnFrame does not judge a chain that is still being put together.
    m_isReady = true;
}

void Chain::Setup() {
    m_anchorsIds.clear();
    for (const Ref<AnchorComponent>& anchor : anchors) {
        // Empty slots and anchors without a level object get no id, so the list of ids can be
        // shorter than that of the anchors.
        if (anchor && anchor->GetLevelObject()) {
            m_anchorsIds.push_back(anchor->GetLevelObject()->Data().instanceId);
        }
    }
    if (m_lock) {
        m_lock->SetData();
    }
    RefreshData();
    Build();
    // This only places the lock. Making the anchors indestructible is left to InitializeLock,
    // which the loading path runs.
    CreateLock();
}

// Forgets the links without destroying their objects; the next Build does that through
// DestroyChain.
void Chain::Reset() {
    anchors.clear();
    m_links.clear();
}

void Chain::DestroyChain() {
    // Takes every child of the chain's transform, not just those in m_links, so anything else
    // parented there goes too.
    for (const Ref<Transform>& oldLink : GetTransform()->Children()) {
        DestroyNow(oldLink->GetSceneObject());
    }
}

void Chain::Build() {
    // The old links go first because the new ones are spawned under the same transform and would
    // be destroyed with them. UpdateMass needs the finished list of links.
    DestroyChain();
    CreateLinks();
    UpdateMass();
    m_chainManager->Register(this);
}

void Chain::CreateLinks() {
    // Cleared even if nothing gets built: references to destroyed links would make CheckChain
    // break a rope.
    m_links.clear();
    if (anchors.size() < WatchedAnchors || !anchors[0] || !anchors[1]) {
        return;
    }
    for (size_t slot = 1; slot < anchors.size(); ++slot) {
        // An empty slot further on drops both runs that touch it. With anchors A, B, empty, C only
        // the run from A to B is built.
        if (anchors[slot - 1] && anchors[slot]) {
            CreateLinksBetween(*anchors[slot - 1], *anchors[slot]);
        }
    }
}

void Chain::CreateLinksBetween(const AnchorComponent& from, const AnchorComponent& to) {
    const Vector3 span = to.Position() - from.Position();
    // A link is placed by its centre, so the first one sits half a width in from the anchor.
    const Vector3 start = from.Position() + Math::Normalized(span) * (linkWidth / 2);
    // Rounded up so that the links cover the whole span. For a length of 10, a width of 1 and a
    // gap of 0.05, 10 / 1.05 is about 9.52, which gives 10 links with centres at 0.5, 1.5 and so
    // on up to 9.5. Anchors at the same point give 0 links.
    const float links = std::ceil(Math::Length(span) / (linkWidth + spaceBetweenLinks));
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // throws as well. This has to come before the cast, as converting NaN or a value out of range
    // to int is undefined.
    if (!(links <= static_cast<float>(MostLinksBetweenAnchors))) {
        throw std::runtime_error(Format("A chain would need {0} links between two anchors", links));
    }
    const int count = static_cast<int>(links);
    Ref<PhysicsBody> previous = BodyOf(from);
    for (int index = 0; index < count; ++index) {
        const auto link =
            GameUtils::Spawn(*m_sceneObjectFactory, linkTemplates.at(index % linkTemplates.size()), GetTransform())
                ->GetComponent<LevelObject>();
        Transform* transform = link->GetTransform();
        // Puts the newest link first among the children, so their order is the reverse of that in
        // m_links.
        transform->SetAsFirstSibling();
        transform->SetRotation(Math::AngleOf(Vector2(span)));
        transform->SetPosition(start + span * (static_cast<float>(index) / static_cast<float>(count)));
        // With one template the order falls along the run: of 10 links the first gets 10, a shift
        // of -0.1, and the last gets 1, a shift of -0.01. With several templates it alternates
        // between 0 and 1.
        SetupLinkRenderer(*link, linkTemplates.size() == 1 ? count - index : index % 2);
        // Hinges this link to the body before it and remembers its own body for the next one. The
        // first link is hinged to the starting anchor.
        link->GetComponent<HingeJoint>()->SetConnectedBody(std::exchange(previous, BodyOf(*link)));
        const bool isLast = index == count - 1;
        // The last link needs a second hinge at its far side, because the template's own hinge
        // already holds the body before it.
        if (isLast) {
            const auto hinge = link->GetSceneObject()->AddComponent<HingeJoint>();
            hinge->SetAnchor({linkWidth / 2 + spaceBetweenLinks, 0});
            hinge->SetConnectedBody(BodyOf(to));
        }
        // The last link shows m_start and the first shows m_end; a lone link shows both.
        link->GetComponent<ChainLinkComponent>()->SetupEndings(isLast, index == 0);
        m_links.push_back(link);
    }
}

void Chain::SetupLinkRenderer(const LevelObject& link, int order) const {
    Transform* view = link.GetComponent<RendererComponent>()->GetRenderer()->GetTransform();
    // Added to the position that the view already has, so the template's own offset is kept.
    view->SetLocalPosition(view->LocalPosition() + Vector3(0, 0, static_cast<float>(order) * LinkDepthStep));
}

// Spreads the summed mass of the anchors evenly over the links. Anchors of 10 and 10 with 10 links
// give a share of 2: a link of mass 1 is raised to 2, one of mass 3 stays at 3, and on a floating
// chain each gets 0.36.
void Chain::UpdateMass() {
    float load = 0;
    bool isAfloat = false;
    for (const Ref<AnchorComponent>& anchor : anchors) {
        if (const Ref<PhysicsBody> body = anchor ? BodyOf(*anchor) : nullptr) {
            const auto floating = anchor->GetComponent<FloatingComponent>();
            load += body->Mass();
            // One floating or weightless anchor is enough to make the whole chain count as afloat.
            isAfloat |= (floating && floating->IsFloating()) || body->GravityScale() <= 0;
        }
    }
    for (const Ref<LevelObject>& link : m_links) {
        if (link) {
            // Divides by the full list, lost links included, so the share of the others does not
            // grow when a link goes.
            const float share = load / static_cast<float>(m_links.size());
            const auto physics = link->GetComponent<PhysicsComponent>();
            physics->SetMass(isAfloat ? FloatingMassFactor * share : std::max(physics->Mass(), share));
        }
    }
    IgnoreAnchors();
}

void Chain::IgnoreAnchors() {
    for (const Ref<AnchorComponent>& anchor : anchors) {
        const Ref<CollisionComponent> collision = anchor ? anchor->GetComponent<CollisionComponent>() : nullptr;
        for (const Ref<LevelObject>& link : m_links) {
            if (collision && link) {
                link->GetComponent<ChainLinkComponent>()->SetIgnoreCollision(*collision, true);
            }
        }
    }
}

void Chain::RemoveElement(const AnchorComponent* anchor) {
    // The slot is emptied rather than erased: the other anchors keep their places, and CheckChain
    // can see the loss if it is one of the first two.
    if (const auto slot = std::ranges::find(anchors, anchor, &Ref<AnchorComponent>::Get); slot != anchors.end()) {
        *slot = nullptr;
    }
}

void Chain::DisconnectAnchor(const AnchorComponent* anchor) {
    const auto holder = std::ranges::find_if(m_links, [anchor](const Ref<LevelObject>& link) {
        return link && link->GetComponent<ChainLinkComponent>()->IsConnected(anchor);
    });
    if (holder != m_links.end()) {
        (*holder)->GetComponent<DestroyComponent>()->DestroyObject();
    }
    // Happens even when no link was found to hold the anchor.
    RemoveElement(anchor);
}

void Chain::OnFrame() {
    if (m_isReady) {
        CheckChain();
        CheckAudioSound();
    }
}

void Chain::CheckChain() {
    const auto isGone = [](const RefBase& part) { return !part.IsAlive(); };
    // The minimum keeps the span within the vector when a chain has fewer than two anchors.
    const std::span watched(anchors.data(), std::min(anchors.size(), WatchedAnchors));
    if (!m_destroyed &&
        (std::ranges::any_of(watched, isGone) || (!indestructible && std::ranges::any_of(m_links, isGone)))) {
        DestroySequence();
    }
}

// Sets the remaining links loose. Hinges between links stay, so the pieces still hang together as
// they fall. CollectKey can call this on a chain that has already broken; the guard in
// DestroyChainRoot then keeps the sound, the event and the completion from repeating.
void Chain::DestroySequence() {
    const Ref<Checkpoint> checkpoint = m_gameManager->CurrentCheckpoint();
    for (const Ref<LevelObject>& link : m_links) {
        if (!link) {
            continue;
        }
        if (checkpoint) {
            // Moves the link out from under the chain, so a later DestroyChain, which goes by
            // children, no longer reaches it.
            link->GetTransform()->SetParent(checkpoint->GetTransform());
        }
        link->GetSceneObject()->SetLayer("NoCollision");
        link->GetComponent<ChainLinkComponent>()->ResetAnchoredJoints();
    }
    DestroyChainRoot();
}

void Chain::DestroyChainRoot() {
    // The flag has to be set before m_onChainDestroyed completes, because the filter in
    // WhenUnlocked asks the manager whether a locked chain that is not destroyed still holds the
    // anchor.
    if (!std::exchange(m_destroyed, true)) {
        AudioWrapper::Instance().PostEvent(indestructible ? "mat_chain_destroy" : "mat_rope_destroy", GetSceneObject());
        EventManager::Send(Event_LevelObjectKilled(m_levelObjectOwner));
        m_onChainDestroyed.CompleteWith({});
    }
}

void Chain::CheckAudioSound() {
    float sum = 0;
    int count = 0;
    for (const Ref<LevelObject>& link : m_links) {
        if (link) {
            // Squared speeds are averaged without taking a root, so the tuning values are compared
            // with squares: speeds of 1 and 3 give 5, not 2.
            sum += Math::LengthSquared(BodyOf(*link)->Velocity());
            ++count;
        }
    }
    // Avoids dividing by zero once no link is left, and leaves m_isMoving as it was.
    if (count == 0) {
        return;
    }
    const auto& tuning = m_gameParameters->Data();
    const float mean = sum / static_cast<float>(count);
    // Acts only on the change from rest to movement, so the sound is posted once per movement,
    // with the speed at its start. Ropes keep the flag too but post no sound.
    if (mean > tuning.ChainMovementThresholdMin && !m_isMoving) {
        if (indestructible) {
            IAudioWrapper& audio = AudioWrapper::Instance();
            audio.SetParameter("chain_speed",
                               Math::RemapTo01Parameter(mean, tuning.ChainVelocityMin, tuning.ChainVelocityMax),
                               GetSceneObject());
            audio.PostEvent("mat_chain_move", GetSceneObject());
        }
        m_isMoving = true;
    } else if (mean < tuning.ChainMovementThresholdMin && m_isMoving) {
        // Right at the threshold it keeps what it was.
        m_isMoving = false;
    }
}

bool Chain::CreateLock() {
    if (!HasLock() || m_links.empty()) {
        return false;
    }
    // The middle link carries the lock: index 5 of 10, or index 0 of a single one.
    m_lock->CreateLock(*m_links[m_links.size() / 2], m_levelObjectOwner->CheckpointIndex());
    return true;
}

void Chain::InitializeLock() {
    if (!CreateLock()) {
        return;
    }
    for (const Ref<AnchorComponent>& anchor : anchors) {
        if (!anchor) {
            continue;
        }
        // An anchor that is already indestructible is left alone, so its release will not be
        // registered here and its material will not be touched.
        if (const auto material = anchor->GetComponent<MaterialComponent>();
            material && !material->GetIndestructible()) {
            // The anchor's own material is captured before the next line replaces it; in the other
            // order the release would restore Indestructible.
            WhenUnlocked(anchor, [material, own = material->BlockMaterial()] { material->SetMaterial(own); });
            material->SetMaterial(BlockMaterial::Indestructible);
        }
        if (const auto cloud = anchor->GetComponent<CloudBlockComponent>()) {
            WhenUnlocked(anchor, [cloud] { cloud->UnsetLockedChainAnchor(); });
            cloud->SetAsLockedChainAnchor();
        }
    }
}

void Chain::WhenUnlocked(const Ref<AnchorComponent>& anchor, std::function<void()> release) {
    std::vector<Observable<>> breaks;
    // Covers the chains registered at this moment; one that is attached later is not listened to.
    for (const Ref<Chain>& chain : m_chainManager->GetChainsAttachedToObject(anchor)) {
        breaks.push_back(chain->m_onChainDestroyed);
    }
    Streams::Merge(breaks)
        .Filter([this, anchor] { return anchor && !m_chainManager->IsAttachedToLockedChain(anchor->GetLevelObject()); })
        .Take(1)
        .Subscribe(this, [this, anchor, release = std::move(release)] {
            release();
            m_fxManager->SpawnOptimizedFX(m_lockTransformEffect, anchor->GetTransform()->Position());
        });
}

Routine Chain::CollectKey(Ref<LevelObject> key) {
    if (!HasLock()) {
        co_return;
    }
    // Collecting may take time, so the lock is asked only afterwards whether it is open. The chain
    // is then broken directly, as CheckChain would see no lost part.
    co_await m_lock->Collect(key);
    if (m_lock->IsUnlocked()) {
        DestroySequence();
    }
}
