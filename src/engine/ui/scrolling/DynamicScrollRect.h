#pragma once

#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class RectTransform;
class SceneObject;
class ScrollView;

// Makes a scroll view's rows only as they come into view and hands them back once they leave it, so that a list of any
// length costs a few rows. Its owner supplies the rows: asked for the one above the top row or below the bottom one, it
// places it with AddMessage and answers whether it did. Rows may differ in height.
//
// Rows are placed by their top edges, measured from the content's top with y growing upward, so rows below it have
// negative y. The content is anchored at the viewport's top with its pivot in its centre.
class DynamicScrollRect : public Behaviour {
    DESCRIBED(DynamicScrollRect, Behaviour)

public:
    enum class Position { Top = 0, Bottom = 1 };
    friend ENUM_NAMES(Position, Top, Bottom);

    struct RowContainer {
        // The owner's object for the row, compared by identity.
        const void* Reference = nullptr;
        Ref<RectTransform> Contents;
    };
    struct Area {
        float Top = 0;
        float Bottom = 0;
        const RowContainer* First = nullptr;
        const RowContainer* Last = nullptr;
    };

    // Takes a row back; without one the row is destroyed.
    std::function<void(SceneObject*)> DisposeCallback;
    // Adds the row next to the one with that reference, or the first row without one.
    std::function<bool(const void* reference, Position position)> RequestMessageCallback;
    // Rows asked for per side and pass.
    static inline int RequestedRowCount = 1;

    Ref<ScrollView> ScrollRect() const { return m_scrollRect; }
    const std::vector<RowContainer>& Rows() const { return m_rows; }

    void AddMessage(RectTransform* row, const void* reference, Position position, bool firstRowToBottom);
    void Reset();
    bool IsMessageVisible(const void* reference) const;
    bool IsRowVisible(const RowContainer& row) const;
    Ref<SceneObject> GetVisibleMessage(const void* reference) const;
    bool ViewIsFull() const;
    void ScrollToBottom();
    void ScrollToTop();
    void StopMovement();
    // Shows rows nearer the top by that much.
    void MoveUp(float distance);
    const RowContainer* TopElement() const { return m_rows.empty() ? nullptr : &m_rows.front(); }
    void MoveContentsBy(float dx, float dy);
    bool RecycleContent(Position position);
    // The view's top and bottom in the rows' coordinates.
    std::pair<float, float> VisibleArea() const;
    Area UsedArea() const;
    // Asks for the rows that the view lacks and hands back those far out of it.
    void OnScroll();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DisposeRow(const RowContainer& row);
    void SetContentSizeToViewSize();
    void ShiftContent(float dy);

    Ref<RectTransform> m_content;
    Ref<ScrollView> m_scrollRect;
    std::vector<RowContainer> m_rows;
    Lifetime m_listening;
};
