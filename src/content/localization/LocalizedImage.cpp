/*
 * Sets an image's sprite by looking the locale up in a list of pairs. Both classes share Localize
 * and differ in where the locale comes from. One subscribes to the localizer's stream; the other
 * overrides OnStart without calling the base, so it works the locale out once from saved
 * preferences or the device.
 */
#include "content/localization/LocalizedImage.h"

#include "backend/save/UserPrefs.h"
#include "content/localization/GameLocalizer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(LocalizedImage::LocalizedImageInfo) {
    FIELDS(localization);
    OPTIONAL_FIELDS(sprite);
}

DESCRIBE(LocalizedImage) {
    FIELDS(m_localizedImages);
    OPTIONAL_FIELDS(m_target, m_defaultSprite);
    INJECTS(m_loca);
}

DESCRIBE(LocalizedImageContextless) {
    FIELDS(m_userPrefs, m_loc);
}

void LocalizedImage::OnStart() {
    if (m_loca) {
        // The stream reports repeated activations too, so the current locale goes in front to set
        // the image at once, and equal neighbours are dropped.
        m_loca->LocalizationChangeObservable()
            .StartWith(m_loca->CurrentLocale())
            .DistinctUntilChanged()
            .Subscribe(this, &LocalizedImage::Localize);
    }
}

// Without an image there is nothing to swap.
void LocalizedImage::Localize(const std::string& locale) {
    if (!m_target) {
        m_target = GetComponent<Image>();
        if (!m_target) return;
    }
    // Must be read before the first swap; afterwards the image may hold a localized sprite, which
    // would then pass for the default.
    if (!m_defaultSprite) {
        m_defaultSprite = m_target->GetSprite();
    }
    const auto entry = std::ranges::find(m_localizedImages, locale, &LocalizedImageInfo::localization);
    m_target->SetSprite(entry != m_localizedImages.end() && entry->sprite ? entry->sprite : m_defaultSprite);
}

void LocalizedImageContextless::OnStart() {
    const Ref<UserPrefs> prefs = DataAsset::Copy(m_userPrefs);
    prefs->LeanInit();
    // A first launch has no user yet, and so no chosen language.
    std::string locale = prefs->CurrentUserId().empty() ? "" : prefs->GetString(UI::Localizer::SELECTED_LOCALE);
    Destroy(prefs);
    if (locale.empty()) {
        locale = UI::Localizer::DetectUnlocalizedLocale();
    }
    Localize(m_loc->SupportLocalization(locale) ? locale : UI::Localizer::ENGLISH_LOCALE_ID);
}
