#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class GameManager;
class RectTransform;
class SceneObject;
class Transform;
class TutorialTargetController;

// What a tutorial step points at, by kind. Blocks resolve only as a group.
enum class TutorialTargetElementType { UIElement, TutorialReference, CurrentBird, Aimline, NextBird, Block };
ENUM_NAMES(TutorialTargetElementType, UIElement, TutorialReference, CurrentBird, Aimline, NextBird, Block)

// The authored target of one step: an object of the HUD by name, a reference by key, a bird or an aim line
// ("Preview" for the previewed one). It resolves on first use and keeps what it found while that exists.
struct TutorialTargetElement {
    DESCRIBED(TutorialTargetElement)

    TutorialTargetElement() = default;
    TutorialTargetElement(std::string name, TutorialTargetElementType type) : Name(std::move(name)), Type(type) {}

    void Inject(const Ref<TutorialTargetController>& controller) { m_controller = controller; }
    Ref<Transform> GetTargetElement() const;
    void GetAndCacheTargetElement();
    Ref<SceneObject> GetSceneObject();
    // As fractions of the screen from its lower left corner; (-1, -1, 0) when there is nothing.
    Vector3 GetViewportPosition();
    void SetTargetElementOverride(Ref<Transform> target) { m_cachedElement = std::move(target); }
    void ClearCache() { m_cachedElement = nullptr; }

    std::string Name;
    TutorialTargetElementType Type = TutorialTargetElementType::UIElement;
    Ref<TutorialTargetController> m_controller;
    Ref<Transform> m_cachedElement;
};

// Several level objects at once, for a highlight: "Hinged" blocks are those of the current checkpoint that hang on a
// hinge. Nothing else selects any. It resolves once, and keeps the list.
struct TutorialTargetGroup {
    DESCRIBED(TutorialTargetGroup)

    TutorialTargetGroup() = default;
    TutorialTargetGroup(std::string name, TutorialTargetElementType type) : Name(std::move(name)), Type(type) {}

    void Inject(const Ref<GameManager>& gameManager) { m_gameManager = gameManager; }
    void GetAndCacheGroup();
    // Empty when none was found.
    const std::optional<std::vector<Ref<SceneObject>>>& GetGroup();
    std::optional<std::vector<Ref<SceneObject>>> GetTargetGroup() const { return GetTargetGroup(Type, Name); }
    // Afresh. Throws std::out_of_range for a kind other than blocks.
    std::optional<std::vector<Ref<SceneObject>>> GetTargetGroup(TutorialTargetElementType type,
                                                                const std::string& name) const;
    // Measured as the controller measures a single target.
    static Vector2 GetScreenSpacePosition(const RectTransform& element);
    static Vector3 GetRectCenter(const RectTransform& element);
    static Vector3 GetViewportPositionForCanvasObject(const RectTransform& element);

    std::string Name;
    TutorialTargetElementType Type = TutorialTargetElementType::Block;
    Ref<GameManager> m_gameManager;
    std::optional<std::vector<Ref<SceneObject>>> m_cachedElements;
};
