/*
 * Lists the objects under a screen point, topmost first. RaycastAll goes over the active canvases
 * and starts a HitSearch for a root without raycasters, or lets each enabled raycaster run its
 * own. A search walks down from the root canvas but keeps only the hits that its one wanted canvas
 * answers for. Since the walk does not depend on that canvas, paint indices from separate searches
 * under one root can be compared in the final sort.
 */
#include "engine/ui/pointer/Raycaster.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Widget.h"

// Walks a root canvas in paint order, and keeps the hits that one canvas in it answers for.
class HitSearch {
public:
    HitSearch(Canvas& wanted, Vector2 screenPoint, std::vector<RaycastHit>& hits) : m_wanted(wanted), m_hits(hits) {
        Canvas& root = *wanted.Root();
        m_worldPoint = root.ScreenToWorld(screenPoint);
        Visit(*root.GetTransform(), {&root, &root});
    }

private:
    struct Scope {
        Canvas* answering;
        Canvas* painting;
    };

    // The scope is passed by value, so what Enter changes holds for this object and its subtree
    // but not for its siblings.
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
        // One enabled widget that does not admit the point, or has no point on its plane, drops
        // the object and its whole subtree.
        if (!admits) {
            return;
        }
        // Objects of other canvases have still been counted in the paint index, which keeps the
        // numbering equal between searches.
        if (takes && scope.answering == &m_wanted) {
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
        // Whether the raycaster is enabled is not asked here, so a disabled one still keeps the
        // canvas's hits from the canvas above.
        if (canvas->GetComponent<Raycaster>()) {
            scope.answering = canvas;
        }
        if (canvas->OverridesSorting()) {
            scope.painting = canvas;
        }
        return canvas->IsEnabled() && canvas->TakesHits();
    }

    Canvas& m_wanted;
    std::vector<RaycastHit>& m_hits;
    Vector2 m_worldPoint{0};
    int m_paintIndex = 0;
};

DESCRIBE(Raycaster) {}

void Raycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        const HitSearch search(*canvas, event.position, hits);
    }
}

std::vector<RaycastHit> Raycaster::RaycastAll(const PointerEvent& event) {
    std::vector<RaycastHit> hits;
    for (const Ref<Canvas>& canvas : Canvas::AllActive()) {
        if (!canvas) {
            continue;
        }
        const std::vector<Ref<Raycaster>> raycasters = canvas->GetComponents<Raycaster>();
        if (raycasters.empty() && canvas->IsRoot()) {
            const HitSearch search(*canvas, event.position, hits);
        }
        for (const Ref<Raycaster>& raycaster : raycasters) {
            if (raycaster && raycaster->IsEnabled()) {
                raycaster->Raycast(event, hits);
            }
        }
    }
    // Rank decides first. Within one rank, index 9 comes before index 4, because it is painted
    // later.
    std::ranges::stable_sort(hits, std::greater(),
                             [](const RaycastHit& hit) { return std::pair(hit.rank, hit.paintIndex); });
    return hits;
}
