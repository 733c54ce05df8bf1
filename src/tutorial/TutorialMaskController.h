#pragma once

#include "tutorial/TutorialTargetElement.h"

#include "engine/base/Rect.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <string>
#include <vector>

class Camera;
class Canvas;
class LevelUI;
class Renderer;
class RectTransform;
class SceneObject;
class Transform;
class TutorialOverlayElement;

// One highlight as a step or a popup asks for it.
class ITutorialHighlightDefinition {
public:
    virtual ~ITutorialHighlightDefinition() = default;
    virtual TutorialTargetElement& GetTargetElement() = 0;
    // A cut-out's enlargement over its element, per axis: 0.2 is a fifth larger.
    virtual Vector2 GetOffset() const = 0;
    // In screen pixels, for a reference that is no element of the interface.
    virtual Vector2 GetSize() const = 0;
    virtual bool IsAnimating() const = 0;
};

class ITutorialHighlightGroupDefinition {
public:
    virtual ~ITutorialHighlightGroupDefinition() = default;
    virtual TutorialTargetGroup& GetTargetGroup() = 0;
    virtual Vector2 GetOffset() const = 0;
    virtual Vector2 GetSize() const = 0;
};

// Dims the screen but for what the tutorials highlight. Elements of the interface and references get a cut-out on the
// mask canvas, through which the dimming lets them show; birds, aim lines and blocks are lifted above the dimming
// instead, and put back when they are let go. Highlights are kept by their target's name.
class TutorialMaskController : public Behaviour {
    DESCRIBED(TutorialMaskController, Behaviour)

public:
    struct HighlightedItem {
        TutorialTargetElement Target;
        bool HasTarget = false;
        int PreviousSortingLayer = 0;
        int PreviousOrderInSortingLayer = 0;
        Vector2 Offset{0, 0};
        Ref<RectTransform> TargetRectTransform;
        int MaskItemId = -1;
        std::string PreviousLayer;
        Vector2 Size{0, 0};
        Ref<::Transform> Transform;
        bool Animate = false;
        // How far above its own order a lifted highlight is drawn.
        int Raise = 0;
    };
    struct MaskItem {
        int Id = 0;
        Ref<::SceneObject> SceneObject;
        Ref<RectTransform> RectTransform;
    };

    void SetData(ITutorialHighlightDefinition& definition);
    void Remove(ITutorialHighlightDefinition& definition);
    void SetGroupData(ITutorialHighlightGroupDefinition& definition);
    void RemoveGroup(ITutorialHighlightGroupDefinition& definition);
    // At each player turn a highlighted bird follows the bird now in the sling.
    void CheckHighlightsOnGameStateChange();

    void SetDataInternal(const TutorialTargetElement& element, Vector2 offset, Vector2 size, bool animate,
                         bool add = true);
    void RemoveInternal(TutorialTargetElement element, bool fade = true);
    void Remove(int id);

    void RegisterOverlayElement(const Ref<TutorialOverlayElement>& overlay) { m_overlayElement = overlay; }
    const Ref<::Canvas>& Canvas() const { return canvas; }
    Vector2 GetScreenPositionForWorldSpaceObject(const ::Transform& target) const;
    // Where the cut-outs are, in screen pixels.
    std::vector<Rect> CutoutScreenRects() const;
    bool IsHighlighted(const std::string& name) const { return m_highlightElements.contains(name); }
    int CutoutCount() const { return static_cast<int>(m_activeHighlightElements.size()); }
    bool HasHighlights() const { return !m_highlightElements.empty(); }
    // Under a popup, nothing of the tutorial shows through it.
    void SetCovered(bool covered);
    bool IsCovered() const { return m_covered; }

private:
    void OnAwake() override { UpdateCanvas(); }
    void OnStart() override;
    void UpdateCanvas();
    MaskItem SetData(HighlightedItem& item);
    MaskItem SetDataWorldSpace(HighlightedItem& item);
    MaskItem MakeCutout(bool animate, Rect screenRect);
    void Lift(HighlightedItem& item, Renderer& renderer, int raise);
    static Ref<Renderer> LiftedRenderer(HighlightedItem& item);
    void SetLifted(HighlightedItem& item, bool lifted);

    Ref<SceneObject> maskElementTemplate;
    Ref<::Canvas> canvas;
    Ref<Camera> maskCamera;
    Ref<::Transform> rootTransform;
    Inject<Camera> m_camera;
    // In a level, the dimming and the cut-outs go with the camera of its interface.
    InjectOptional<LevelUI> m_ui;
    Ref<TutorialOverlayElement> m_overlayElement;
    std::map<int, MaskItem> m_activeHighlightElements;
    std::map<std::string, HighlightedItem> m_highlightElements;
    int m_idCounter = 0;
    bool m_covered = false;
};
