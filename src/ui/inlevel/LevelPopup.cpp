/*
 * Runs each opening of a popup as one coroutine. Open shows the object, waits for a button, the
 * back key or Close, whichever comes first, then hides it and gives the answer. Close itself hides
 * nothing: it emits a signal that the waiting Open picks up, so these endings all pass through
 * OnClose.
 */
#include "ui/inlevel/LevelPopup.h"

#include "core/util/scene/MiscUtils.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "ui/inlevel/PopupManager.h"

namespace Lumo {

DESCRIBE(Popup) {
    OPTIONAL_FIELDS(closeButton, acceptButton, backgroundButton);
    METHODS(Close);
}

void Popup::Register() {
    PopupManager::RegisterPopup(GetTypeInfo(), this);
}

Observable<Ref<Button>> Popup::PressButton(const Ref<Button>& button) {
    // A stream that never emits lets SelectButton merge a missing button like any other.
    if (!button) return Streams::Never<Ref<Button>>();
    return button->Clicks().Map([button] { return button; }).First();
}

Observable<Ref<Button>> Popup::SelectButton() const {
    return Streams::Merge(
               std::vector{PressButton(acceptButton), PressButton(closeButton), PressButton(backgroundButton)})
        .First();
}

Task<bool> Popup::Open() {
    OnOpen();
    Ref<Button> selected;
    const Observable<Ref<Button>> buttons = SelectButton();
    const int answer = co_await WhenAny(buttons.Map([&selected](const Ref<Button>& button) {
        selected = button;
        return button;
    }),
                                        PopupManager::BackButtonPressed(this), cancellationToken);
    OnClose();
    // Answer 0 is the button stream. The null test matters for a popup without an accept button,
    // where an empty selection would equal the empty acceptButton.
    co_return answer == 0 && selected&& selected == acceptButton;
}

void Popup::Close() {
    cancellationToken.Emit();
}

void Popup::SetCovered(bool covered) {
    m_covered = covered;
    const Ref<CanvasGroup> group = MiscUtils::GetOrAddComponent<CanvasGroup>(GetSceneObject());
    group->SetAlpha(covered ? 0 : 1);
    group->SetTakesHits(!covered);
}

void Popup::OnOpen() {
    GetSceneObject()->SetActive(true);
    HandlePopupElementsOnOpen();
}

void Popup::OnClose() {
    closed.Emit();
    GetSceneObject()->SetActive(false);
    HandlePopupElementsOnClose();
    RaiseClose();
}

} // namespace Lumo
