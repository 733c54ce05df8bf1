/*
 * Walks the list of rig names once on waking and asks the asset library for each, without keeping
 * the results here.
 */
#include "app/loader/AssetPreloader.h"

#include "engine/animation/rig/Rig.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetLibrary.h"

DESCRIBE(AssetPreloader) {
    FIELD(m_preloadSkeletons).Names("rig");
}

void AssetPreloader::OnAwake() {
    for (const std::string& name : m_preloadSkeletons) {
        // An entry left empty names no rig.
        if (name.empty()) continue;
        AssetLibrary::Load<Rig>(name);
    }
}
