/*
 * Keeps an object's hitpoints, its protection and the factors that scale what it deals and takes.
 * Contacts arrive through the ICollidable overrides, other damage through GiveDamage, and both end
 * in GiveDamageInternal, which a subclass may replace. One that does so calls AnnounceDamage and
 * then ReactToDamage, and overrides Hitpoints and IsDead to fit its own store. The injected
 * siblings supply factors, overrides and listeners.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageFilterComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/materials/IMaterialPropertiesChanged.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <memory>
#include <vector>

class FXManager;
class GameDatabase;
class GameManager;
class LevelObject;
struct InstigatorDamageAddend;

// A level object's hitpoints. Of two objects that collide, the faster one turns the impulse into damage for both; all
// other damage comes in through GiveDamage. Contacts do no harm before the checkpoint's first bird has hit.
class DamageComponent : public LevelObjectComponent,
                        public ICollidable,
                        public IMaterialPropertiesChanged,
                        public DataProvider<DamageComponentData> {
    DESCRIBED(DamageComponent, LevelObjectComponent)

public:
    virtual float Hitpoints() const { return m_hitpoints; }
    // Once initialized, this includes the sibling override and multipliers, not just the
    // template's number.
    float MaxHitpoints() const { return maxHitpoints; }
    virtual bool IsDead() const { return m_hitpoints <= 0; }
    // Asks the DestroyComponent, not the hitpoints, so it can differ from IsDead.
    bool IsDestroyed() const;
    bool Indestructible() const { return indestructible; }
    // Lasts until the next ResetHitpoints if a sibling overrides the value.
    void SetIndestructible(bool newValue) { indestructible = newValue; }
    const std::vector<Ref<IDamageReceiver>>& DamageReceivers() const { return m_damageReceivers; }
    const std::vector<Ref<IDamageInstigator>>& DamageInstigators() const { return m_damageInstigators; }

    // The source may be null. With `skipDamageCheck` it also hurts what is indestructible or has its damage off.
    void GiveDamage(LevelObject* damageFromObject, float damage, Vector3 normal = Vector3(0),
                    bool skipDamageCheck = false);

    bool NoDamageFlag() const { return m_noDamageFlag; }
    // Concerns only the damage that this object receives; it can still hurt others.
    void EnableDamage(bool enable) { m_noDamageFlag = !enable; }
    // Changes to the opposite after the delay.
    void EnableDamage(bool enable, float delay);
    // Here `enable` is the state set when the delay ends, the opposite of what the timed
    // EnableDamage was given.
    Routine ResetDamageRoutine(bool enable, float delay);
    // Its contacts do nothing for that long.
    void SetDoNotGiveDamage(float duration);
    // Asks birds to leave the object alone.
    bool SkipDamage() const { return m_skipDamage; }
    // GiveDamage does not look at this flag, so it protects from nothing by itself.
    void SetSkipDamage(bool skip) { m_skipDamage = skip; }
    // Takes effect when a contact is resolved from this object's side; a plain GiveDamage does not
    // set it off.
    void SetDestroyOnNextHit() { m_destroyOnNextHit = true; }

    // These three replace the earlier factor instead of multiplying onto it, so a change of stage
    // can simply set new ones.
    void SetAdditionalSelfDamageMultiplierGround(float factor) { m_additionalSelfDamageMultiplierGround = factor; }
    void SetAdditionalSelfDamageMultiplierOthers(float factor) { m_additionalSelfDamageMultiplierOthers = factor; }
    void SetAdditionalWhenInstigatorMultiplier(float factor) { m_additionalWhenInstigatorMultiplier = factor; }
    // The total is read anew at each hit, so later changes to the shared object count at once.
    // Null takes the addend away.
    void SetInstigatorDamageAddends(std::shared_ptr<InstigatorDamageAddend> addends);
    bool HasInstigatorDamageAddends() const { return m_instigatorDamageAddends != nullptr; }

    void Initialize() override { ResetHitpoints(); }
    // Besides working out the maximum again, this refills the hitpoints, so earlier damage is
    // forgotten.
    void OnMaterialPropertiesChanged() override { ResetHitpoints(); }
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnTriggerCollision(SceneObject* collisionObject) override;

protected:
    // GiveDamage calls this after its checks, so the damage is above 0 and the object not yet
    // destroyed.
    virtual void GiveDamageInternal(float damage);
    // The two halves of the reaction to damage.
    void AnnounceDamage();
    // May destroy the object, so an override calls it last.
    void ReactToDamage(float damage);

private:
    void ApplyData(const DamageComponentData& data) override { indestructible = data.indestructible; }
    // Only this flag goes into the data; the hitpoints do not.
    void FillData(DamageComponentData& data) override { data.indestructible = indestructible; }
    void ResetHitpoints();
    bool IsFastEnough(const SceneObject& other, size_t pointCount) const;
    bool IsInstigatorAgainst(const LevelObject* other) const;
    bool IsOwnChain(const SceneObject& other) const;
    void ResolveContact(float impulse, Vector2 normal, const SceneObject& other);
    void ExchangeDamage(float baseDamage, Vector2 normal, LevelObject& other, DamageComponent& otherDamage);
    float SelfFactor(bool ground) const;
    float Addend() const;

    Ref<SceneObject> m_receivedDamageParticles;
    float maxHitpoints = 1;
    bool indestructible = false;
    float damageMultiplierWhenInstigator = 1;
    float m_damageMultiplierToSelfWhenInstigator = 1;

    Inject<FXManager> m_fxManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<GameManager> m_gameManager;
    // Used without a null check, so the object must have one. The single siblings below are tested
    // before use and may be absent.
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<DamageFilterComponent> m_damageFilterComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<AnchorComponent> m_anchorComponent;
    InjectSibling<IHitpointOverride> m_hitpointOverride;
    InjectSibling<IIndestructibleOverride> m_indestructibleOverride;
    InjectSiblings<IDamageable> m_damageables;
    InjectSiblings<IDamageReceiver> m_damageReceivers;
    InjectSiblings<IDamageInstigator> m_damageInstigators;
    InjectSiblings<IHitpointMultiplier> m_hitpointMultipliers;

    // Set from code, not from the template, and multiplied onto the template's factors.
    float m_additionalSelfDamageMultiplierGround = 1;
    float m_additionalSelfDamageMultiplierOthers = 1;
    float m_additionalWhenInstigatorMultiplier = 1;
    bool m_noDamageFlag = false;
    bool m_skipDamage = false;
    // Stays 0 until Initialize, so IsDead() is true before that.
    float m_hitpoints = 0;
    bool m_destroyOnNextHit = false;
    // Stops OnCollision on this side only; a faster object that hits this one still hurts it.
    bool m_doNotGiveDamage = false;
    std::shared_ptr<InstigatorDamageAddend> m_instigatorDamageAddends;
};
