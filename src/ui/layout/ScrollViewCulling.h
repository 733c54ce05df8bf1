#pragma once

#include "core/util/runtime/SceneBehaviour.h"

class CullTarget;
class ScrollView;

// Sits on or inside a scroll view, and has the CullTargets beneath it check themselves in each frame that it scrolled.
class ScrollViewCulling : public SceneBehaviour {
    DESCRIBED(ScrollViewCulling, SceneBehaviour)

public:
    void Register(Ref<CullTarget> target) { m_cullTargets.push_back(std::move(target)); }
    void Unregister(const Ref<CullTarget>& target) { std::erase(m_cullTargets, target); }
    void CheckCulling();
    // For after the list has been rebuilt.
    void Refresh();
    Ref<ScrollView> GetScrollView() const;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    std::vector<Ref<CullTarget>> m_cullTargets;
    bool m_shouldUpdate = false;
};
