/*
 * Finds pictures and templates by name in four lists. Two overloads of IdOf let one search and one
 * listing serve both kinds of entry, named references and sprites. Each getter only picks its
 * list, and a name without a match gives an empty result instead of an error.
 */
#include "meta/map/chapters/ChaptersViewConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace {

const std::string& IdOf(const ChaptersViewConfig::NamedReference& entry) {
    return entry.id;
}

// A sprite goes by its own name, so renaming one means changing the chapter list too. The sprite
// must not be null.
const std::string& IdOf(const Ref<Sprite>& sprite) {
    return sprite->Name();
}

template <class Entry>
Entry Named(const std::vector<Entry>& entries, std::string_view id) {
    for (const Entry& entry : entries) {
        if (IdOf(entry) == id) return entry;
    }
    // An empty entry rather than a null pointer, which lets the callers read its reference without
    // a check.
    return {};
}

template <class Entry>
std::vector<std::string> IdsOf(const std::vector<Entry>& entries) {
    std::vector<std::string> ids;
    for (const Entry& entry : entries) {
        ids.push_back(IdOf(entry));
    }
    return ids;
}

} // namespace

DESCRIBE(ChaptersViewConfig::NamedReference) {
    FIELDS(id, reference);
}

DESCRIBE(ChaptersViewConfig) {
    FIELDS(m_episodeTemplates, m_chapterPreviewImages, m_chapterImages, m_chapterChestViewConfigs);
}

AssetReference ChaptersViewConfig::GetEpisodeTemplate(std::string_view id) const {
    return Named(m_episodeTemplates, id).reference;
}

AssetReference ChaptersViewConfig::GetChapterChestViewConfig(std::string_view id) const {
    return Named(m_chapterChestViewConfigs, id).reference;
}

Ref<Sprite> ChaptersViewConfig::GetChapterPreviewImage(std::string_view name) const {
    return Named(m_chapterPreviewImages, name);
}

Ref<Sprite> ChaptersViewConfig::GetChapterBackgroundImage(std::string_view name) const {
    return Named(m_chapterImages, name);
}

std::vector<std::string> ChaptersViewConfig::GetTypeIds(Type type) const {
    switch (type) {
        case Type::EpisodeTemplate: return IdsOf(m_episodeTemplates);
        case Type::ChapterPreviewImage: return IdsOf(m_chapterPreviewImages);
        case Type::ChapterBackgroundImage: return IdsOf(m_chapterImages);
        case Type::ChapterChestViewConfig: return IdsOf(m_chapterChestViewConfigs);
    }
    // Reached only by a value outside the enumeration.
    return {};
}
