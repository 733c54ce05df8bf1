#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

// A 640 x 360 screen and a main camera that shows 16 x 9 units around the origin, on white.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize({640, 360});
        m_camera =
            Spawn(R"({"tag": "MainCamera", "Camera": {"size": 4.5, "background": "#FFF"}})")->GetComponent<Camera>();
    }

    // One unit square, to be named in templates. A disc is transparent black around it.
    Ref<Sprite> AddSprite(const std::string& name, Color color, bool isDisc = false) {
        constexpr int Side = 80;
        Bitmap pixels({Side, Side});
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (!isDisc || std::hypot(x + 0.5f - Side / 2, y + 0.5f - Side / 2) < Side / 2 - 2)
                    pixels.SetPixel(x, y, color);
            }
        }
        const auto readPng = [png = pixels.EncodePng()] { return png; };
        const Ref<Texture> texture = Adopt(std::make_unique<Texture>(name, pixels.Size(), readPng));
        const Ref<Sprite> sprite = Adopt(std::make_unique<Sprite>(texture));
        AssetLibrary::Add(TypeOf<Sprite>(), name, sprite);
        return sprite;
    }

    // As "RRGGBB".
    std::string ColorAt(const Bitmap& picture, Vector2 world) const {
        const Vector2Int pixel(m_camera->WorldToScreen(world));
        return picture.Pixel(pixel.x, pixel.y).ToHexRgb();
    }

    Ref<Camera> m_camera;
};
