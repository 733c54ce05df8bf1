/*
 * Switches a block's screws and hinge joints to match a connection preset, and lays them out
 * across the width of its sprite. Both methods that walk by index pair hingeDatas with a fixed
 * order of middle, left, right, so the list must be filled in that order. SetupHinges runs on
 * awake and sets positions and anchors, while UpdateRepresentation sets which screws show and
 * which joint works.
 */
#include "level/objects/joints/ConnectionPointController.h"

#include "engine/physics/Joint.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/components/RendererComponent.h"

#include <algorithm>

DESCRIBE(ConnectionPointController::HingeData) {
    FIELDS(view, joint);
}

DESCRIBE(ConnectionPointController) {
    FIELDS(hingeDatas, rendererComponent, offsetFromSide, scale);
}

void ConnectionPointController::HingeData::Enable(bool showScrew, bool enableHinge) const {
    view->GetSceneObject()->SetActive(showScrew);
    joint->SetEnabled(enableHinge);
}

void ConnectionPointController::UpdateRepresentation(ConnectionPointPreset preset) {
    constexpr std::array InHingeOrder{ConnectionPointPreset::Middle, ConnectionPointPreset::Left,
                                      ConnectionPointPreset::Right};
    // Entries past the third are left as they are, and a shorter list is not overrun.
    for (size_t index = 0; index < std::min(hingeDatas.size(), InHingeOrder.size()); ++index) {
        const bool isHinge = InHingeOrder[index] == preset;
        // With Both, the two end screws show but no joint is enabled, since no entry equals Both.
        // With Left, only entry 1 shows, and its joint is enabled.
        const bool isFixing =
            preset == ConnectionPointPreset::Both && InHingeOrder[index] != ConnectionPointPreset::Middle;
        hingeDatas[index].Enable(isHinge || isFixing, isHinge);
        hingeDatas[index].view->GetTransform()->SetLocalScale(Vector3(scale));
    }
}

void ConnectionPointController::SetupHinges() {
    // For a sprite 2 wide and an offset of 0.1, side is 2 * 0.4 = 0.8, so the screws sit at 0,
    // -0.8 and 0.8.
    const float side = rendererComponent->SpriteRenderer()->Size().x * (0.5f - offsetFromSide);
    const std::array inHingeOrder{0.f, -side, side};
    for (size_t index = 0; index < std::min(hingeDatas.size(), inHingeOrder.size()); ++index) {
        hingeDatas[index].joint->SetAnchor({inHingeOrder[index], 0});
        hingeDatas[index].view->GetTransform()->SetLocalPosition({inHingeOrder[index], 0, 0});
    }
}

void ConnectionPointController::SetSortingLayer(int sortingLayerId) {
    for (const HingeData& hinge : hingeDatas) {
        hinge.view->SetSortingLayerId(sortingLayerId);
    }
}

void ConnectionPointController::SetSceneObjectLayer(const std::string& layer) {
    for (const HingeData& hinge : hingeDatas) {
        hinge.view->GetSceneObject()->SetLayer(layer);
    }
}
