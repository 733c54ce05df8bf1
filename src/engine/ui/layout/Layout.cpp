/*
 * Collects widgets through Enqueue and lays them out in rounds, in the layout phase of the frame
 * or when Flush is called earlier. A layout may queue more widgets, which wait for the next round,
 * until the queue is empty or the rounds run out.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Widget.h"

namespace {

// Sizes travel up from the content and down from stretching groups, a level in each round.
constexpr int MostRounds = 64;

struct Queue {
    std::vector<Ref<Widget>> waiting;
    bool isFlushing = false;
};

PerRun<Queue> s_queue;
PerRun<Layout::Counts> s_counts;

int DepthOf(const Ref<Widget>& widget) {
    int depth = 0;
    for (const Transform* above = widget->GetTransform(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

std::vector<Ref<Widget>> TakeDeepestFirst() {
    // Emptying the queue first keeps widgets that are queued during this round apart from those
    // being laid out.
    std::vector<Ref<Widget>> widgets = std::exchange(s_queue->waiting, {});
    std::erase(widgets, nullptr);
    // Children come before their parents, so a group measures sizes that are already up to date.
    // Widgets at the same depth keep their queue order.
    std::ranges::stable_sort(widgets, std::greater(), DepthOf);
    return widgets;
}

const FrameHook s_flush(FramePhase::Layout, Layout::Flush);

} // namespace

void Layout::Flush() {
    // A layout that calls Flush itself returns here at once, and the outer loop goes on.
    if (std::exchange(s_queue->isFlushing, true)) {
        return;
    }
    for (int round = 0; round < MostRounds && !s_queue->waiting.empty(); ++round) {
        for (const Ref<Widget>& widget : TakeDeepestFirst()) {
            if (!widget) {
                continue;
            }
            // An inactive widget leaves the queue too, without being laid out.
            widget->m_awaitsLayout = false;
            if (widget->IsActiveAndEnabled()) {
                ++s_counts->layouts;
                Guarded("layout", [&] { widget->UpdateLayout(); });
            }
        }
    }
    // What is left after the last round stays queued for the next Flush.
    if (!s_queue->waiting.empty() && s_queue->waiting.front()) {
        Log::Error("The layout of " + s_queue->waiting.front()->GetSceneObject()->Path() +
                   " does not settle: its size and its parent's depend on each other");
    }
    s_queue->isFlushing = false;
}

Layout::Counts& Layout::Work() {
    return *s_counts;
}

void Layout::Enqueue(Widget* widget) {
    s_queue->waiting.emplace_back(widget);
}
