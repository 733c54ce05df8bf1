#pragma once

#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/assets/AssetReference.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "ui/localization/ILocalizer.h"

class Font;
class IUserPrefs;

namespace Kestrom {

// Holds the supported locales and the tables in use, and looks texts up in them. UI::Localizer loads the tables.
//
//     Kestrom::Localizer::Localize("MAP/level", {{"level", 12}})
class Localizer : public DisposableDataAsset, public IInitializable, public ILocalizer, public IStartable {
    DESCRIBED(Localizer, DisposableDataAsset)

public:
    using LocaleParameters = ::LocaleParameters;

    static constexpr const char* ENGLISH_LOCALE_ID = "en-EN";
    // Keys of the save file.
    static constexpr const char* SELECTED_LOCALE = "SelectedLocaleKey";
    static constexpr const char* LOCALIZATION_CACHE_KEY = "localization_{0}_cache_path";
    // A key of the device's store.
    static constexpr const char* LOCALIZATION_CACHE_VERSION = "localization_cache_version";

    // Authored as its text, "pt-BR".
    struct Locale {
        DESCRIBED(Locale)

        // Nothing for a text without "-".
        static std::optional<Locale> Parse(std::string_view text);
        std::string ToString() const { return languageCode + "-" + localeCode; }
        bool operator==(const Locale&) const = default;

        std::string languageCode = "en";
        std::string localeCode = "EN";

    private:
        void Read(const std::string& text);
    };

    // While its locale is active, the fallback font comes first among the target's fallbacks.
    struct ExtraFallback {
        DESCRIBED(ExtraFallback)

        Ref<Font> m_targetFont;
        Ref<Font> m_fallbackFont;
    };

    // The locale's columns in the translators' sheet; the game does not read them.
    struct LocaleConfig {
        DESCRIBED(LocaleConfig)

        std::string columnId;
        std::string screenshotColumnId;
    };

    struct LocalizationData {
        DESCRIBED(LocalizationData)

        std::string Name() const { return locale.ToString(); }

        Locale locale;
        LocaleConfig gridlyConfig;
        std::vector<ExtraFallback> extraFallback;
        // A font that is loaded when the locale's texts need it.
        AssetReference fontReference;
    };

    struct LoadedLocalization {
        std::string localeId;
        Localization localization;
        std::optional<LocalizationMeta> localizationMeta;
        std::vector<ExtraFallback> extraFallback;
        AssetReference fontReference;
    };
    using Table = std::shared_ptr<const LoadedLocalization>;

    // Empty until the global context has started.
    static Ref<Localizer> Instance();
    static bool IsReady();
    // Without an instance these give the empty text.
    static std::string Localize(const std::string& textId, const TextArguments& arguments = {});
    // A whole number as the player's language groups its digits.
    static std::string Number(int64_t number);
    // A local date and time of day as the player's language writes it in a sentence (DateAndTime).
    static std::string DateAndTime(DateTime local);
    static LocaleParameters GetLocalization(const std::string& textId);
    // Another table has become active.
    using LocalizationChangedDelegate = Delegate<>;
    static Signal<>& OnLocalizationChanged();
    static void RaiseLocalizationChanged() { OnLocalizationChanged()(); }
    // What a text that no table has reads as: nothing, rather than a marker.
    static std::string FormatNotFound(const std::string& /*textId*/) { return {}; }
    // Trims it, and replaces typographic apostrophes and ellipses by plain ones.
    static std::string CleanString(std::string_view text);

    bool IsInit() const override { return m_isInit; }
    const std::string& CurrentLocale() const override { return m_currentLocale; }
    bool IsArabic() const override { return m_currentLocale.starts_with("ar"); }
    bool IsAsian() const override;
    const std::vector<LocalizationData>& Localizations() const { return m_localizations; }
    const std::vector<LocalizationData>& EditorGetLocalizations() const { return m_localizations; }
    std::vector<std::string> Locales() const { return GenerateLocales(m_localizations); }
    static std::vector<std::string> GenerateLocales(const std::vector<LocalizationData>& localizations);
    const Table& ActiveLocalization() const { return m_activeLocalization; }
    const Table& EnglishLocalization() const { return m_englishLocalization; }
    const Ref<Font>& DefaultFont() const { return m_defaultFont; }

    LocaleParameters Resolve(const std::string& textId) const override { return Resolve(m_activeLocalization, textId); }
    LocaleParameters Resolve(const Table& table, const std::string& textId) const;
    std::string GetTranslation(const std::string& textId) const override { return Resolve(textId).translation; }

    // Saves the choice, and calls back when the locale's table is active.
    virtual void SetLocale(const std::string& locale, Delegate<> onComplete) = 0;

    // The backend's copy of a table, as last downloaded.
    bool HasCached(const std::string& locale) const;
    std::string GetCachedLocalizationPath(const std::string& locale) const;
    void SetCachedLocalizationPath(const std::string& locale, const std::string& path);
    void DeleteLoadedLocalization() override;

protected:
    static void SetInstance(Ref<Localizer> localizer);

    void OnContextStart() override;
    Table ToLocalization(Localization localization, const std::string& id) const;

    std::vector<LocalizationData> m_localizations;
    // The fonts of the game's texts; the first is the primary one.
    std::vector<Ref<Font>> m_usedFontAssets;
    Ref<Font> m_defaultFont;
    // Loaded when a text has characters that the used fonts lack.
    AssetReference m_defaultFontReference;
    // Loaded after it, when characters are still missing: the fonts of scripts that no locale of the game is written
    // in, such as those of the East Asian languages that a message from the maker may use.
    std::vector<AssetReference> m_scriptFontReferences;
    Inject<IUserPrefs> m_userPrefs;

    Table m_englishLocalization;
    Table m_activeLocalization;
    std::string m_currentLocale;
    bool m_isInit = false;
};

} // namespace Kestrom
