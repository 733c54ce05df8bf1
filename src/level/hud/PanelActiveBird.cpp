/*
 * Slides the active bird's tab in and out and keeps its picture in step with the sling. Each frame
 * it chooses a target from the input and the game state, moves part of the way there, then copies
 * the sprite of the bird in the sling. No slide is ever started or stopped, so a change of target
 * halfway simply turns the tab round.
 */
#include "level/hud/PanelActiveBird.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "level/birds/Bird.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/model/database/GameDatabase.h"

DESCRIBE(PanelActiveBird) {
    FIELDS(rect, sprite, hiddenPos);
    INJECTS(m_inputImplementation, m_gameManager, m_gameDatabase, m_sling);
}

void PanelActiveBird::OnFrame() {
    constexpr float SlideRate = 12;
    const Vector2 target = IsReadyToShoot() ? Vector2(0) : hiddenPos;
    // Covers a share of the distance left, so the tab slows as it nears the target: at 60 frames a
    // second that is 12 / 60 = 0.2 of it per frame.
    rect->SetAnchoredPosition(Math::Lerp(rect->AnchoredPosition(), target, Time::Delta() * SlideRate));
    // With an empty sling the last bird's picture stays.
    if (const Ref<Bird> bird = m_sling->CurrentBird()) sprite->SetSprite(m_gameDatabase->GetBirdSprite(bird->color));
}

bool PanelActiveBird::IsReadyToShoot() const {
    return m_inputImplementation->ValidMove() && m_inputImplementation->IsTouchActive() &&
           m_gameManager->GameState() == GameState::PlayerTurn;
}
