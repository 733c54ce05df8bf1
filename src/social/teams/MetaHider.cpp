/*
 * Sets the listed objects active or inactive once, at start, so a later change of the setting does
 * not reach them; empty entries are skipped.
 */
#include "social/teams/MetaHider.h"

#include "config/parameters/MetaGameParameters.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(MetaHider) {
    FIELDS(m_hideIfTeamsDisabled);
    INJECTS(metaGameParameters);
}

void MetaHider::OnStart() {
    const bool enabled = metaGameParameters->Data().TeamFeaturesEnabled();
    for (const Ref<SceneObject>& object : m_hideIfTeamsDisabled) {
        if (object) object->SetActive(enabled);
    }
}
