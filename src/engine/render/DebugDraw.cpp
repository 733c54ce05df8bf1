#include "engine/render/DebugDraw.h"

#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/lines/Ribbon.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace DebugDraw {
namespace {

constexpr float LinePixels = 2;

enum class Space { World, Screen };

struct Shape {
    Space space;
    bool isRect;
    Vector2 from, to;
    Color color;
    double endTime;
};

PerRun<std::vector<Shape>> s_shapes;

void AddShapes(DrawList& list, Space space) {
    list.SetTransform(Matrix());
    list.SetMaterial(nullptr);
    const float width = LinePixels * list.PixelSize();
    for (const Shape& shape : *s_shapes) {
        if (shape.space != space) continue;
        if (shape.isRect) {
            list.AddRect(nullptr, Rect::FromMinMax(shape.from, shape.to), {}, shape.color);
        } else {
            const RibbonPoint ends[] = {{shape.from, width, shape.color}, {shape.to, width, shape.color}};
            Ribbon::Draw(list, ends);
        }
    }
}

void DropOldShapes() {
    std::erase_if(*s_shapes, [](const Shape& shape) { return shape.endTime < Time::UnscaledNow(); });
}

const FrameHook s_drop(FramePhase::Input, DropOldShapes);

} // namespace

void Line(Vector2 from, Vector2 to, Color color, float seconds) {
    s_shapes->push_back({Space::World, false, from, to, color, Time::UnscaledNow() + seconds});
}

void ScreenLine(Vector2 from, Vector2 to, Color color, float seconds) {
    s_shapes->push_back({Space::Screen, false, from, to, color, Time::UnscaledNow() + seconds});
}

void ScreenRect(const Rect& rect, Color color, float seconds) {
    s_shapes->push_back({Space::Screen, true, rect.Min(), rect.Max(), color, Time::UnscaledNow() + seconds});
}

void AddWorldShapes(DrawList& list) {
    AddShapes(list, Space::World);
}

void AddScreenShapes(DrawList& list) {
    AddShapes(list, Space::Screen);
}

} // namespace DebugDraw
