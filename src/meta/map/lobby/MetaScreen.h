/*
 * Exposes two rects of a screen: its own, looked up at each call, and a separate content rect that
 * is held in a field.
 */
#pragma once

#include "engine/scene/Behaviour.h"

class RectTransform;

// One screen of the lobby's navigation.
class MetaScreen : public Behaviour {
    DESCRIBED(MetaScreen, Behaviour)

public:
    Ref<RectTransform> GetRectTransform() const;
    const Ref<RectTransform>& UIContent() const { return m_uiContent; }

private:
    Ref<RectTransform> m_uiContent;
};
