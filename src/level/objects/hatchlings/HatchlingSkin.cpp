/*
 * Applies a hatchling type to either kind of skin: the compound one takes sprites from the
 * database, the skeleton one a named entry for its rig.
 */
#include "level/objects/hatchlings/HatchlingSkin.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/animation/CharacterAnimationControllers.h"
#include "level/objects/animation/EyeBlinker.h"

DESCRIBE(HatchlingSkin) {}

DESCRIBE(HatchlingCompoundSkin) {
    FIELDS(m_renderer);
    INJECTS(m_gameDatabase);
}

DESCRIBE(HatchlingSkeletonSkin) {
    FIELDS(m_skeletonController);
}

void HatchlingCompoundSkin::SetSkin(int hatchlingType) {
    using Part = GameDatabase::HatchlingPart;
    // Body, open eyes and closed eyes are fetched in three separate calls, tied together only by
    // the type.
    m_renderer->SetSprite(m_gameDatabase->GetRandomHatchlingSprite(Part::Body, hatchlingType));
    // The blinker is used without a check, so a compound skin must have one among its children,
    // active or not.
    const auto blinker = GetComponentInChildren<EyeBlinker>(Inactive::Include);
    blinker->openedEyes = m_gameDatabase->GetRandomHatchlingSprite(Part::OpenEyes, hatchlingType);
    blinker->closedEyes = m_gameDatabase->GetRandomHatchlingSprite(Part::ClosedEyes, hatchlingType);
}

void HatchlingSkeletonSkin::SetSkin(int hatchlingType) {
    // The type is used directly as the key into Skins, so the entries there must follow the same
    // numbering as the database's sprites.
    m_skeletonController->SetSkin(HatchlingsAnimationSkeletonController::Skins.at(hatchlingType));
}
