/*
 * Holds the asset references of the race event's button, screens and popup as read-only data, and
 * opens such a reference as a popup. A caller takes a reference from a getter and hands it to
 * Show, which is static and needs no catalog.
 */
#pragma once

#include "core/services/IAddressableCache.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Observable.h"
#include "engine/scene/DataAsset.h"
#include "ui/popups/PopupHost.h"

// The race event's templates, which come in a catalog of their own.
class RaceEventAssetReferences : public DataAsset {
    DESCRIBED(RaceEventAssetReferences, DataAsset)

public:
    // Every race popup is let go when a level begins.
    template <class T>
    static Observable<Ref<T>> Show(const AssetReference& reference) {
        // The release mode is fixed here, so callers cannot choose another.
        return PopupHost::ShowFromAssetReference<T>(reference, IAddressableCache::AutoRelease::WhenEnteringLevel);
    }

    // The getters return references to members, so a result must not outlive the catalog.
    const AssetReference& RaceEventButton() const { return m_raceEventButton; }
    const AssetReference& RaceEventStartScreen() const { return m_raceEventStartScreen; }
    const AssetReference& RaceEventStartOverlayScreen() const { return m_raceEventStartOverlayScreen; }
    const AssetReference& RaceEventMainScreen() const { return m_raceEventMainScreen; }
    const AssetReference& RaceEventEndScreen() const { return m_raceEventEndScreen; }
    const AssetReference& RaceEventTutorialScreen() const { return m_raceEventTutorialScreen; }
    const AssetReference& RaceEventRewardChestPopup() const { return m_raceEventRewardChestPopup; }

    // The FIELDS list names these members, so renaming one means changing that list too.
    AssetReference m_raceEventButton;
    AssetReference m_raceEventStartScreen;
    AssetReference m_raceEventStartOverlayScreen;
    AssetReference m_raceEventMainScreen;
    AssetReference m_raceEventEndScreen;
    AssetReference m_raceEventTutorialScreen;
    AssetReference m_raceEventRewardChestPopup;
};
