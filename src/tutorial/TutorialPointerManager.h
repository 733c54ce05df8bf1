#pragma once

#include "tutorial/TutorialTargetElement.h"

#include "engine/async/Task.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"
#include "ui/localization/labels/ILocalizedElement.h"

#include <optional>
#include <string>
#include <vector>

class Canvas;
class ClipPlayer;
class Image;
class LocalizedRichText;
class RectTransform;

// What a tutorial pointer shows: where, in which style, with which words, and at what pace.
class ITutorialPointerDefinition {
public:
    enum class PointerStyleType { Arrow, Hand, Tooltip };
    friend ENUM_NAMES(PointerStyleType, Arrow, Hand, Tooltip)

        virtual ~ITutorialPointerDefinition() = default;
    // Seconds of one glide between two targets.
    virtual float MoveDuration() const = 0;
    virtual float WaitBeforeSequence() const = 0;
    virtual float WaitBetweenSequences() const = 0;
    // In fractions of the screen, added to every target.
    virtual Vector3 ViewportOffset() const = 0;
    // Degrees.
    virtual float Rotation() const = 0;
    virtual bool Flip() const = 0;
    virtual std::vector<TutorialTargetElement>& GetTargetElements() = 0;
    virtual PointerStyleType PointerType() const = 0;
    // Empty for no label.
    virtual std::string LocalizationKey() const = 0;
    virtual AuthoredArgument Argument() const = 0;
};

// Draws the tutorial pointer on its own canvas over everything: it stands at one target, or walks from each to the
// next, over and over. It keeps to real time, so a paused game does not stop it.
class TutorialPointerManager : public Behaviour {
    DESCRIBED(TutorialPointerManager, Behaviour)

public:
    using PointerStyleType = ITutorialPointerDefinition::PointerStyleType;

    struct PointerType {
        DESCRIBED(PointerType)

        Ref<Transform> Root();

        Ref<Image> Image;
        Ref<RectTransform> Rect;
        Ref<ClipPlayer> Animator;
        Ref<LocalizedRichText> Text;
        Ref<Transform> m_root;
        // Where the label stands as authored, beside the pointer, before it is moved to keep it on the screen.
        std::optional<Vector3> m_labelPosition;
    };

    void SetData(ITutorialPointerDefinition& definition);
    void Clear();
    bool HasPointerDefinition() const { return m_pointerDefinition != nullptr; }
    PointerType& GetPointer(PointerStyleType style);
    // In fractions of the screen; a tooltip keeps to the band inside its edges.
    void SetPointerPosition(Vector3 position, bool keepInScreenBounds);
    Vector3 GetPointerPosition();
    Ref<Canvas> PointerCanvas() const { return m_canvas; }
    // Covered, the pointer is not drawn, but goes on with its sequence and is seen again as it stands when uncovered.
    void SetCovered(bool covered);

private:
    Routine OneTargetSequence();
    Routine SeveralTargetsSequence();
    Routine FadeTargetTween(float from, float to);
    Routine MoveToTargetTween(Vector3 from, Vector3 to, float duration, bool keepInScreenBounds);
    Vector3 TargetPosition(TutorialTargetElement& element) const;
    static bool ShowLabel(PointerType& pointer, ITutorialPointerDefinition& definition);
    static void KeepLabelUpright(PointerType& pointer);
    void KeepLabelOnScreen(PointerType& pointer);
    static void SetLabelShown(PointerType& pointer, bool shown);
    bool KeepsInBounds() const;
    PointerType& Current() { return GetPointer(m_pointerDefinition->PointerType()); }

    Ref<Canvas> m_canvas;
    std::vector<PointerType> m_pointerTypeContainer;
    ITutorialPointerDefinition* m_pointerDefinition = nullptr;
    RoutineHandle m_updater;
    int m_currentElementIndex = 0;
    // Seconds at a target, and of a fade.
    float m_duration = 0.2f;
    float m_fadeDuration = 0.2f;
};
