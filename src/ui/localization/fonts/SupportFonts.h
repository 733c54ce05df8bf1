#pragma once

#include "engine/async/Task.h"
#include "ui/localization/Localizer.h"

class IAddressableCache;

// Keeps the fallback lists of the game's fonts such that every text can be drawn. Fonts that are only needed for some
// texts are loaded by key, once, and then stand behind all of the game's fonts for the rest of the run.
class SupportFonts : public Object {
public:
    using ExtraFallbacks = std::vector<Kestrom::Localizer::ExtraFallback>;

    SupportFonts(std::vector<Ref<Font>> usedFonts, AssetReference defaultFont, Ref<IAddressableCache> cache,
                 std::vector<AssetReference> scriptFonts = {});

    // Whether all the characters can be drawn, after loading the locale's and the default font if any was missing,
    // and then the script fonts if any still is.
    Task<bool> GenerateAtlas(std::u32string characters, AssetReference localeFont);
    // Starts the loads that have not been started, and gives the fonts that could be had, the locale's first.
    Observable<std::vector<Ref<Font>>> GetFonts(const AssetReference& localeFont);

    void AddExtraFallbacks(const ExtraFallbacks& fallbacks) const;
    void RemoveExtraFallbacks(const ExtraFallbacks& fallbacks) const;

    // Those who wait for one are told that it failed, and the next request starts it anew.
    void CancelDownloads();

    // The font and its fallbacks, each once, in the order in which a text looks for its letters.
    static std::vector<const Font*> EnumerateFonts(const Font& font);
    // Those that neither the font nor any of its fallbacks has.
    static std::u32string GetMissingCharacters(const Font& font, std::u32string characters);
    void RemoveSupportFonts();

private:
    // Those that neither the primary font nor its fallbacks have.
    std::u32string GetMissingChars(std::u32string characters) const;
    Observable<Ref<Font>> Download(const AssetReference& reference);
    void GenerateSupportFonts(const std::vector<Ref<Font>>& fonts);

    std::vector<Ref<Font>> m_usedFonts;
    AssetReference m_defaultFont;
    Ref<IAddressableCache> m_cache;
    std::vector<AssetReference> m_scriptFonts;
    std::map<AssetReference, ReplaySubject<Ref<Font>>> m_fontDownloads;
    SubscriptionBag m_running;
    std::vector<Ref<Font>> m_supportFonts;
};
