#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class ChapterManager;
class IAddressableCache;
class LocalizedRichText;
class RectTransform;
class SceneObject;
class Transform;
class UIArrowButton;

// Pages through the finished pictures of the completed chapters, from the one that the content's "chapterIndex" names.
class ChapterBrowserPopup : public UI::Popup {
    DESCRIBED(ChapterBrowserPopup, UI::Popup)

public:
    static constexpr const char* ChapterIndex = "chapterIndex";
    static constexpr float EpisodeTemplateWidth = 1920;

    void Init(const ContentTable& content) override;
    void Close() override;
    void OnDestroy() override;
    bool SupportsLocalizationScreenshots() const override { return false; }
    // -1 is left, 1 is right.
    void OnArrowButtonClick(int direction);

private:
    struct Page {
        int chapter = 0;
        AssetReference reference;
        // Empty until it has loaded.
        Ref<SceneObject> picture;
    };

    void ListPages(int openedChapter);
    Routine Open(int chapter);
    Task<bool> LoadEpisodeTemplates(int chapter);
    Ref<SceneObject> CreateEpisodeTemplate(const SceneObject* original, int page) const;
    void ShowNewEpisodeTemplate(int previousPage);
    void RefreshName();
    void UpdateArrows();

    Ref<RectTransform> m_banner;
    Ref<Transform> m_container;
    Ref<UIArrowButton> m_leftButton;
    Ref<UIArrowButton> m_rightButton;
    Ref<SceneObject> m_exitButton;
    Ref<LocalizedRichText> m_chapterNameTitle;
    Inject<ChapterManager> m_chapterManager;
    Inject<IAddressableCache> m_addressableCache;

    // Every episode, from left to right.
    std::vector<Page> m_pages;
    int m_currentPage = 0;
    Tween m_move;
    // Whether the popups are scaled to the screen's width for the pages, until it closes.
    bool m_scaledToWidth = false;
};
