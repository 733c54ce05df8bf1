#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/DataAsset.h"

#include <map>
#include <vector>

class SceneObject;

// The pieces from which smoke tiles draw themselves.
class SmokeCloudView : public DataAsset {
    DESCRIBED(SmokeCloudView, DataAsset)

public:
    enum class MeshType {
        LeftEdge,
        RightEdge,
        TopEdge,
        BottomEdge,
        LeftTopOutCorner,
        RightTopOutCorner,
        RightBottomOutCorner,
        LeftBottomOutCorner,
        LeftTopInnerCorner,
        RightTopInnerCorner,
        RightBottomInnerCorner,
        LeftBottomInnerCorner,
        LeftTopGap,
        RightTopGap,
        RightBottomGap,
        LeftBottomGap,
        LeftGap,
        RightGap,
        TopGap,
        BottomGap,
        LeftTopMiddle,
        RightTopMiddle,
        RightBottomMiddle,
        LeftBottomMiddle,
    };
    static constexpr int MeshTypeCount = 24;

    struct SmokeCloudMeshItem {
        DESCRIBED(SmokeCloudMeshItem)

        // One of them, at random.
        Ref<SceneObject> GetTemplate() const;

        MeshType m_tilePosition = MeshType::LeftEdge;
        float m_rotation = 0;
        std::vector<Ref<SceneObject>> m_templateToRandomize;
    };

    // The first item, for a type that has none.
    const SmokeCloudMeshItem& GetMeshItem(MeshType type) const;

private:
    std::vector<SmokeCloudMeshItem> m_smokeCloudMeshes;
    // Where each type is in the list, filled when it is first asked.
    mutable std::map<MeshType, size_t> m_smokeCloudMeshCache;
};

ENUM_NAMES(SmokeCloudView::MeshType, LeftEdge, RightEdge, TopEdge, BottomEdge, LeftTopOutCorner, RightTopOutCorner,
           RightBottomOutCorner, LeftBottomOutCorner, LeftTopInnerCorner, RightTopInnerCorner, RightBottomInnerCorner,
           LeftBottomInnerCorner, LeftTopGap, RightTopGap, RightBottomGap, LeftBottomGap, LeftGap, RightGap, TopGap,
           BottomGap, LeftTopMiddle, RightTopMiddle, RightBottomMiddle, LeftBottomMiddle)
