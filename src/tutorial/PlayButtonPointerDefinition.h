/*
 * Keeps the authored settings of one pointer and hands them out through the getters of
 * ITutorialPointerDefinition. TutorialManager::PointAtPlayButton first injects the target
 * controller into the elements and then gives the definition to the pointer manager.
 */
#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/DataAsset.h"
#include "tutorial/TutorialPointerManager.h"
#include "ui/localization/LocalizationKey.h"

// A tutorial pointer at the map's play button, for an event's popup to send the player off to play.
class PlayButtonPointerDefinition : public DataAsset, public ITutorialPointerDefinition {
    DESCRIBED(PlayButtonPointerDefinition, DataAsset)

public:
    float MoveDuration() const override { return m_moveDuration; }
    float WaitBeforeSequence() const override { return m_waitBeforeSequence; }
    float WaitBetweenSequences() const override { return m_waitBetweenSequences; }
    // The authored offset is flat, so z is 0: {0.1, 0.2} comes out as {0.1, 0.2, 0}.
    Vector3 ViewportOffset() const override { return {m_viewportOffset.x, m_viewportOffset.y, 0}; }
    float Rotation() const override { return m_rotationAngle; }
    bool Flip() const override { return m_flip; }
    // A mutable reference, because the elements are injected in place; a copy would leave the ones
    // held here without their controller.
    std::vector<TutorialTargetElement>& GetTargetElements() override { return m_elements; }
    PointerStyleType PointerType() const override { return m_pointerStyleType; }
    std::string LocalizationKey() const override { return m_localizationKey.Value; }
    AuthoredArgument Argument() const override { return m_localizationArgument; }

private:
    PointerStyleType m_pointerStyleType = PointerStyleType::Hand;
    std::vector<TutorialTargetElement> m_elements;
    float m_moveDuration = 0.5f;
    float m_waitBeforeSequence = 0;
    float m_waitBetweenSequences = 0.5f;
    Vector2 m_viewportOffset{0, 0};
    float m_rotationAngle = 0;
    bool m_flip = false;
    ::LocalizationKey m_localizationKey;
    AuthoredArgument m_localizationArgument;
};
