#include "engine/ui/pointer/Raycaster.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/reflect/Describe.h"
#include "engine/ui/Widget.h"

// Walks a root canvas in paint order, and keeps the hits of every canvas in it that answers for some. The walk is the
// same whichever canvas is wanted.
class HitSearch {
public:
    HitSearch(Canvas& root, Vector2 screenPoint, std::vector<RaycastHit>& hits) : m_hits(hits) {
        m_worldPoint = root.ScreenToWorld(screenPoint);
        Visit(*root.GetTransform(), {&root, &root});
    }

private:
    struct Scope {
        Canvas* answering;
        Canvas* painting;
    };

    void Visit(Transform& transform, Scope scope) {
        if (!transform.GetSceneObject()->IsActive() || !Enter(transform, scope)) {
            return;
        }
        ++m_paintIndex;

        bool admits = true;
        bool takes = false;
        Widget::ForEachOn(transform, [&](const Widget& widget) {
            if (widget.IsEnabled()) {
                const std::optional<Vector2> point = widget.GetRect()->WorldToPlane(m_worldPoint);
                admits = admits && point && widget.AdmitsHit(*point);
                takes = takes || (point && widget.TakesHit(*point));
            }
        });
        if (!admits) {
            return;
        }
        if (takes) {
            m_hits.push_back({transform.GetSceneObject(), scope.answering, scope.painting->GetRank(), m_paintIndex});
        }
        for (Transform* child : transform.ChildList()) {
            Visit(*child, scope);
        }
    }

    static bool Enter(const Transform& transform, Scope& scope) {
        const Ref<Canvas> canvas = transform.GetComponent<Canvas>();
        if (!canvas) {
            return true;
        }
        if (canvas->GetComponent<Raycaster>()) {
            scope.answering = canvas;
        }
        if (canvas->OverridesSorting()) {
            scope.painting = canvas;
        }
        return canvas->IsEnabled() && canvas->TakesHits();
    }

    std::vector<RaycastHit>& m_hits;
    Vector2 m_worldPoint{0};
    int m_paintIndex = 0;
};

namespace {

struct TreeHits {
    const Canvas* root;
    Vector2 screenPoint;
    std::vector<RaycastHit> hits;
};

// A popup's tree holds several canvases with raycasters, and each would walk the whole tree again. While a search of
// all canvases runs, the hits of each tree that it walked are kept here for the others.
std::vector<TreeHits>* s_treesWalked = nullptr;

void AddHits(Canvas& wanted, Vector2 screenPoint, std::vector<RaycastHit>& hits) {
    Canvas& root = *wanted.Root();
    std::vector<TreeHits> walkedNow;
    std::vector<TreeHits>& walked = s_treesWalked ? *s_treesWalked : walkedNow;
    auto tree = std::ranges::find_if(
        walked, [&](const TreeHits& tree) { return tree.root == &root && tree.screenPoint == screenPoint; });
    if (tree == walked.end()) {
        tree = walked.insert(walked.end(), {&root, screenPoint, {}});
        const HitSearch search(root, screenPoint, tree->hits);
    }
    std::ranges::copy_if(tree->hits, std::back_inserter(hits),
                         [&](const RaycastHit& hit) { return hit.canvas == &wanted; });
}

class TreesWalked {
public:
    TreesWalked() : m_outer(std::exchange(s_treesWalked, &m_trees)) {}
    TreesWalked(const TreesWalked&) = delete;
    TreesWalked& operator=(const TreesWalked&) = delete;
    ~TreesWalked() { s_treesWalked = m_outer; }

private:
    std::vector<TreeHits> m_trees;
    std::vector<TreeHits>* m_outer;
};

} // namespace

DESCRIBE(Raycaster) {}

void Raycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        AddHits(*canvas, event.position, hits);
    }
}

std::vector<RaycastHit> Raycaster::RaycastAll(const PointerEvent& event) {
    const TreesWalked walked;
    std::vector<RaycastHit> hits;
    for (const Ref<Canvas>& canvas : Canvas::AllActive()) {
        if (!canvas) {
            continue;
        }
        const std::vector<Ref<Raycaster>> raycasters = canvas->GetComponents<Raycaster>();
        if (raycasters.empty() && canvas->IsRoot()) {
            AddHits(*canvas, event.position, hits);
        }
        for (const Ref<Raycaster>& raycaster : raycasters) {
            if (raycaster && raycaster->IsEnabled()) {
                raycaster->Raycast(event, hits);
            }
        }
    }
    std::ranges::stable_sort(hits, std::greater(),
                             [](const RaycastHit& hit) { return std::pair(hit.rank, hit.paintIndex); });
    return hits;
}
