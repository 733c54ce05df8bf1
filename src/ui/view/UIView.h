#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Delegate.h"
#include "ui/view/ContentTable.h"

#include <map>
#include <optional>
#include <vector>

class ContentTag;

// A popup or banner that is filled from a content table: each value goes to all the content tags of its name.
class UIView : public SceneBehaviour {
    DESCRIBED(UIView, SceneBehaviour)

public:
    // Replaces the table, and fills the tags.
    virtual void SetContent(const ContentTable& content);
    // Changes the table only.
    virtual void AddContent(const std::string& key, const ContentValue& value);
    // Changes the tags only.
    void SetTagContent(const std::string& name, const ContentValue& value);

    void ReloadTags();
    Ref<ContentTag> FindTag(const std::string& name) const;
    std::vector<Ref<ContentTag>> FindTags(const std::string& name) const;

    // Throws when the value is of another type.
    template <class T>
    std::optional<T> GetContent(const std::string& name) const {
        const ContentValue* value = m_content.Find(name);
        return value && !value->IsNull() ? std::optional<T>(value->As<T>()) : std::nullopt;
    }
    template <class T>
    T GetContentValue(const std::string& name, T defaultValue) const {
        return GetContent<T>(name).value_or(defaultValue);
    }
    // Empty when there is none.
    std::string GetContentText(const std::string& name) const { return GetContentValue(name, std::string()); }

    // Calls the Delegate<> or Delegate<void(T)> of that name, if there is one.
    void RunCallback(const std::string& name) const { GetContentValue(name, Delegate<>())(); }
    template <class T>
    void RunCallback(const std::string& name, T parameter) const {
        GetContentValue(name, Delegate<void(T)>())(parameter);
    }

protected:
    // An override must call this one.
    void OnAwake() override { ReloadTags(); }

    ContentTable m_content;

private:
    std::map<std::string, std::vector<Ref<ContentTag>>> m_tags;
};
