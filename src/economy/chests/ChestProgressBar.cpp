/*
 * Holds the arithmetic and effects that chest bars share: the fill and token count for an amount,
 * the flight of the tokens, and the sparks. SpawnXPParticles puts the sparks' particle systems in
 * m_liveParticles, and OnFrame prunes that list at intervals.
 */
#include "economy/chests/ChestProgressBar.h"

#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "ui/widgets/Meter.h"

DESCRIBE(ChestProgressBar) {
    FIELDS(m_rewardObjectFloaterTemplate, m_xpIconSpawnedPerXpAmount, m_flyingXpSpawnInterval, m_amountText,
           m_progressBarFillCurve, m_flyingXPContainer, m_flyingXPTarget, m_flyingXPEndParticle, m_xpIncreaseParticle,
           m_particleRoot, m_particleCheckFrequency);
    INJECTS(m_coreProgress, m_rewardManager, m_sceneObjectFactory);
}

float ChestProgressBar::GetFill(int amount, int limit) const {
    // This also catches 0 of 0, which would divide by zero below. An amount of 30 with a limit of
    // 120 evaluates the curve at 0.25, and a curve that overshoots is cut to 1.
    if (amount >= limit) return 1;
    return std::min(m_progressBarFillCurve.Evaluate(static_cast<float>(amount) / static_cast<float>(limit)), 1.0f);
}

void ChestProgressBar::ShowAmount(int amount, int limit) {
    m_amountText->SetText(Format("{0}/{1}", amount, limit));
}

int ChestProgressBar::TokensFor(int amount) const {
    // The division rounds up, so that a remainder gets its own token: 25 at 10 per token gives 34
    // / 10 = 3. A configured 0 counts as 1, and a negative amount gives no tokens.
    const int perToken = std::max(m_xpIconSpawnedPerXpAmount, 1);
    return std::max(amount + perToken - 1, 0) / perToken;
}

void ChestProgressBar::SpawnXPFlyer(const RewardObjectFloater& original, Vector3 start, Delegate<> onArrival,
                                    bool useRealtime) {
    RewardObjectFloater::Spawn(original.GetSceneObject(), m_flyingXPContainer, start, *m_sceneObjectFactory)
        ->Init(m_flyingXPTarget->Position(), std::move(onArrival), useRealtime, /*destroyOnTarget=*/true);
}

void ChestProgressBar::SpawnXPParticles(const Meter& meter, const Transform& icon, ClipPlayer& glow) {
    const Ref<RectTransform> area = RectTransform::Of(&meter);
    const Rect rect = area->LocalRect();
    // The end of the fill, in the meter's own space and then in the world's: from -100 and 200
    // wide, a fill of 0.25 gives -50.
    const Vector3 edge =
        area->TransformPoint({rect.XMin() + meter.GetCurrentFill() * area->Width(), rect.Center().y, 0});
    const auto spawn = [this](const Ref<SceneObject>& original, Vector3 position) {
        const Ref<SceneObject> particle = Instantiate(original, m_particleRoot);
        particle->GetTransform()->SetPosition(position);
        if (const Ref<ParticleSystem> system = particle->GetComponent<ParticleSystem>()) {
            m_liveParticles.push_back(system);
        }
    };
    spawn(m_flyingXPEndParticle, icon.Position() + Vector3(0, 0, -1));
    spawn(m_xpIncreaseParticle, edge);
    glow.Play();
}

void ChestProgressBar::OnFrame() {
    m_particleCheckTimer += Time::Delta();
    if (m_particleCheckTimer <= m_particleCheckFrequency) return;
    for (auto particle = m_liveParticles.rbegin(); particle != m_liveParticles.rend();) {
        const Ref<ParticleSystem>& system = *particle;
        if (system && system->IsAlive()) {
            ++particle;
            continue;
        }
        // `system` refers into the vector, so the object is destroyed before the erase. An entry
        // whose system is already gone is just dropped.
        if (system) Destroy(system->GetSceneObject());
        // Erasing B from A, B, C returns the place of C, and the reverse iterator made from it
        // stands at A, the next to check.
        particle = std::make_reverse_iterator(m_liveParticles.erase(std::next(particle).base()));
    }
    m_particleCheckTimer = 0;
}
