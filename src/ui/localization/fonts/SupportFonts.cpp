/*
 * Makes characters drawable by adding loaded fonts to the fallback lists of the used fonts.
 * GenerateAtlas measures what is missing, adds the locale's and the default font, measures again,
 * and turns to the script fonts only for what is left. Requests for the same reference share one
 * load through a map of replaying subjects, where a failed load arrives as a null font. The
 * fallback lists are changed in place, and m_supportFonts records what RemoveSupportFonts has to
 * take out again.
 */
#include "ui/localization/fonts/SupportFonts.h"

#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "engine/ui/text/Font.h"

namespace {

enum class Place { First, Last };

void AddFallback(Font& target, const Ref<Font>& fallback, Place place) {
    std::vector<Ref<Font>> fallbacks = target.Fallbacks();
    if (fallback && std::ranges::count(fallbacks, fallback) == 0) {
        // With fallbacks [A, B], adding C gives [C, A, B] for First and [A, B, C] for Last. A font
        // that is already listed keeps its position, whichever place is asked for.
        fallbacks.insert(place == Place::First ? fallbacks.begin() : fallbacks.end(), fallback);
        target.SetFallbacks(std::move(fallbacks));
    }
}

void RemoveFallback(Font& target, const Ref<Font>& fallback) {
    std::vector<Ref<Font>> fallbacks = target.Fallbacks();
    if (std::erase(fallbacks, fallback) > 0) {
        target.SetFallbacks(std::move(fallbacks));
    }
}

} // namespace

SupportFonts::SupportFonts(std::vector<Ref<Font>> usedFonts, AssetReference defaultFont, Ref<IAddressableCache> cache,
                           std::vector<AssetReference> scriptFonts)
    : m_usedFonts(std::move(usedFonts)),
      m_defaultFont(std::move(defaultFont)),
      m_cache(std::move(cache)),
      m_scriptFonts(std::move(scriptFonts)) {}

std::u32string SupportFonts::GetMissingChars(std::u32string characters) const {
    // Only the first used font is measured, though all of them receive the support fonts. Without
    // used fonts nothing counts as missing, so GenerateAtlas loads nothing and gives true.
    return m_usedFonts.empty() ? std::u32string() : GetMissingCharacters(*m_usedFonts[0], std::move(characters));
}

std::vector<const Font*> SupportFonts::EnumerateFonts(const Font& font) {
    std::vector<const Font*> fonts = {&font};
    // Each font once, in the order in which a text looks for its letters: depth first through the fallbacks.
    const auto visit = [&fonts](const auto& self, const Font& current) -> void {
        for (const Ref<Font>& fallback : current.Fallbacks()) {
            // This check also ends cycles: if A falls back to B and B to A, the walk from A gives
            // A, B and stops.
            if (!fallback || std::ranges::find(fonts, fallback.Get()) != fonts.end()) continue;
            // Added before its own fallbacks are visited: for a font with [A, B], where A has [C],
            // the order is font, A, C, B.
            fonts.push_back(fallback.Get());
            self(self, *fallback);
        }
    };
    visit(visit, font);
    return fonts;
}

std::u32string SupportFonts::GetMissingCharacters(const Font& font, std::u32string characters) {
    const std::vector<const Font*> fonts = EnumerateFonts(font);
    std::erase_if(characters, [&fonts](char32_t character) {
        return std::ranges::any_of(fonts,
                                   [character](const Font* each) { return each->HasCharacter(character, false); });
    });
    return characters;
}

// The parameters are values because a coroutine keeps its own copies across co_await, while a
// reference could outlive what the caller passed.
Task<bool> SupportFonts::GenerateAtlas(std::u32string characters, AssetReference localeFont) {
    if (!GetMissingChars(characters).empty()) {
        GenerateSupportFonts(co_await GetFonts(localeFont));
    }
    // The script fonts are large, and loaded only for a text that needs them.
    if (!GetMissingChars(characters).empty() && !m_scriptFonts.empty()) {
        std::vector<Observable<Ref<Font>>> downloads;
        for (const AssetReference& reference : m_scriptFonts) {
            downloads.push_back(Download(reference));
        }
        std::vector<Ref<Font>> fonts = co_await Streams::Collect<Ref<Font>>(std::move(downloads));
        // Failed loads must go, or GenerateSupportFonts would record a null as a support font.
        std::erase(fonts, nullptr);
        GenerateSupportFonts(fonts);
    }
    co_return GetMissingChars(characters).empty();
}

Observable<std::vector<Ref<Font>>> SupportFonts::GetFonts(const AssetReference& localeFont) {
    // If both references are the same, the font comes twice, and GenerateSupportFonts passes over
    // the second.
    return Streams::Collect<Ref<Font>>({Download(localeFont), Download(m_defaultFont)})
        .Map([](std::vector<Ref<Font>> fonts) {
            std::erase(fonts, nullptr);
            return fonts;
        });
}

Observable<Ref<Font>> SupportFonts::Download(const AssetReference& reference) {
    if (!reference.IsSet()) {
        return Streams::Just(Ref<Font>());
    }
    const auto [entry, isNew] = m_fontDownloads.try_emplace(reference);
    // A copy, because a failure erases the map entry, perhaps before Subscribe returns, and a
    // reference to it would dangle.
    const ReplaySubject<Ref<Font>> download = entry->second;
    if (isNew) {
        const auto onLoaded = [download](const Ref<Font>& font) { download.CompleteWith(font); };
        const auto onFailed = [this, reference, download](const StreamError& error) {
            Debug::LogErrorFormat("[Localizer] The font {0} failed to load: {1}", reference.RuntimeKey(),
                                  error.Message());
            // Erased before the waiters are told, so that one that asks again at once starts a new
            // load instead of being given the replayed null.
            m_fontDownloads.erase(reference);
            download.CompleteWith(nullptr);
        };
        m_cache->LoadAsset<Font>(reference, AutoRelease::Disabled).Subscribe(m_running, onLoaded, onFailed);
    }
    return download;
}

void SupportFonts::CancelDownloads() {
    m_running.Clear();
    // The loop runs over a copy, since it erases entries and a waiter that is told may add new
    // ones. Finished loads stay in the map for later requests.
    for (const auto& [reference, download] : std::map(m_fontDownloads)) {
        if (!download.IsStopped()) {
            m_fontDownloads.erase(reference);
            download.CompleteWith(nullptr);
        }
    }
}

void SupportFonts::GenerateSupportFonts(const std::vector<Ref<Font>>& fonts) {
    for (const Ref<Font>& font : fonts) {
        if (std::ranges::count(m_supportFonts, font) == 0) {
            m_supportFonts.push_back(font);
        }
        // Also a known one: it may have left with a locale that had it as an extra fallback.
        for (const Ref<Font>& used : m_usedFonts) {
            AddFallback(*used, font, Place::Last);
        }
    }
}

void SupportFonts::RemoveSupportFonts() {
    // The finished downloads stay in m_fontDownloads, so a later GenerateAtlas can put these fonts
    // back without a new load.
    for (const Ref<Font>& font : std::exchange(m_supportFonts, {})) {
        for (const Ref<Font>& used : m_usedFonts) {
            RemoveFallback(*used, font);
        }
    }
}

void SupportFonts::AddExtraFallbacks(const ExtraFallbacks& fallbacks) const {
    for (const auto& extra : fallbacks) {
        // Each goes to the front, so for one target the extras X, Y end up as [Y, X, ...]. The
        // target must not be null; a null fallback is ignored.
        AddFallback(*extra.m_targetFont, extra.m_fallbackFont, Place::First);
    }
}

void SupportFonts::RemoveExtraFallbacks(const ExtraFallbacks& fallbacks) const {
    for (const auto& extra : fallbacks) {
        RemoveFallback(*extra.m_targetFont, extra.m_fallbackFont);
    }
}
