/*
 * Makes an item's view by copying a model object into the row, then sets the copy's picture and
 * count.
 */
#include "economy/gifts/ItemViews.h"

#include "core/util/scene/LevelFactories.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

Ref<SceneObject> ItemViews::Add(const SceneObjectFactory& factory, Transform& row, const Ref<Sprite>& sprite,
                                const std::string& count) {
    // The row must have at least one child, since the model is taken from it unchecked.
    return Add(factory, *row.Child(0)->GetSceneObject(), row, sprite, count);
}

Ref<SceneObject> ItemViews::Add(const SceneObjectFactory& factory, const SceneObject& model, Transform& row,
                                const Ref<Sprite>& sprite, const std::string& count) {
    const Ref<SceneObject> view = factory.Create(&model, row.Position(), 0, &row);
    // The model is hidden and so is its fresh copy, which has to be switched on to be seen.
    view->SetActive(true);
    view->GetComponentInChildren<Image>()->SetSprite(sprite);
    view->GetComponentInChildren<Label>()->SetText(count);
    return view;
}
