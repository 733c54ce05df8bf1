#include "ui/inlevel/LevelPopup.h"

#include "core/util/scene/MiscUtils.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "ui/inlevel/PopupManager.h"

namespace {

Observable<> PressButton(const Ref<Button>& button) {
    return button ? button->Clicks() : Streams::Never();
}

} // namespace

namespace Lumo {

DESCRIBE(Popup) {
    OPTIONAL_FIELDS(closeButton, acceptButton, backgroundButton);
    METHODS(Close);
}

void Popup::Register() {
    PopupManager::RegisterPopup(GetTypeInfo(), this);
}

Task<bool> Popup::Open() {
    OnOpen();
    const int answer =
        co_await WhenAny(PressButton(acceptButton), PressButton(closeButton), PressButton(backgroundButton),
                         PopupManager::BackButtonPressed(this), m_closeRequested);
    OnClose();
    co_return answer == 0;
}

void Popup::Close() {
    m_closeRequested.Emit();
}

void Popup::SetCovered(bool covered) {
    m_covered = covered;
    const Ref<CanvasGroup> group = MiscUtils::GetOrAddComponent<CanvasGroup>(GetSceneObject());
    group->SetAlpha(covered ? 0 : 1);
    group->SetTakesHits(!covered);
}

void Popup::OnOpen() {
    GetSceneObject()->SetActive(true);
}

void Popup::OnClose() {
    closed.Emit();
    GetSceneObject()->SetActive(false);
    RaiseClose();
}

} // namespace Lumo
