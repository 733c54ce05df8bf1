#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Behaviour.h"

class ScrollView;
class SceneObject;

// Loads more when the scroll view on its object is pulled down past its top and let go: it snaps back to the top and
// shows its icon until the action's task ends.
class ScrollRectDragRefresh : public Behaviour {
    DESCRIBED(ScrollRectDragRefresh, Behaviour)

public:
    void Setup(std::function<Routine()> onRequestRefresh, SceneObject* refreshingIcon);
    void Active(bool active);
    bool IsActive() const { return m_active; }
    bool IsRefreshing() const { return m_refreshing; }
    // Whether the view is pulled further than the pull distance past the content's top.
    bool IsScrolledBeyondTop() const;
    void OnEndDrag();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateIcon();
    Routine Refresh();

    float m_pullDistance = 40;
    Ref<SceneObject> m_refreshingIcon;
    Ref<ScrollView> m_scrollRect;
    bool m_refreshing = false;
    bool m_active = false;
    std::function<Routine()> m_onRequestRefresh;
    Lifetime m_listening;
};
