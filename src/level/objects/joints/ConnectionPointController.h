#pragma once

#include "engine/scene/Behaviour.h"
#include "level/model/data/ComponentRecords.h"

#include <string>
#include <vector>

class HingeJoint;
class RendererComponent;
class SpriteRenderer;

// The three screws of a block. One alone is a hinge; the two at the ends together only show that the block is fixed.
class ConnectionPointController : public Behaviour {
    DESCRIBED(ConnectionPointController, Behaviour)

public:
    enum class HingeOrder { Middle, Left, Right };

    struct HingeData {
        DESCRIBED(HingeData)

        void Enable(bool showScrew, bool enableHinge) const;

        Ref<SpriteRenderer> view;
        Ref<HingeJoint> joint;
    };

    // In HingeOrder.
    const std::vector<HingeData>& HingeDatas() const { return hingeDatas; }
    void UpdateRepresentation(ConnectionPointPreset preset);
    // Places the screws by the width of the block's sprite.
    void SetupHinges();
    void SetSortingLayer(int sortingLayerId);
    void SetSceneObjectLayer(const std::string& layer);

private:
    void OnAwake() override { SetupHinges(); }

    std::vector<HingeData> hingeDatas;
    Ref<RendererComponent> rendererComponent;
    // A fraction of the block's width.
    float offsetFromSide = 0.1f;
    float scale = 1;
};
