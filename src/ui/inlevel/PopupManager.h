#pragma once

#include "engine/reflect/TypeInfo.h"
#include "ui/inlevel/LevelPopup.h"

// Opens and closes the level's own popups by their class, and knows which was opened last: only that one hears the back
// key. The level's interface registers them when it wakes, and disposes of them when it goes.
class PopupManager {
public:
    // The first of a type stays.
    static void RegisterPopup(const TypeInfo& type, Ref<Lumo::IPopup> popup);
    static void Dispose();
    // Forgets every popup, as a new level scene needs.
    static void ResetStatics() { Dispose(); }

    template <class T>
    static Ref<T> GetPopup() {
        return RefAs<T>(GetPopup(TypeOf<T>()).GetObject());
    }
    static Ref<Lumo::IPopup> GetPopup(const TypeInfo& type);

    // Calls back when it has closed; never, if no such popup is registered.
    template <class T>
    static void Open(Delegate<> onComplete = {}) {
        Open(TypeOf<T>(), std::move(onComplete));
    }
    static void Open(const TypeInfo& type, Delegate<> onComplete = {});

    template <class T>
    static void Close() {
        Close(TypeOf<T>());
    }
    static void Close(const TypeInfo& type);

    template <class T>
    static bool IsOpen() {
        return IsOpen(TypeOf<T>());
    }
    static bool IsOpen(const TypeInfo& type);
    // In the order of opening.
    static const std::vector<Ref<Lumo::IPopup>>& OpenedPopups();

    // Ends when the back key goes down while that popup is the last one opened and may close by it.
    static Wait BackButtonPressed(Ref<Lumo::IPopup> popup);
    // Whether a popup of the level takes this frame's back key, closing or not, so that nothing else answers it.
    static bool TakesBackKey();
};
