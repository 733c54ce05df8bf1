#pragma once

#include "backend/session/LoginState.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "ui/localization/Localizer.h"

class ContentPreloader;
class IAddressableCache;
class SkerryService;
class SkerryServices;
class SupportFonts;

namespace UI {

// Chooses the locale, and loads its table and the English one: from the backend when logged in, and otherwise or when
// that fails from the cache, and last from the build. A load always ends, if need be without its table.
class Localizer : public Kestrom::Localizer {
    DESCRIBED(Localizer, Kestrom::Localizer)

public:
    Localizer();
    ~Localizer() override;

    // The device's language as one of the game's locale texts, supported or not. Spanish in one of the listed regions
    // is Latin American.
    static std::string DetectUnlocalizedLocale(const std::vector<std::string>& latinSpanishRegions = {});
    // Whether the active table itself has the text.
    static bool HasLocalization(const std::string& textId);
    // Its two largest units, or from three days on the days alone.
    static std::string GetLocalizedTimeSpan(TimeSpan span);

    void Init(InitCallback onInitDone) override;
    void Reset() override;
    void Dispose() override;

    // The player's choice, else the device's language, else English.
    std::string DetectLocale() const;
    bool SupportLocalization(const std::string& locale) const;

    void SetLocale(const std::string& locale, Delegate<> onComplete) override;
    // From the build's table, whatever the login state. It loads when subscribed.
    Observable<> SetLocale(const std::string& locale);
    void RefreshLocalization();
    void NextLocale(Delegate<> onComplete = {});
    void SetActiveLocalization(const std::string& localeId);
    // The locale, after every activation.
    Observable<std::string> LocalizationChangeObservable() const { return m_localizationChangedSubject; }

    Observable<bool> EnsureFontAtlas(const std::string& text) override;
    Observable<bool> EnsureFontAtlas(const std::vector<std::string>& texts);

private:
    void OnContextStart() override;
    void Choose(const std::string& locale);
    void SelectLocale(const std::string& locale) { SetLocale(locale, {}); }
    Routine OnLoginStateChanged(LoginState state, InitCallback onInitDone);
    Routine SwitchTo(std::string locale, Delegate<> onComplete);
    Routine LoadLocalization(LoginState state, std::string locale);
    Routine DownloadToCache(std::string locale);
    Task<bool> LoadCached(std::string locale);
    Routine LoadLocal(std::string locale);
    Table SaveLocalization(Localization localization, const std::string& locale);
    Table KeepLocalization(Table table, const std::string& locale);
    Task<bool> CheckCharacters(const Table& table);
    Task<bool> EnsureCharacters(Observable<std::u32string> characters, Table table);
    void ClearExtraFallbacks();
    SupportFonts& Fonts();
    void UnloadHandles();

    Inject<SkerryService> m_skerryService;
    Inject<SkerryServices> m_skerryServices;
    Inject<ContentPreloader> m_preloader;
    Inject<IAddressableCache> m_assetCache;

    std::unique_ptr<SupportFonts> m_supportFonts;
    Subject<std::string> m_localizationChangedSubject;
    std::map<std::string, Table> m_loadedLocalizations;
    // The tables read from the build, with the text that each was read from; they outlast a reset.
    struct BuiltTable {
        std::string text;
        Table table;
    };
    std::map<std::string, BuiltTable> m_builtTables;
    std::vector<AssetHandle> m_handles;
    SubscriptionBag m_disposables;
    // A new load ends the one before.
    SubscriptionBag m_loadOperations;
    bool m_loadingInProgress = false;
    std::size_t m_currentGameLocale = 0;
};

} // namespace UI
