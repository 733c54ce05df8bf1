#pragma once

#include "engine/base/Ref.h"

#include <string>

class SceneObject;
class SceneObjectFactory;
class Sprite;
class Transform;

// Fills a row of a popup with items. The row's first child is the hidden model of an item: an image and a label.
namespace ItemViews {

Ref<SceneObject> Add(const SceneObjectFactory& factory, Transform& row, const Ref<Sprite>& sprite,
                     const std::string& count);
// The same from a model of its own.
Ref<SceneObject> Add(const SceneObjectFactory& factory, const SceneObject& model, Transform& row,
                     const Ref<Sprite>& sprite, const std::string& count);

} // namespace ItemViews
