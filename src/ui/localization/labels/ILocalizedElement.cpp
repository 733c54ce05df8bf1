/*
 * Works out the rectangle and the identity of a shown text. Of makes one marker for each text id
 * of a label, all with the label's one rectangle, and ToScreenCoordinates turns such a marker into
 * pixels with the same hash. Both go through the constructor, which calls FixValues.
 */
#include "ui/localization/labels/ILocalizedElement.h"

#include "core/util/text/StringUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"

DESCRIBE(AuthoredArgument) {
    FIELDS(name, value);
}

LocalizedElementMarker::LocalizedElementMarker(std::string key, std::string uniquenessHash, Rect area)
    : key(std::move(key)),
      uniquenessHash(std::move(uniquenessHash)),
      x(area.x),
      y(area.y),
      w(area.width),
      h(area.height) {
    FixValues();
}

void LocalizedElementMarker::FixValues() {
    if (w < 0) {
        // The corner has to move before the sign changes: x = 10 with w = -4 becomes x = 6 with w
        // = 4.
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
}

std::vector<LocalizedElementMarker> LocalizedElementMarker::Of(const Label& label, const std::vector<std::string>& keys,
                                                               const std::string& content) {
    const std::array<Vector3, 4> corners = label.GetRect()->WorldCorners();
    const Vector3 size = corners[2] - corners[0];
    std::vector<LocalizedElementMarker> markers;
    for (const std::string& key : keys) {
        markers.emplace_back(key, BuildUniquenessHash(key, content, *label.GetSceneObject()),
                             Rect{corners[0].x, corners[0].y, size.x, size.y});
    }
    return markers;
}

std::string LocalizedElementMarker::BuildUniquenessHash(const std::string& key, const std::string& content,
                                                        const SceneObject& object) {
    // The object's path is part of the hash, so the same id with the same content on two paths
    // gives two hashes.
    return StringUtils::MD5(key + ":" + object.Path() + ":" + content);
}

LocalizedElementMarker LocalizedElementMarker::ToScreenCoordinates(const Camera& camera) const {
    const Vector2 corner(camera.WorldToScreen({x, y, 0}));
    const Vector2 size = glm::trunc(Vector2(camera.WorldToScreen({x + w, y + h, 0})) - corner);
    // Screen y counts up from the bottom here, and the marker wants the distance from the top: on
    // a screen 1080 high, a corner at 100 with a height of 50 gives 930.
    const float top = Vector2(Screen::Size()).y - std::trunc(corner.y) - size.y;
    return {key, uniquenessHash, Rect{std::trunc(corner.x), top, size.x, size.y}};
}
