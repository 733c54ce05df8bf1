/*
 * Keeps a list of pooled markers, of which the newest gives the centre of the area, and a set of
 * blocks that are lit. Hiding a marker waits until it has been shown for a minimum time, then
 * takes it off the list and lets it fade. The fade has its own copy of the data and ends by
 * returning the marker to the pool.
 */
#include "level/birds/abilities/CobbInfluenceVisuals.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/util/pools/SceneObjectPool.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/birds/abilities/CobbInfluenceBlockComponent.h"
#include "level/model/LevelObject.h"

DESCRIBE(CobbInfluenceVisuals) {
    FIELDS(m_influenceSphere, m_minimumInfluenceTtl, m_influenceFadeInTime, m_influenceFadeOutTime);
}

void CobbInfluenceVisuals::CreateTargetingVisuals(Vector2 position) {
    const auto marker = SceneObjectPool::New(m_influenceSphere->GetSceneObject())->GetComponent<SpriteRenderer>();
    marker->GetTransform()->SetPosition({position, 0});
    marker->SetAlpha(0);
    // The marker starts invisible and fades in toward the alpha of the template sphere.
    const auto fader = std::make_shared<InOutFade>(marker, m_influenceSphere->Alpha());
    fader->FadeIn(m_influenceFadeInTime);
    m_influenceVisuals.push_back({marker, Time::Now(), fader});
}

void CobbInfluenceVisuals::MoveTo(Vector2 position) {
    if (Centre() && Math::Approximately(*Centre(), position)) return;
    HideTargetingVisuals();
    CreateTargetingVisuals(position);
}

std::optional<Vector2> CobbInfluenceVisuals::Centre() const {
    // A marker that is waiting to be hidden still counts, until its fade-out begins.
    if (m_influenceVisuals.empty() || !m_influenceVisuals.back().Marker) return std::nullopt;
    return m_influenceVisuals.back().Marker->GetTransform()->Position2D();
}

void CobbInfluenceVisuals::HideTargetingVisuals() {
    // Runs backwards because a marker hidden at once is erased from the list, which shifts the
    // entries after it.
    for (std::size_t index = m_influenceVisuals.size(); index-- > 0;) {
        InfluenceVisualData& visual = m_influenceVisuals[index];
        // A hide is already waiting for this one.
        if (visual.ActiveTween.IsRunning()) continue;
        // With a minimum of 2 seconds, a marker shown for 0.5 is hidden after another 1.5.
        const float timeLeft = m_minimumInfluenceTtl - static_cast<float>(Time::Now() - visual.StartTime);
        if (timeLeft > 0) {
            // The call remembers the marker and not its index or entry, as the list can change
            // before it runs.
            visual.ActiveTween = Tween::DelayedCall(
                this, timeLeft, [this, marker = visual.Marker] { DisposeInfluenceVisualWithFadeOut(marker); });
        } else {
            DisposeInfluenceVisualWithFadeOut(visual.Marker);
        }
    }
}

void CobbInfluenceVisuals::DisposeInfluenceVisualWithFadeOut(Ref<SpriteRenderer> marker) {
    // The marker must still be in the list, since the result is used without a test.
    const auto visual = std::ranges::find_if(
        m_influenceVisuals, [&marker](const InfluenceVisualData& each) { return each.Marker == marker; });
    // Passed as a copy, so the entry can be erased at once. The routine is started on the marker
    // and not on this object, which may be destroyed before the fade ends.
    FadeOut(*visual, m_influenceFadeOutTime).Start(marker);
    m_influenceVisuals.erase(visual);
}

Routine CobbInfluenceVisuals::FadeOut(InfluenceVisualData visual, float seconds) {
    visual.Fader->FadeOut(seconds);
    co_await Seconds(seconds);
    visual.Dispose();
}

void CobbInfluenceVisuals::InfluenceVisualData::CancelTween() {
    if (ActiveTween.IsRunning()) {
        ActiveTween.Cancel();
    }
    ActiveTween = {};
}

void CobbInfluenceVisuals::InfluenceVisualData::Dispose() {
    CancelTween();
    if (Fader) {
        Fader->Dispose();
    }
    if (Marker) {
        SceneObjectPool::Dispose(Marker->GetSceneObject());
    }
}

void CobbInfluenceVisuals::Highlight(const std::vector<Ref<LevelObject>>& objects) {
    // The new blocks are shown before the old ones are hidden, so a block in both sets keeps its
    // effect without a restart.
    const OrderedSet<Ref<CobbInfluenceBlockComponent>> before = std::exchange(m_influenceEffects, {});
    for (const Ref<LevelObject>& object : objects) {
        if (const auto block = object->GetLevelComponent<CobbInfluenceBlockComponent>()) {
            m_influenceEffects.Add(block);
            block->Show();
        }
    }
    for (const Ref<CobbInfluenceBlockComponent>& block : before) {
        if (block && !m_influenceEffects.Contains(block)) block->Hide();
    }
}

void CobbInfluenceVisuals::OnDestroy() {
    // Ends because each call erases one entry. The minimum time is not waited for here.
    while (!m_influenceVisuals.empty()) {
        DisposeInfluenceVisualWithFadeOut(m_influenceVisuals.back().Marker);
    }
}
