#include "level/objects/smoke/SmokeCloudView.h"

#include "core/util/collections/EnumExt.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/presentation/postprocess/MeshBuilder.h"

#include <algorithm>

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
    const auto found = std::ranges::find(m_smokeCloudMeshes, type, &SmokeCloudMeshItem::m_tilePosition);
    return found == m_smokeCloudMeshes.end() ? m_smokeCloudMeshes.at(0) : *found;
}
