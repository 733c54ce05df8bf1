/*
 * Fills a view by name: ReloadTags groups the content tags below it, and SetTagContent hands a
 * value to each tag in the group of that name. The table is kept apart from the tags, so a value
 * without a tag can still be read through GetContent. Tags must be loaded before SetContent, or
 * its values reach none.
 */
#include "ui/view/UIView.h"

#include "engine/reflect/Describe.h"
#include "ui/view/ContentTag.h"

DESCRIBE(UIView) {}

void UIView::SetContent(const ContentTable& content) {
    m_content = content;
    for (const auto& [key, value] : content) {
        SetTagContent(key, value);
    }
}

void UIView::AddContent(const std::string& key, const ContentValue& value) {
    m_content.Set(key, value);
}

void UIView::SetTagContent(const std::string& name, const ContentValue& value) {
    // FindTags returns a copy, so a tag that causes ReloadTags does not upset this loop.
    for (const Ref<ContentTag>& tag : FindTags(name)) {
        // A tag may have been destroyed since the last ReloadTags.
        if (tag) {
            tag->SetContent(value);
        }
    }
}

void UIView::ReloadTags() {
    m_tags.clear();
    for (const Ref<ContentTag>& tag : GetComponentsInChildren<ContentTag>()) {
        m_tags[tag->Tag()].push_back(tag);
    }
}

Ref<ContentTag> UIView::FindTag(const std::string& name) const {
    // Of several tags with one name, the first that was loaded is returned.
    const std::vector<Ref<ContentTag>> tags = FindTags(name);
    return tags.empty() ? nullptr : tags.front();
}

std::vector<Ref<ContentTag>> UIView::FindTags(const std::string& name) const {
    const auto found = m_tags.find(name);
    return found == m_tags.end() ? std::vector<Ref<ContentTag>>() : found->second;
}
