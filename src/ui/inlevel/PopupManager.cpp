/*
 * Keeps one popup for each type, and a list of the open ones, in a singleton registry. Open starts
 * a routine that puts the popup on the list, waits for its own Open to end, takes it off and calls
 * back. The end of the list is the top popup, which decides who gets the back key. A popup has to
 * be registered before it can be opened or closed by its type.
 */
#include "ui/inlevel/PopupManager.h"

#include "core/util/logging/Debug.h"
#include "core/util/runtime/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace {

// The level's popups, one for each class.
struct PopupFactory {
    Ref<Lumo::IPopup> GetInstance(const TypeInfo& type) const { return instanceContainer.GetOr(&type); }

    void RegisterInstance(const TypeInfo& type, Ref<Lumo::IPopup> popup) {
        // Init runs only for a popup that is accepted; a second one of the same type is logged and
        // left out.
        if (GetInstance(type)) {
            Debug::LogErrorFormat("PopupFactory :: Trying to register instance of {0} that already exists.",
                                  type.Name());
            return;
        }
        popup->Init();
        instanceContainer.Set(&type, std::move(popup));
    }

    OrderedMap<const TypeInfo*, Ref<Lumo::IPopup>> instanceContainer;
};

struct Registry {
    PopupFactory factory;
    std::vector<Ref<Lumo::IPopup>> openedPopups;
    // One press closes one popup, even though that leaves another on top in the same frame.
    int lastBackFrame = 0;
};

Registry& TheRegistry() {
    return Singleton<Registry>::Instance();
}

Routine RunOpening(Ref<Lumo::IPopup> popup, Delegate<> onComplete) {
    TheRegistry().openedPopups.push_back(popup);
    co_await popup->Open();
    std::vector<Ref<Lumo::IPopup>>& opened = TheRegistry().openedPopups;
    // Searched for only now, because other popups may have come and gone during the wait, and
    // Dispose may have emptied the list.
    if (const auto found = std::ranges::find(opened, popup); found != opened.end()) {
        opened.erase(found);
    }
    // Comes after the removal, so that the callback no longer finds this opening on the list and
    // may open the next popup.
    onComplete();
}

} // namespace

void PopupManager::RegisterPopup(const TypeInfo& type, Ref<Lumo::IPopup> popup) {
    TheRegistry().factory.RegisterInstance(type, std::move(popup));
}

void PopupManager::Dispose() {
    for (const Ref<Lumo::IPopup>& popup : TheRegistry().factory.instanceContainer.Values()) {
        if (popup) {
            popup->Dispose();
        }
    }
    TheRegistry() = {};
}

Ref<Lumo::IPopup> PopupManager::GetPopup(const TypeInfo& type) {
    return TheRegistry().factory.GetInstance(type);
}

void PopupManager::Open(const TypeInfo& type, Delegate<> onComplete) {
    if (const Ref<Lumo::IPopup> popup = GetPopup(type)) {
        RunOpening(popup, std::move(onComplete)).Start(popup);
    } else {
        Debug::LogErrorFormat("Trying to open a popup that does not exist - {0}", type.Name());
    }
}

void PopupManager::Close(const TypeInfo& type) {
    if (const Ref<Lumo::IPopup> popup = GetPopup(type)) {
        popup->Close();
    } else {
        Debug::LogErrorFormat("Trying to close a popup that does not exist - {0}", type.Name());
    }
}

bool PopupManager::IsOpen(const TypeInfo& type) {
    const Ref<Lumo::IPopup> popup = GetPopup(type);
    return popup && std::ranges::count(OpenedPopups(), popup) > 0;
}

const std::vector<Ref<Lumo::IPopup>>& PopupManager::OpenedPopups() {
    return TheRegistry().openedPopups;
}

Wait PopupManager::BackButtonPressed(Ref<Lumo::IPopup> popup) {
    return Until([popup = std::move(popup)] {
        const bool isTop = !OpenedPopups().empty() && OpenedPopups().back() == popup;
        // A dialog of the device over the level answers the key itself.
        return isTop && popup->HearsBackKey() && popup->ClosesOnBackKey() && Input::KeyWentDown(InputKey::Back) &&
               !DesktopDevice::Current().OpenDialog() &&
               std::exchange(TheRegistry().lastBackFrame, Time::FrameCount()) != Time::FrameCount();
    });
}

bool PopupManager::TakesBackKey() {
    // The popup that took the key may already be off the list, so the claimed frame is checked
    // before the list.
    if (TheRegistry().lastBackFrame == Time::FrameCount()) return true;
    const std::vector<Ref<Lumo::IPopup>>& opened = OpenedPopups();
    return !opened.empty() && opened.back()->HearsBackKey();
}
