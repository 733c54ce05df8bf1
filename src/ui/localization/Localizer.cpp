/*
 * Turns text ids into texts of the active table, falling back to the English one, and remembers
 * where downloaded tables are stored. The static functions go through the one instance and cope
 * with its absence, so callers may ask before it is set. A text passes from Resolve to
 * InsertArguments together with the locale of the table that held it. At start, the current
 * locale's cached table is dropped if another build stored it.
 */
#include "ui/localization/Localizer.h"

#include "config/build/BuildConfig.h"
#include "core/services/IUserPrefs.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"

namespace {

PerRun<Ref<Kestrom::Localizer>> s_instance;
PerRun<Signal<>> s_localizationChanged;

} // namespace

namespace Kestrom {

DESCRIBE(Localizer::Locale) {
    type.Shorthand("text", &Locale::Read);
    FIELDS(languageCode, localeCode);
}

DESCRIBE(Localizer::ExtraFallback) {
    FIELDS(m_targetFont, m_fallbackFont);
}

DESCRIBE(Localizer::LocaleConfig) {
    OPTIONAL_FIELDS(columnId, screenshotColumnId);
}

DESCRIBE(Localizer::LocalizationData) {
    FIELDS(locale, extraFallback, fontReference);
    OPTIONAL_FIELDS(gridlyConfig);
}

DESCRIBE(Localizer) {
    FIELDS(m_localizations, m_usedFontAssets, m_defaultFont, m_defaultFontReference);
    OPTIONAL_FIELDS(m_scriptFontReferences);
    STATE(m_currentLocale, m_isInit);
    INJECTS(m_userPrefs);
}

std::optional<Localizer::Locale> Localizer::Locale::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Strings::Split(text, "-");
    // Pieces after the second are dropped: "es-419" gives "es" and "419", and so does "es-419-x".
    return pieces.size() < 2 ? std::nullopt : std::optional(Locale{pieces[0], pieces[1]});
}

void Localizer::Locale::Read(const std::string& text) {
    const std::optional<Locale> locale = Parse(text);
    if (!locale) {
        // Thrown before the assignment, so a bad text leaves the locale as it was.
        throw JsonError("expected a locale such as \"en-EN\"");
    }
    *this = *locale;
}

Ref<Localizer> Localizer::Instance() {
    return *s_instance;
}

void Localizer::SetInstance(Ref<Localizer> localizer) {
    *s_instance = std::move(localizer);
}

bool Localizer::IsReady() {
    return Instance() && Instance()->IsInit();
}

Signal<>& Localizer::OnLocalizationChanged() {
    return *s_localizationChanged;
}

std::string Localizer::Localize(const std::string& textId, const TextArguments& arguments) {
    return GetLocalization(textId).InsertArguments(arguments);
}

std::string Localizer::Number(int64_t number) {
    return GroupDigits(Instance() ? std::string_view(Instance()->CurrentLocale()) : std::string_view(), ToText(number));
}

std::string Localizer::DateAndTime(DateTime local) {
    // The leading :: reaches the free function, which the member of the same name hides here.
    return ::DateAndTime(Instance() ? std::string_view(Instance()->CurrentLocale()) : std::string_view(), local);
}

LocaleParameters Localizer::GetLocalization(const std::string& textId) {
    return Instance() ? Instance()->Resolve(textId) : LocaleParameters();
}

std::string Localizer::CleanString(std::string_view text) {
    const std::string plain = Strings::Replace(Strings::Replace(Strings::Trim(text), "\u2019", "'"), "\u2026", "...");
    return Strings::Replace(plain, "\r", "");
}

bool Localizer::IsAsian() const {
    constexpr std::string_view AsianLocales[] = {"ja-JP", "ko-KR", "zh-CN", "zh-TW"};
    // Compares the whole id, where IsArabic goes by the first two letters, so a further Asian
    // locale has to be listed here.
    return std::ranges::count(AsianLocales, m_currentLocale) > 0;
}

std::vector<std::string> Localizer::GenerateLocales(const std::vector<LocalizationData>& localizations) {
    std::vector<std::string> locales;
    for (const LocalizationData& data : localizations) {
        locales.push_back(data.Name());
    }
    return locales;
}

LocaleParameters Localizer::Resolve(const Table& table, const std::string& textId) const {
    if (!table) {
        return {};
    }
    std::string text = table->localization.GetString(textId).value_or("");
    // An empty text counts as missing. The search goes from the given table to the English one and
    // ends there, which relies on m_englishLocalization being null or carrying ENGLISH_LOCALE_ID.
    // If "de-DE" lacks a text that English has, the result carries the locale "en-EN", so that
    // plural forms and digit groups fit the English words.
    if (text.empty()) {
        return table->localeId == ENGLISH_LOCALE_ID ? LocaleParameters{FormatNotFound(textId)}
                                                    : Resolve(m_englishLocalization, textId);
    }
    const auto& meta = table->localizationMeta;
    return {std::move(text), meta ? meta->GetStringParameters(textId) : LocalizationMeta::Parameters(),
            table->localeId};
}

Localizer::Table Localizer::ToLocalization(Localization localization, const std::string& id) const {
    auto table = std::make_shared<LoadedLocalization>();
    table->localeId = id;
    table->localization = std::move(localization);
    // A locale that is not among m_localizations still gets a table, but without fonts of its own.
    if (const auto data = std::ranges::find(m_localizations, id, &LocalizationData::Name);
        data != m_localizations.end()) {
        table->extraFallback = data->extraFallback;
        table->fontReference = data->fontReference;
    }
    return table;
}

void Localizer::OnContextStart() {
    const std::string version = BuildConfig::BuildVersion();
    // The current version is the default, so a device with none stored counts as up to date and
    // deletes nothing. The version is written after the comparison, which would otherwise always
    // match.
    if (KeyValueStore::GetString(LOCALIZATION_CACHE_VERSION, version) != version) {
        DeleteLoadedLocalization();
    }
    KeyValueStore::SetString(LOCALIZATION_CACHE_VERSION, version);
}

bool Localizer::HasCached(const std::string& locale) const {
    const std::string path = GetCachedLocalizationPath(locale);
    return !path.empty() && Files::Exists(path);
}

std::string Localizer::GetCachedLocalizationPath(const std::string& locale) const {
    // For "de-DE" the key is "localization_de-DE_cache_path".
    return m_userPrefs->GetString(Format(LOCALIZATION_CACHE_KEY, locale));
}

void Localizer::SetCachedLocalizationPath(const std::string& locale, const std::string& path) {
    m_userPrefs->SetString(Format(LOCALIZATION_CACHE_KEY, locale), path);
}

void Localizer::DeleteLoadedLocalization() {
    // The saved path stays behind. HasCached also looks for the file, so it reports no copy once
    // that is gone.
    if (!m_currentLocale.empty() && HasCached(m_currentLocale)) {
        Files::Delete(GetCachedLocalizationPath(m_currentLocale));
    }
}

} // namespace Kestrom
