/*
 * Picks the mesh item for a smoke tile's position through a lazily built index, and one of that
 * item's templates at random.
 */
#include "level/objects/smoke/SmokeCloudView.h"

#include "core/util/collections/EnumExt.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/presentation/postprocess/MeshBuilder.h"

DESCRIBE(SmokeCloudView::SmokeCloudMeshItem) {
    FIELDS(m_tilePosition, m_rotation, m_templateToRandomize);
}

DESCRIBE(SmokeCloudView) {
    FIELDS(m_smokeCloudMeshes);
}

Ref<SceneObject> SmokeCloudView::SmokeCloudMeshItem::GetTemplate() const {
    return EnumExt::TakeRandom(m_templateToRandomize);
}

const SmokeCloudView::SmokeCloudMeshItem& SmokeCloudView::GetMeshItem(MeshType type) const {
    if (m_smokeCloudMeshCache.empty()) {
        for (size_t index = 0; index < m_smokeCloudMeshes.size(); ++index) {
            // try_emplace keeps the first entry, so of two items with the same position the
            // earlier one in the list is used.
            m_smokeCloudMeshCache.try_emplace(m_smokeCloudMeshes[index].m_tilePosition, index);
        }
    }
    const auto found = m_smokeCloudMeshCache.find(type);
    // The list needs at least one item, since at() throws on an empty one even for the fallback.
    return m_smokeCloudMeshes.at(found == m_smokeCloudMeshCache.end() ? 0 : found->second);
}
