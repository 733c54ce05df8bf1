/*
 * Keeps one goal's widget in step with its count. Setup comes first: it stores the row and the
 * particle root, then subscribes to the counts and the landings. Both streams lead to UpdateGoals,
 * which redraws the icon, the number and the checkmark.
 */
#include "level/hud/goals/UILevelGoal.h"

#include "core/util/rules/CoreEnums.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/LevelGoalInfoConfig.h"
#include "level/hud/InfoPopup.h"
#include "level/hud/goals/UILevelGoals.h"
#include "level/model/LevelGoalsIconConfig.h"
#include "level/presentation/effects/FXManager.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

DESCRIBE(UILevelGoal) {
    FIELDS(icon, label, checkmark, m_divider, completeParticles);
    OPTIONAL_FIELDS(m_duplicationEffect, m_hatchlingMark);
    INJECTS(m_config, m_gameManager, m_fxManager, m_levelGoalInfoConfig);
    METHODS(OnClick);
}

void UILevelGoal::Setup(::GoalType goalType, Ref<UILevelGoals> row, const Observable<int>& counts,
                        const Observable<>& landings, Ref<Transform> particleRoot) {
    m_goalType = goalType;
    m_uiLevelGoals = std::move(row);
    m_particleRoot = std::move(particleRoot);
    UpdateIcon();
    // Changes within one frame give a single update at its end. If the count goes 3, 2, 0 in a
    // frame, only the 0 gets through, and it is also the last value taken.
    counts.Debounce(EndOfFrame())
        .TakeThrough([](int count) { return count == 0; })
        .Subscribe(this, &UILevelGoal::UpdateGoals);
    // A landing has no number of its own, so it redraws with the latest count. These updates go on
    // after the subscription above has ended at zero.
    landings.WithLatestFrom(counts).Subscribe(this, [this](Unit, int count) { UpdateGoals(count); });
}

void UILevelGoal::ShowDivider(bool shown) {
    m_divider->SetActive(shown);
}

// Once the pigs are gone, hatchlings that share their goal show as themselves.
bool UILevelGoal::HatchlingsAlone() const {
    const Ref<Checkpoint> checkpoint = m_gameManager->CurrentCheckpoint();
    return checkpoint && checkpoint->HatchlingsAloneFor(m_goalType);
}

void UILevelGoal::UpdateIcon() {
    icon->SetSprite(m_config->GetIcon(m_goalType, HatchlingsAlone()));
    if (!m_hatchlingMark) return;
    const Ref<Checkpoint> checkpoint = m_gameManager->CurrentCheckpoint();
    const bool mixed = checkpoint && checkpoint->HatchlingsAmongFor(m_goalType);
    // The mark is used only while the goal covers both pigs and hatchlings; otherwise it is
    // hidden.
    if (mixed) m_hatchlingMark->SetSprite(m_config->GetIcon(m_goalType, true));
    if (m_hatchlingMark->GetSceneObject()->IsActive() != mixed) m_hatchlingMark->GetSceneObject()->SetActive(mixed);
}

void UILevelGoal::UpdateGoals(int count) {
    UpdateIcon();
    // With a count of 0 and a visualization count of 2 the label still reads 2. The checkmark
    // waits for an update that finds the sum at 0.
    const int shown = count + m_uiLevelGoals->GetActivateVisualizationCount(m_goalType);
    label->SetText(ToText(shown));
    if (shown == 0) {
        const Ref<SceneObject> effect =
            m_fxManager->SpawnFX(completeParticles, GetTransform()->Position(), 0, m_particleRoot, "UI");
        if (effect) effect->GetTransform()->SetLocalScale(Vector3(1));
    }
    label->SetEnabled(shown != 0);
    checkmark->SetEnabled(shown == 0);
}

void UILevelGoal::OnClick() {
    const auto* info = m_levelGoalInfoConfig->GetPopupInfo(m_goalType);
    // A goal without configured info ignores the tap.
    if (!info) return;
    // The tip pictures what the goal's widget shows.
    const Ref<Sprite> image = HatchlingsAlone() ? m_config->GetIcon(m_goalType, true) : info->Image;
    // Falls back to the info's own picture when there is no hatchling icon.
    ShowInfoPopup(m_gameManager, image ? image : info->Image, info->DescriptionKey);
}

// The effect destroys itself when it has played.
void UILevelGoal::SpawnDuplicationEffect() {
    // The effect is an optional field, and the root is known only after Setup.
    if (m_duplicationEffect && m_particleRoot)
        Instantiate(m_duplicationEffect->GetSceneObject(), GetTransform()->Position(), 0, m_particleRoot);
}
