/*
 * Describes the reference's one field as "key" and registers a check that accepts a key only when
 * KeyedAssets finds a location for it.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/KeyedAssets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetCheck.h"

DESCRIBE(AssetReference) {
    FIELD(m_key).Names("key");
}

namespace {

const NameCheck s_keyCheck("key", [](const std::string& key, Object*) { return !KeyedAssets::Locate(key).empty(); });

} // namespace
