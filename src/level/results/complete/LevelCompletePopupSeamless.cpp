/*
 * Adds layouts with next-level buttons to the win popup and turns a press into one of two signals.
 * OnStart asks SeamlessPlayRules whether play may go on, picks a layout from that and the config,
 * and wires up all four. The regular layout shows while the sequence runs, and the chosen one
 * takes over at its end. Presses during the sequence only speed it up; later ones pass through the
 * base class's Leave and end in m_nextLevel or m_backToMeta.
 */
#include "level/results/complete/LevelCompletePopupSeamless.h"

#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/ISLTEventManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "level/model/CoreLevelManager.h"
#include "level/results/complete/SeamlessPlayRules.h"
#include "level/session/SLTProgress.h"
#include "ui/localization/labels/LocalizedRichText.h"

using ButtonVariants = LevelCompletePopupSeamless::ButtonVariants;

DESCRIBE(LevelCompletePopupSeamless::ButtonVariants) {
    OPTIONAL_FIELDS(m_normalLevel, m_hardLevel, m_extremeLevel, m_eocLevel);
    FIELDS(m_homeButtons, m_graphics, m_sunbarWidthOverride);
}

DESCRIBE(LevelCompletePopupSeamless) {
    FIELDS(m_regular, m_seamlessA, m_seamlessB, m_seamlessC, m_fullScreenButton, m_sunbar);
    INJECTS(m_container, m_sltEventManager);
}

// The play buttons are the visuals: normal, hard, extreme and end-game, those that there are.
std::vector<Ref<Button>> ButtonVariants::EnumerateVisuals() const {
    std::vector<Ref<Button>> buttons{m_normalLevel, m_hardLevel, m_extremeLevel, m_eocLevel};
    // A layout may lack some of the buttons, so the callers can use each one left without a null
    // check.
    std::erase(buttons, nullptr);
    return buttons;
}

std::vector<Ref<Button>> ButtonVariants::NextLevelButtons() const {
    return EnumerateVisuals();
}

void ButtonVariants::SetLevelNumber(int number) const {
    for (const Ref<Button>& button : NextLevelButtons()) {
        // Hidden buttons count too, since only one kind is shown at a time. Each button needs such
        // a text below it, as the result is used unchecked.
        button->GetComponentInChildren<LocalizedRichText>(Inactive::Include)->SetArgument("LevelNumber", number);
    }
}

// Switches only the graphics; which play button shows within them is up to
// UpdatePlayButtonVisuals.
void ButtonVariants::SetActive(bool active) const {
    for (const Ref<SceneObject>& graphic : m_graphics) {
        graphic->SetActive(active);
    }
}

void ButtonVariants::UpdatePlayButtonVisuals(LevelType levelType, LevelDifficultyTag tag) const {
    const Ref<Button>& saga = tag == LevelDifficultyTag::Hard      ? m_hardLevel
                              : tag == LevelDifficultyTag::Extreme ? m_extremeLevel
                                                                   : m_normalLevel;
    for (const Ref<Button>& button : EnumerateVisuals()) {
        // An end-game level takes its own button whatever the difficulty. If the wanted button is
        // missing, none matches and all of them are hidden.
        button->GetSceneObject()->SetActive(button == (levelType == LevelType::EndGameEvent ? m_eocLevel : saga));
    }
}

void LevelCompletePopupSeamless::OnStart() {
    Super::OnStart();
    m_rules = m_container->Create<SeamlessPlayRules>();
    // Refers to a member of this popup, so the subscriptions below can go on using it after
    // OnStart has returned.
    const ButtonVariants& active = GetActiveVariant(m_rules->CanContinueToNextLevel());
    // Insets both sides alike and keeps the heights: an override of 40 gives a left offset of 40
    // and a right one of -40.
    m_sunbar->SetOffsets({active.m_sunbarWidthOverride, m_sunbar->OffsetMin().y},
                         {-active.m_sunbarWidthOverride, m_sunbar->OffsetMax().y});

    for (const ButtonVariants* variant : EnumerateVariants()) {
        SetUp(*variant);
        // If the regular layout is also the active one, it simply stays on when the sequence ends.
        SequenceRunning().Subscribe(this, [this, variant, &active](bool running) {
            variant->SetActive(variant == (running ? &m_regular : &active));
        });
    }
    // A tap outside the buttons can hurry the sequence but never leaves the popup.
    m_fullScreenButton->OnClick().Add(this, [this] {
        if (SequenceRunning().Value()) {
            SpeedUp();
        }
    });
}

void LevelCompletePopupSeamless::OnDisappeared() {
    // The rules exist only once OnStart has run, and the popup may disappear before that.
    if (m_rules) {
        m_rules->MarkEventsAsSeen();
    }
    Super::OnDisappeared();
}

std::array<const ButtonVariants*, 4> LevelCompletePopupSeamless::EnumerateVariants() const {
    return {&m_regular, &m_seamlessA, &m_seamlessB, &m_seamlessC};
}

const ButtonVariants& LevelCompletePopupSeamless::GetActiveVariant(bool canContinue) const {
    using enum SeamlessPlayConfig::Variant;
    const SeamlessPlayConfig config = m_metaGameParameters->Data().seamlessPlay.value_or(SeamlessPlayConfig());
    // Without a config a default one is used. Either a disabled config or a stop by the rules
    // leads to the regular layout, whatever the variant.
    if (!config.enabled || !canContinue) {
        return m_regular;
    }
    // A variant other than B or C falls back to A.
    return config.variant == VariantB ? m_seamlessB : config.variant == VariantC ? m_seamlessC : m_seamlessA;
}

// Run once for each layout from OnStart; a second run would add the click handlers again.
void LevelCompletePopupSeamless::SetUp(const ButtonVariants& variant) {
    variant.SetLevelNumber(NextLevelNumber());
    variant.UpdatePlayButtonVisuals(m_coreLevelManager->LevelType(),
                                    m_coreLevelManager->GetLevelDifficultyTag(m_coreProgress->CurrentSagaLevel()));
    for (const Ref<Button>& button : variant.NextLevelButtons()) {
        button->OnClick().Add(this, [this] { OnButtonPress(Decision::ContinueToNextLevel); });
    }
    for (const Ref<Button>& button : variant.m_homeButtons) {
        button->OnClick().Add(this, [this] { OnButtonPress(Decision::BackToMeta); });
    }
}

// Each kind of level keeps its own count, so the number on the button comes from a different
// source for each.
int LevelCompletePopupSeamless::NextLevelNumber() const {
    switch (m_coreLevelManager->LevelType()) {
        case LevelType::EndGameEvent: return m_endGameEventManager->NextRound();
        case LevelType::SLT: return m_sltEventManager->Progress().LevelsCompleted();
        default: return m_coreProgress->CurrentSagaLevel();
    }
}

void LevelCompletePopupSeamless::OnButtonPress(Decision decision) {
    // The decision travels inside the delegate, so it is acted on only after a possible
    // interstitial, and only for the first press that leaves.
    SequenceRunning().Value() ? SpeedUp() : Leave({this, [this, decision] { ProcessDecision(decision); }});
}

void LevelCompletePopupSeamless::ProcessDecision(Decision decision) {
    // With the end-game event gone there is no next round to play, so even a wish to continue goes
    // back to the map.
    const bool isEventOver =
        m_coreLevelManager->LevelType() == LevelType::EndGameEvent && !m_endGameEventManager->GetCurrentEvent();
    (decision == Decision::ContinueToNextLevel && !isEventOver ? m_nextLevel : m_backToMeta).Emit();
}
