#pragma once

#include "core/util/runtime/SceneBehaviour.h"

// Replaces its object by a copy of a template, with the same name, pose and place among its siblings.
class TemplatePlaceholder : public SceneBehaviour {
    DESCRIBED(TemplatePlaceholder, SceneBehaviour)

protected:
    virtual void CopyPose(Transform& instance) const;

private:
    void OnAwake() override;

    Ref<SceneObject> m_template;
};

// Also hands on its rectangle.
class UITemplatePlaceholder : public TemplatePlaceholder {
    DESCRIBED(UITemplatePlaceholder, TemplatePlaceholder)

    void CopyPose(Transform& instance) const override;
};
