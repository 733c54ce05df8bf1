/*
 * Stacks elements downwards with a running y that falls by each height while the content grows by
 * it.
 */
#include "ui/layout/VerticalScrollList.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(VerticalScrollList) {}

void VerticalScrollList::OnAwake() {
    Content()->SetHeight(m_contentHeight);
}

void VerticalScrollList::Add(RectTransform* element) {
    const float height = element->SizeDelta().y;
    const Vector3 former = element->LocalPosition();
    const float top = m_nextElementY;
    m_nextElementY -= height;
    m_contentHeight += height;
    Content()->SetHeight(m_contentHeight);

    element->SetParent(Content(), Keep::Local);
    // Anchored to the top edge, elements keep their distance from it as the content grows.
    element->SetAnchors({element->AnchorMin().x, 1}, {element->AnchorMax().x, 1});
    element->SetLocalScale(Vector3(1));
    // Two elements of height 100 get y -50 and -150, their middles.
    element->SetLocalPosition({former.x, top - height / 2, former.z});
    SetVerticalPosition(0);
}
