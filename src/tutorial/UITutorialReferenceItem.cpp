/*
 * Registers its object under a tutorial key and withdraws it again. An ordinary item follows
 * enabling and disabling; one that starts hidden registers in Setup and stays registered until it
 * is destroyed.
 */
#include "tutorial/UITutorialReferenceItem.h"

#include "level/model/TutorialReferenceContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(UITutorialReferenceItem) {
    FIELDS(m_tutorialKey);
    OPTIONAL_FIELDS(m_disabledOnStart);
}

void UITutorialReferenceItem::OnAwake() {
    // Kept so that a removal names this very object as well as the key.
    m_instanceId = GetSceneObject()->InstanceId();
}

void UITutorialReferenceItem::OnEnable() {
    if (!m_disabledOnStart) Register();
}

void UITutorialReferenceItem::OnDisable() {
    // Setup disables a hidden object itself, and unregistering then would undo the registration
    // just made.
    if (!m_disabledOnStart) Unregister();
}

// An object that starts hidden stays findable, so that a tutorial can show it.
void UITutorialReferenceItem::Setup() {
    Register();
    if (m_disabledOnStart) GetSceneObject()->SetActive(false);
}

void UITutorialReferenceItem::Register() {
    TutorialReferenceContainer::CreateTutorialReference(m_tutorialKey, GetSceneObject());
}

void UITutorialReferenceItem::Unregister() {
    TutorialReferenceContainer::RemoveTutorialReference(m_tutorialKey, m_instanceId);
}
