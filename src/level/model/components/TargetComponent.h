/*
 * Labels an object with a target type and gives access to its position and damage component. Setup
 * has to run before EnableCollision, which works only on the layers that Setup has gathered.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "level/model/LevelObjectComponent.h"

class DamageComponent;

// The explicit numbers leave gaps between groups: BalloonBox is 11, for instance, and Lock is 41.
enum class TargetType {
    Pig,
    MagicianPig,
    HelmetPig,
    BuilderPig,
    JellyPig,
    BubbleGumPig,
    BigBlockPig,
    SummonerPig,
    Balloon = 10,
    BalloonBox,
    Firefly = 20,
    CagedHatchling = 30,
    CagedBalloon,
    CagedFirefly,
    Key = 40,
    Lock,
};
ENUM_NAMES(TargetType, Pig, MagicianPig, HelmetPig, BuilderPig, JellyPig, BubbleGumPig, BigBlockPig, SummonerPig,
           Balloon, BalloonBox, Firefly, CagedHatchling, CagedBalloon, CagedFirefly, Key, Lock)

// Marks what a frog may go for.
class TargetComponent : public LevelObjectComponent {
    DESCRIBED(TargetComponent, LevelObjectComponent)

public:
    ::TargetType TargetType() const { return m_targetType; }
    Vector2 Position() const { return GetLevelObject()->Position(); }
    // Empty until Setup has looked it up.
    Ref<::DamageComponent> DamageComponent() const { return m_damageComponent; }

    void Setup() override;
    // Switched off, it can be carried through other bodies.
    void EnableCollision(bool enable);

private:
    struct LayerData {
        // The layer found at Setup, which is put back when collision is switched on again.
        std::string startLayer;
        Ref<SceneObject> sceneObject;
    };

    ::TargetType m_targetType = ::TargetType::Pig;
    std::vector<LayerData> m_layerData;
    Ref<::DamageComponent> m_damageComponent;
};
