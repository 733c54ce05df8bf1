/*
 * Chooses the player's locale, loads its table of texts and makes it active together with its
 * fonts. Init loads English and the current locale for each login state that arrives; the callback
 * form of SetLocale and RefreshLocalization load one locale through SwitchTo. LoadLocalization
 * tries the downloaded table first and the build's second, and the results gather in
 * m_loadedLocalizations, where SetActiveLocalization looks them up. Work in m_loadOperations is
 * dropped when a newer request comes.
 */
#include "content/localization/GameLocalizer.h"

#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "content/backend/LoginOutcomes.h"
#include "content/catalog/ContentPreloader.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Font.h"
#include "ui/localization/fonts/StringSanitizer.h"
#include "ui/localization/fonts/SupportFonts.h"

namespace {

const std::vector<std::string> LATIN_SPAIN_VARIANTS = {"419", "AR", "BO", "CL", "CO", "CP", "CR",
                                                       "DO",  "EC", "SV", "GT", "HN", "MX", "NI",
                                                       "PA",  "PY", "PE", "PR", "UY", "VE", "US"};

// The languages whose locale does not depend on the region.
const std::map<std::string, std::string> LocaleOfLanguage = {
    {"fr", "fr-FR"}, {"it", "it-IT"}, {"de", "de-DE"}, {"ja", "ja-JP"}, {"ko", "ko-KR"}, {"ru", "ru-RU"},
    {"pl", "pl-PL"}, {"tr", "tr-TR"}, {"id", "id-ID"}, {"in", "id-ID"}, {"fi", "fi-FI"}, {"ar", "ar-AE"}};

constexpr int WholeDaysFrom = 3;

Kestrom::Localizer::Locale ReadLocaleId() {
    const DeviceProfile& device = Device::Current().Profile();
    return {device.language, device.region};
}

std::optional<Localization> ParseTable(std::string_view text) {
    std::optional<Localization> table = TryFromJsonText<Localization>(text);
    // JSON that parses but has no object under "strings" counts as unusable, so the callers turn
    // to their next source.
    return table && table->strings.IsObject() ? table : std::nullopt;
}

std::optional<Localization> ReadTable(const std::string& path) {
    return ParseTable(Files::TryRead(path).value_or(""));
}

} // namespace

namespace UI {

DESCRIBE(Localizer) {
    INJECTS(m_skerryService, m_skerryServices, m_preloader, m_assetCache);
    type.Method("SetLocale", &Localizer::SelectLocale);
}

Localizer::Localizer() = default;
Localizer::~Localizer() = default;

void Localizer::OnContextStart() {
    Super::OnContextStart();
    m_currentLocale = DetectLocale();
    // What the device shows before the texts have loaded, as the terms, is in its language, and reads its way.
    RowLayout::SetRightToLeft(IsArabic());
    SetInstance(this);
    // A player's name, a team mate's words or what the player types may be in letters that the language being shown
    // needs nowhere else.
    Font::SetMissingLettersHandler([](const std::u32string& letters) {
        // The handler looks the localizer up at each call and captures no pointer to it. With none
        // present, the letters are reported as sought straight away.
        const auto localizer = Instance();
        if (!localizer) return Font::MissingLettersSought(letters);
        std::string text;
        for (const char32_t letter : letters)
            Utf8::Append(text, letter);
        // The result is ignored: the letters count as sought whether or not the atlas could be
        // made, so the font gets its answer in both cases.
        localizer->EnsureFontAtlas(text).Subscribe(Owner::Run(),
                                                   [letters](bool) { Font::MissingLettersSought(letters); });
    });
}

// No locale's fallbacks stand in the fonts until its table is active.
void Localizer::ClearExtraFallbacks() {
    for (const LocalizationData& data : m_localizations) {
        Fonts().RemoveExtraFallbacks(data.extraFallback);
    }
}

SupportFonts& Localizer::Fonts() {
    if (!m_supportFonts) {
        m_supportFonts = std::make_unique<SupportFonts>(m_usedFontAssets, m_defaultFontReference, m_assetCache,
                                                        m_scriptFontReferences);
    }
    return *m_supportFonts;
}

void Localizer::Init(InitCallback onInitDone) {
    // A call during a load or after it returns without running its onInitDone.
    if (m_isInit || m_loadingInProgress) {
        return;
    }
    m_loadingInProgress = true;
    m_loadedLocalizations.clear();
    ClearExtraFallbacks();
    LoginOutcomes::UntilLoggedIn(*m_skerryService).Subscribe(m_disposables, [this, onInitDone](LoginState state) {
        // A new login state drops the load begun for the one before, so the tables match the
        // latest state.
        m_loadOperations.Clear();
        OnLoginStateChanged(state, onInitDone).Start(m_loadOperations);
    });
}

void Localizer::Reset() {
    // The login subscription goes first, so that no state can start another load while the rest is
    // taken down. The running loads go before the handles that they wait on are released.
    // m_builtTables is kept for the next Init.
    m_disposables.Clear();
    m_loadOperations.Clear();
    Fonts().CancelDownloads();
    UnloadHandles();
    m_isInit = false;
    m_loadingInProgress = false;
    m_loadedLocalizations.clear();
}

void Localizer::Dispose() {
    // Taken out first, so that missing letters no longer lead to a localizer that is being taken
    // down.
    Font::SetMissingLettersHandler({});
    Reset();
    Fonts().RemoveSupportFonts();
    SetInstance(nullptr);
    Super::Dispose();
}

void Localizer::UnloadHandles() {
    // The list is emptied before the first release, so no handle can be released twice.
    for (const AssetHandle& handle : std::exchange(m_handles, {})) {
        if (handle.IsValid()) {
            handle.Release();
        }
    }
}

// Choosing the locale

std::string Localizer::DetectUnlocalizedLocale(const std::vector<std::string>& latinSpanishRegions) {
    const auto [language, region] = ReadLocaleId();
    if (language == "es") {
        // "es" with region MX gives "es-419", and with ES it gives "es-ES", as does any region not
        // in the list.
        return std::ranges::count(latinSpanishRegions, region) > 0 ? "es-419" : "es-ES";
    }
    if (language == "zh") {
        // Region CN alone leads to "zh-CN"; HK, for one, gets "zh-TW".
        return region == "CN" ? "zh-CN" : "zh-TW";
    }
    // Portuguese of any other region falls through to the table, which has no "pt", and so ends in
    // English.
    if (language == "pt" && region == "BR") {
        return "pt-BR";
    }
    const auto found = LocaleOfLanguage.find(language);
    return found == LocaleOfLanguage.end() ? ENGLISH_LOCALE_ID : found->second;
}

std::string Localizer::DetectLocale() const {
    // A saved choice goes before the device's language, but is read only once the preferences are
    // initialized.
    std::string locale = m_userPrefs->IsInit() ? m_userPrefs->GetString(SELECTED_LOCALE) : "";
    if (locale.empty()) {
        locale = DetectUnlocalizedLocale(LATIN_SPAIN_VARIANTS);
    }
    // The saved choice is checked as well, so a locale that is not in Locales() turns into
    // English.
    return SupportLocalization(locale) ? locale : ENGLISH_LOCALE_ID;
}

bool Localizer::SupportLocalization(const std::string& locale) const {
    return std::ranges::count(Locales(), locale) > 0;
}

void Localizer::Choose(const std::string& locale) {
    m_currentLocale = locale;
    m_userPrefs->SetString(SELECTED_LOCALE, locale);
    // Init does nothing while this is set; the load that follows clears it again.
    m_loadingInProgress = true;
}

void Localizer::SetLocale(const std::string& locale, Delegate<> onComplete) {
    Choose(locale);
    // Drops a switch still under way, which could otherwise make its older locale active after
    // this one.
    m_loadOperations.Clear();
    SwitchTo(locale, std::move(onComplete)).Start(m_loadOperations);
}

Observable<> Localizer::SetLocale(const std::string& locale) {
    Choose(locale);
    // This form takes the build's table directly, with no wait for a login and no look at
    // downloaded files. The choice is saved at the call itself, before the table is there.
    return LoadLocal(locale).AsObservable().Do([this] {
        m_loadingInProgress = false;
        SetActiveLocalization(m_currentLocale);
    });
}

void Localizer::RefreshLocalization() {
    m_loadOperations.Clear();
    // Detects the locale afresh from preferences and device, and unlike SetLocale saves nothing.
    m_currentLocale = DetectLocale();
    SwitchTo(m_currentLocale, {}).Start(m_loadOperations);
}

void Localizer::NextLocale(Delegate<> onComplete) {
    // With 12 localizations, index 11 is followed by 0. The list must not be empty, as the
    // remainder would divide by zero.
    m_currentGameLocale = (m_currentGameLocale + 1) % m_localizations.size();
    SetLocale(m_localizations[m_currentGameLocale].Name(), std::move(onComplete));
}

void Localizer::SetActiveLocalization(const std::string& localeId) {
    if (m_activeLocalization) {
        // The former locale's fallbacks are taken out before the new ones go in, or they would
        // pile up with every switch.
        Fonts().RemoveExtraFallbacks(m_activeLocalization->extraFallback);
    }
    const auto loaded = m_loadedLocalizations.find(localeId);
    // English stands in for a locale that did not load. If English is missing too, the active
    // table is null, which the users of it test for.
    m_activeLocalization = loaded == m_loadedLocalizations.end() ? m_englishLocalization : loaded->second;
    if (m_activeLocalization) {
        Fonts().AddExtraFallbacks(m_activeLocalization->extraFallback);
    }
    // Set before the change is announced, so listeners that lay out their rows in response already
    // have the new direction.
    RowLayout::SetRightToLeft(IsArabic());
    RaiseLocalizationChanged();
    m_localizationChangedSubject.Emit(localeId);
}

// Loading

Routine Localizer::OnLoginStateChanged(LoginState state, InitCallback onInitDone) {
    // The loader may come here before the context has started.
    if (m_currentLocale.empty()) {
        m_currentLocale = DetectLocale();
    }
    std::vector<Routine> loads;
    // English is loaded whatever the locale, because SetActiveLocalization falls back on it.
    loads.push_back(LoadLocalization(state, ENGLISH_LOCALE_ID));
    if (m_currentLocale != ENGLISH_LOCALE_ID) {
        loads.push_back(LoadLocalization(state, m_currentLocale));
    }
    // Both tables have to be in before one is made active, or the lookup below could miss the
    // player's own.
    co_await WhenAll(std::move(loads));
    m_isInit = true;
    m_loadingInProgress = false;
    SetActiveLocalization(m_currentLocale);
    // Runs last, so the callback finds the flags set and the texts active.
    onInitDone(GetTypeInfo());
}

Routine Localizer::SwitchTo(std::string locale, Delegate<> onComplete) {
    co_await LoadLocalization(co_await LoginOutcomes::UntilLoggedIn(*m_skerryService).First(), locale);
    m_loadingInProgress = false;
    SetActiveLocalization(locale);
    onComplete();
}

Routine Localizer::LoadLocalization(LoginState state, std::string locale) {
    // A login still under way has not said whether the backend's tables can be had: the callers wait for its end.
    if (state == LoginState::LoggingIn) {
        Debug::LogErrorFormat("Cannot load localization when login state is '{0}'", EnumName(state));
        co_return;
    }
    if (state == LoginState::LoggedIn) {
        // Saves only the path of the file. The table is read by LoadCached below, so after a
        // failed download the file of an earlier one is still used.
        co_await DownloadToCache(locale);
    }
    if (!co_await LoadCached(locale)) {
        co_await LoadLocal(locale);
    }
}

Routine Localizer::DownloadToCache(std::string locale) {
    co_await m_preloader->CatalogLoaded().WhereTrue().First();
    const std::string fileName = locale + ".json";
    try {
        const SkerryAssets::Paths paths = co_await m_skerryServices->SkerryAssets()->LoadAsset(fileName);
        SetCachedLocalizationPath(locale, paths.at(fileName));
    } catch (const std::exception& failure) {
        // The failure goes no further, which lets LoadLocalization carry on with the cached file
        // or the build's.
        Debug::LogErrorFormat("[Localizer] {0} could not be downloaded: {1}", fileName, failure.what());
    }
}

Task<bool> Localizer::LoadCached(std::string locale) {
    if (!HasCached(locale)) {
        co_return false;
    }
    // The worker gets a copy of the path and touches no member of the localizer.
    std::optional<Localization> localization =
        co_await WorkerPool::Run([path = GetCachedLocalizationPath(locale)] { return ReadTable(path); });
    if (!localization) {
        Debug::LogErrorFormat("[Localizer] The downloaded table of {0} cannot be read", locale);
        co_return false;
    }
    // The outcome of the font check is not looked at: a table that could be read counts as loaded
    // even if its atlas could not be made.
    co_await CheckCharacters(SaveLocalization(std::move(*localization), locale));
    co_return true;
}

Routine Localizer::LoadLocal(std::string locale) {
    co_await m_preloader->CatalogLoaded().WhereTrue().First();
    const AssetHandleOf<Ref<TextAsset>> handle = KeyedAssets::Load<TextAsset>(locale);
    // Kept before the wait, so that Reset can release the handle even when it cancels this routine
    // midway.
    m_handles.push_back(handle);
    co_await Until([handle] { return handle.IsDone(); });

    const Ref<TextAsset> file = handle.Result();
    // A table that the build gave before is the same table while its text is the same, so a start after a reset
    // need not read it again.
    if (const auto built = m_builtTables.find(locale);
        file && built != m_builtTables.end() && built->second.text == file->Text()) {
        KeepLocalization(built->second.table, locale);
    } else if (std::optional<Localization> localization = file ? ParseTable(file->Text()) : std::nullopt) {
        // The text is stored beside the table, for the next load of this locale to compare with.
        m_builtTables[locale] = {file->Text(), SaveLocalization(std::move(*localization), locale)};
    } else {
        Debug::LogErrorFormat("[Localizer] The build has no usable table of {0}", locale);
    }
}

Localizer::Table Localizer::SaveLocalization(Localization localization, const std::string& locale) {
    return KeepLocalization(ToLocalization(std::move(localization), locale), locale);
}

Localizer::Table Localizer::KeepLocalization(Table table, const std::string& locale) {
    m_loadedLocalizations[locale] = table;
    if (locale == ENGLISH_LOCALE_ID) {
        // Held apart from the map as well, so that clearing the loaded tables in Init or Reset
        // leaves the fallback in place.
        m_englishLocalization = table;
    }
    return table;
}

// Fonts

Observable<bool> Localizer::EnsureFontAtlas(const std::string& text) {
    // The characters are gathered on the spot here, while the overload for many texts leaves that
    // to a worker. Both take the table that is active at the call, so a later switch does not
    // change which font is filled.
    return EnsureCharacters(Streams::Just(StringSanitizer::Instance().DistinctCharacters({text})), m_activeLocalization)
        .AsObservable();
}

Observable<bool> Localizer::EnsureFontAtlas(const std::vector<std::string>& texts) {
    const auto characters = WorkerPool::Run([texts] { return StringSanitizer::Instance().DistinctCharacters(texts); });
    return EnsureCharacters(characters, m_activeLocalization).AsObservable();
}

Task<bool> Localizer::CheckCharacters(const Table& table) {
    const auto characters = WorkerPool::Run(
        [texts = table->localization.AllStrings()] { return StringSanitizer::Instance().DistinctCharacters(texts); });
    return EnsureCharacters(characters, table);
}

Task<bool> Localizer::EnsureCharacters(Observable<std::u32string> characters, Table table) {
    try {
        std::u32string wanted = co_await characters;
        // Without a table an empty reference is passed, so the atlas can be asked for before any
        // locale is active.
        co_return co_await Fonts().GenerateAtlas(std::move(wanted), table ? table->fontReference : AssetReference());
    } catch (const std::exception& failure) {
        Debug::LogErrorFormat("[Localizer] The font check failed: {0}", failure.what());
        // An exception becomes false, so those who wait need to handle no error.
        co_return false;
    }
}

// Texts

bool Localizer::HasLocalization(const std::string& textId) {
    const Table table = Instance() ? Instance()->ActiveLocalization() : nullptr;
    // An id whose text is empty counts as missing, as does any id while no table is active.
    return table && !table->localization.GetString(textId).value_or("").empty();
}

std::string Localizer::GetLocalizedTimeSpan(TimeSpan span) {
    const TextArguments arguments{
        {"d", span.Days()}, {"hours", span.Hours()}, {"minutes", span.Minutes()}, {"s", span.Seconds()}};
    // From exactly three days on, only the days are shown.
    if (span.Days() >= WholeDaysFrom) {
        return Localize("GENERIC/daysWhole", arguments);
    }
    std::vector<std::string> units;
    if (span.Days() > 0) {
        units.push_back("GENERIC/days");
    }
    if (span.Hours() > 0) {
        units.push_back("GENERIC/hours");
    }
    // Minutes go in even at zero when nothing larger is there, so 40 seconds read as 0 minutes and
    // 40 seconds.
    if (span.Minutes() > 0 || units.empty()) {
        units.push_back("GENERIC/minutes");
    }
    units.push_back("GENERIC/seconds");
    // Shows the two largest units gathered: 2 days, 5 hours and 10 minutes give days and hours,
    // and 2 days and 10 minutes give days and minutes. Seconds are added in every case, so a
    // second unit exists even for 5 hours sharp.
    return Strings::TrimStart(Localize(units[0], arguments) + " " + Localize(units[1], arguments));
}

} // namespace UI
