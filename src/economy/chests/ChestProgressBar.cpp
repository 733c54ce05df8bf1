#include "economy/chests/ChestProgressBar.h"

#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "ui/widgets/Meter.h"

DESCRIBE(ChestProgressBar) {
    FIELDS(m_fillMeter, m_rewardObjectFloaterTemplate, m_xpIconSpawnedPerXpAmount, m_flyingXpSpawnInterval,
           m_amountText, m_progressBarFillCurve, m_flyingXPContainer, m_flyingXPTarget, m_flyingXPEndParticle,
           m_xpIncreaseParticle, m_particleRoot, m_iconGlowAnim);
    INJECTS(m_coreProgress, m_rewardManager, m_sceneObjectFactory);
}

float ChestProgressBar::GetFill(int amount, int limit) const {
    if (amount >= limit) return 1;
    return std::min(m_progressBarFillCurve.Evaluate(static_cast<float>(amount) / static_cast<float>(limit)), 1.0f);
}

void ChestProgressBar::ShowAmount(int amount, int limit) {
    m_amountText->SetText(Format("{0}/{1}", amount, limit));
}

int ChestProgressBar::TokensFor(int amount) const {
    const int perToken = std::max(m_xpIconSpawnedPerXpAmount, 1);
    return std::max(amount + perToken - 1, 0) / perToken;
}

void ChestProgressBar::SpawnXPFlyer(const RewardObjectFloater& original, Vector3 start, Delegate<> onArrival,
                                    bool useRealtime) {
    RewardObjectFloater::Spawn(original.GetSceneObject(), m_flyingXPContainer, start, *m_sceneObjectFactory)
        ->Init(m_flyingXPTarget->Position(), std::move(onArrival), useRealtime, /*destroyOnTarget=*/true);
}

void ChestProgressBar::SpawnXPParticles(float alongMeter) {
    const Ref<RectTransform> meter = RectTransform::Of(m_fillMeter);
    const Rect area = meter->LocalRect();
    const Vector3 edge = meter->TransformPoint({area.XMin() + alongMeter * meter->Width(), area.Center().y, 0});
    Instantiate(m_flyingXPEndParticle, m_particleRoot)->GetTransform()->SetPosition(m_flyingXPTarget->Position());
    Instantiate(m_xpIncreaseParticle, m_particleRoot)->GetTransform()->SetPosition(edge);
    m_iconGlowAnim->Play();
}
