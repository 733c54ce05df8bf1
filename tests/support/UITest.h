#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// A canvas on a 1920 x 1080 screen, where a unit is a pixel, and a finger to use it with.
class UITest : public EngineTest {
protected:
    UITest() {
        Screen::SetSize({1920, 1080});
        m_canvas = Spawn(R"({"Canvas": {}})");
    }

    // Puts a template on the canvas, and runs a frame. Paths start inside the latest one.
    Ref<SceneObject> Show(const std::string& templateText) {
        m_shown = Spawn(templateText, m_canvas->GetTransform());
        RunFrames();
        return m_shown;
    }

    template <class T = RectTransform>
    Ref<T> At(const std::string& path) const {
        return m_shown->GetTransform()->Find(path)->GetComponent<T>();
    }

    Vector2 CentreOf(const std::string& path) const { return At(path)->ScreenRect().Center(); }

    void PlayInput() {
        while (Input::HasPendingEvents()) {
            RunFrames();
        }
    }

    void Tap(Vector2 point) {
        Input::PostTap(point);
        PlayInput();
    }

    // One move a frame.
    void Drag(Vector2 from, Vector2 to, int moves = 10) {
        Input::Post(InputEvent::PointerDown(from));
        RunFrames();
        for (int move = 1; move <= moves; ++move) {
            Input::Post(InputEvent::PointerMove(from + (to - from) * (float(move) / float(moves))));
            RunFrames();
        }
        Input::Post(InputEvent::PointerUp(to));
        PlayInput();
    }

    Ref<SceneObject> m_canvas;
    Ref<SceneObject> m_shown;
};
