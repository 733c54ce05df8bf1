#pragma once

#include "engine/base/Color.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/physics/PhysicsInterfaces.h"

#include <optional>

class BlockTemplateVisual;
class Material;
class Sprite;
class SpriteRenderer;
class ChainManager;

// A cloud that blocks rest on and birds fly through. No impact moves or hurts it: it is cleared, all at once. While it
// holds a locked chain it is a solid block.
class CloudBlockComponent : public LevelObjectComponent,
                            public IImmovableOverride,
                            public IIndestructibleOverride,
                            public IDestroyable {
    DESCRIBED(CloudBlockComponent, LevelObjectComponent)

public:
    // Destroys the object if it is a cloud that holds no locked chain, and says whether it was.
    static bool TryClear(const LevelObject& levelObject, const ChainManager& chainManager);

    void SetAsLockedChainAnchor();
    void UnsetLockedChainAnchor();

    bool IsImmovable() const override { return true; }
    bool IsHinged() const override { return false; }
    bool GetIndestructible() const override { return true; }

    void Initialize() override;
    void OnDestroyed() override;
    void OnKilled() override;

private:
    struct OriginalState {
        Ref<Material> originalMaterial;
        Ref<Sprite> originalSprite;
        Color originalColor;
    };

    void Show(const OriginalState& look);

    Ref<BlockTemplateVisual> viewData;
    Ref<SceneObject> m_destroyView;
    Ref<SpriteRenderer> m_spriteRenderer;
    Ref<SpriteRenderer> m_outlineRenderer;
    float m_destructionDelay = 1;
    InjectSibling<RendererComponent> m_rendererComponent;
    std::optional<OriginalState> m_lockedChainState;
};
