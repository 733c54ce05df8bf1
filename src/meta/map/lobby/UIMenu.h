#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class IUIPanelsController;
struct Event_MenuToggle;

// Slides the lobby's panels away and back when the map asks for room.
class UIMenu : public Behaviour {
    DESCRIBED(UIMenu, Behaviour)

    void OnStart() override;
    void OnMenuToggle(const Event_MenuToggle& toggle);

    Inject<IUIPanelsController> m_panelsController;
};
