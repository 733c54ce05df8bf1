/*
 * Finds what is shown by walking the scenes' trees, and turns taps, drags and keys into input
 * events. The searches narrow one another: AllShown feeds AllButtons, and that feeds AllTappable,
 * which keeps what has a free tap point. Each event is posted and followed by frames of the
 * driver, so these calls move game time on and can throw its errors.
 */
#include "programs/slingcart-drive/Finger.h"

#include "engine/base/PlayerText.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/text/Label.h"
#include "programs/slingcart-drive/Driver.h"

namespace Finger {
namespace {

constexpr int DragFrames = 12;
constexpr int FramesToSettle = 2;

// An inactive object or a group faded to 0 hides its whole subtree, so the walk stops there.
// Parents come before their children.
void GatherShown(const Transform& transform, std::vector<Ref<SceneObject>>& shown) {
    SceneObject* object = transform.GetSceneObject();
    if (!object->IsActive()) return;
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && group->Alpha() <= 0) return;

    shown.emplace_back(object);
    for (const Transform* child : transform.ChildList()) {
        GatherShown(*child, shown);
    }
}

// One frame for each event, so that a press and its release never fall into the same frame.
void Send(Driver& driver, InputEvent event) {
    Input::Post(std::move(event));
    driver.RunFrames(1);
}

} // namespace

std::vector<Ref<SceneObject>> AllShown() {
    std::vector<Ref<SceneObject>> shown;
    for (const Scene* scene : {&Scenes::Active(), &Scenes::Kept()}) {
        for (const Transform* root : scene->RootList()) {
            GatherShown(*root, shown);
        }
    }
    return shown;
}

std::vector<Ref<SceneObject>> FindShown(const std::string& name) {
    const std::string ownName = Strings::Split(name, "/").back();
    std::vector<Ref<SceneObject>> found = AllShown();
    std::erase_if(found, [&](const Ref<SceneObject>& object) {
        // The slash in front of both sides makes the match start at a whole name: "Menu/Play"
        // finds "Popup/Menu/Play" but not "BigMenu/Play".
        return object->Name() != ownName || !("/" + object->Path()).ends_with("/" + name);
    });
    return found;
}

bool IsShown(const std::string& name) {
    return !FindShown(name).empty();
}

std::vector<Ref<SceneObject>> AllButtons() {
    std::vector<Ref<SceneObject>> found = AllShown();
    std::erase_if(found,
                  [](const Ref<SceneObject>& object) { return Pointer::ListenersOn<IClickListener>(object).empty(); });
    return found;
}

std::vector<Ref<SceneObject>> AllTappable() {
    std::vector<Ref<SceneObject>> found = AllButtons();
    std::erase_if(found, [](const Ref<SceneObject>& object) { return !Pointer::FindTapPoint(*object); });
    return found;
}

// Takes the first match in tree order that can be tapped, so a covered object of the same name is
// passed over.
Ref<SceneObject> FindTappable(const std::string& name) {
    for (const Ref<SceneObject>& object : FindShown(name)) {
        if (Pointer::FindTapPoint(*object)) return object;
    }
    return nullptr;
}

// The marks that set a name's writing direction apart draw nothing, so a script does not spell them out.
static std::string WithoutDirectionMarks(const std::string& text) {
    // Works on whole code points, since one mark takes several bytes in UTF-8.
    std::u32string letters = Utf8::Decode(text);
    std::erase_if(letters, PlayerText::IsDirectionControl);
    return Utf8::Encode(letters);
}

std::string TextsWithin(const SceneObject& object) {
    std::vector<Ref<SceneObject>> shown;
    GatherShown(*object.GetTransform(), shown);
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& part : shown) {
        if (const Ref<Label> label = part->GetComponent<Label>())
            texts.push_back(WithoutDirectionMarks(label->ShownText()));
    }
    return Strings::Join(texts, " | ");
}

// Takes 5 frames: the press, one more while held, the release and two to settle.
void Tap(Driver& driver, Vector2 point) {
    Send(driver, InputEvent::PointerDown(point));
    driver.RunFrames(1);
    Release(driver, point);
}

void Tap(Driver& driver, const SceneObject& object) {
    const std::optional<Vector2> point = Pointer::FindTapPoint(object);
    if (!point) throw DriveFailure("{0} is covered or disabled", object.Path());
    Tap(driver, *point);
}

void Pull(Driver& driver, Vector2 from, Vector2 to) {
    Send(driver, InputEvent::PointerDown(from));
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Step 3 of 12 lies a quarter of the way, and the last one exactly on `to`. The cast comes
        // before the division, which would otherwise give 0 for every step but the last.
        Send(driver, InputEvent::PointerMove(glm::mix(from, to, static_cast<float>(frame) / DragFrames)));
    }
    driver.RunFrames(FramesToSettle);
}

void Release(Driver& driver, Vector2 point) {
    Send(driver, InputEvent::PointerUp(point));
    driver.RunFrames(FramesToSettle);
}

void PressKey(Driver& driver, InputKey key, bool shift, bool control) {
    Send(driver, InputEvent::KeyDown(key, shift, control));
    Send(driver, InputEvent::KeyUp(key));
    driver.RunFrames(FramesToSettle);
}

void PressBack(Driver& driver) {
    PressKey(driver, InputKey::Back);
}

} // namespace Finger
