#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/DataAsset.h"

class Sprite;

// The pictures and templates that the chapter list refers to by name. A lookup gives the first match, or nothing.
class ChaptersViewConfig : public DataAsset {
    DESCRIBED(ChaptersViewConfig, DataAsset)

public:
    enum class Type { EpisodeTemplate, ChapterPreviewImage, ChapterBackgroundImage, ChapterChestViewConfig };

    struct NamedReference {
        DESCRIBED(NamedReference)

        std::string id;
        AssetReference reference;
    };
    // An episode's map, and a chapter's chest look, each under the name that the chapter list gives it.
    using EpisdeTemplateContainer = NamedReference;
    using ChapterChestViewConfigContainer = NamedReference;

    AssetReference GetEpisodeTemplate(std::string_view id) const;
    AssetReference GetChapterChestViewConfig(std::string_view id) const;
    Ref<Sprite> GetChapterPreviewImage(std::string_view name) const;
    Ref<Sprite> GetChapterBackgroundImage(std::string_view name) const;
    // The names that a chapter list may use.
    std::vector<std::string> GetTypeIds(Type type) const;

private:
    std::vector<EpisdeTemplateContainer> m_episodeTemplates;
    std::vector<Ref<Sprite>> m_chapterPreviewImages;
    std::vector<Ref<Sprite>> m_chapterImages;
    std::vector<ChapterChestViewConfigContainer> m_chapterChestViewConfigs;
};
