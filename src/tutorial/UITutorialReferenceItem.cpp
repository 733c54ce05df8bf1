#include "tutorial/UITutorialReferenceItem.h"

#include "level/model/TutorialReferenceContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(UITutorialReferenceItem) {
    FIELDS(m_tutorialKey);
    OPTIONAL_FIELDS(m_disabledOnStart);
}

void UITutorialReferenceItem::OnAwake() {
    m_instanceId = GetSceneObject()->InstanceId();
}

void UITutorialReferenceItem::OnEnable() {
    if (!m_disabledOnStart) Register();
}

void UITutorialReferenceItem::OnDisable() {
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

// Only its own entry: another object may have taken the key since.
void UITutorialReferenceItem::Unregister() {
    auto& references = TutorialReferenceContainer::References();
    const auto entry = references.find(m_tutorialKey);
    if (entry != references.end() && entry->second.InstanceId == m_instanceId) references.erase(entry);
}
