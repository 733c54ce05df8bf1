#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/reflect/Described.h"
#include "ui/localization/TextArguments.h"

#include <vector>

class Camera;
class Label;
class SceneObject;

// Where a text is shown, for the localization screenshot tool. Its width and height are never negative.
struct LocalizedElementMarker {
    LocalizedElementMarker(std::string key, std::string uniquenessHash, Rect area);

    // One for each key, in world space.
    static std::vector<LocalizedElementMarker> Of(const Label& label, const std::vector<std::string>& keys,
                                                  const std::string& content);
    static std::string BuildUniquenessHash(const std::string& key, const std::string& content,
                                           const SceneObject& object);
    // In whole pixels from the top left.
    LocalizedElementMarker ToScreenCoordinates(const Camera& camera) const;
    // A negative width or height turns positive, its corner moving to the other edge.
    void FixValues();

    std::string key;
    std::string uniquenessHash;
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// A placeholder's authored value, written as ["name", "value"].
struct AuthoredArgument {
    DESCRIBED(AuthoredArgument)

    std::string name;
    std::string value;
};

// Either kind of localized label.
class ILocalizedElement {
public:
    virtual ~ILocalizedElement() = default;

    // The text ids that it shows.
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::vector<LocalizedElementMarker> Markers() const = 0;
    virtual bool IsValid() const = 0;
    // A token that is not empty fills the placeholder "{token}".
    virtual void SetText(const std::string& textId, const std::string& token = {}) = 0;
    virtual Color TextColor() const = 0;
    virtual void SetTextColor(Color color) = 0;
    virtual void SetArgument(const std::string& name, const TextValue& value) = 0;
};
