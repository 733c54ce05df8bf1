/*
 * Switches one list of objects on and then another off, once, in OnStart; empty entries are
 * skipped, and an object in both lists ends up hidden.
 */
#include "ui/effects/SnippetExtensions.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

DESCRIBE(SnippetExtensions) {
    OPTIONAL_FIELDS(m_show, m_hide);
}

void SnippetExtensions::OnStart() {
    SetAllActive(m_show, true);
    SetAllActive(m_hide, false);
}
