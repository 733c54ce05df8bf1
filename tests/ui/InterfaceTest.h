#pragma once

#include "engine/inject/Container.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

// Starts on the map, where a test can put up interface of its own.
class InterfaceTest : public GameTest {
protected:
    InterfaceTest() { Run("to-map"); }

    // The members of a template, on a canvas above the map and below the popups.
    Ref<SceneObject> Show(const std::string& members) {
        const std::string name = "Shown" + std::to_string(++m_shownCount);
        AssetLibrary::AddFile(name + ".template.json",
                              R"({"template": "ScreenCanvas", "Canvas": {"order": 50}, )" + members + "}");
        m_shown = Container::Current().Instantiate(AssetLibrary::Load<SceneObject>(name).Get());
        Run("frames 2");
        return m_shown;
    }
    // In what was shown last.
    template <class T>
    Ref<T> At(const std::string& path) const {
        return m_shown->GetTransform()->Find(path)->GetComponent<T>();
    }

private:
    Ref<SceneObject> m_shown;
    int m_shownCount = 0;
};
