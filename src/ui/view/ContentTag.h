#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "ui/view/ContentTable.h"

// Applies the value that its view holds under its name to its own object. The view only finds tags that are active when
// it wakes. Authored as its name: "VisibilityTag": "showAd".
class ContentTag : public SceneBehaviour {
    DESCRIBED(ContentTag, SceneBehaviour)

public:
    const std::string& Tag() const { return m_tag; }
    virtual void SetContent(const ContentValue& value) = 0;

protected:
    std::string m_tag;
};
