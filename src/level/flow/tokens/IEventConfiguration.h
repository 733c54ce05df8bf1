#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

class SceneObject;
class Sprite;

// What levels and the map read of a live event's skin: its token, its pictures and its texts.
class IEventConfiguration {
public:
    virtual ~IEventConfiguration() = default;

    virtual const std::string& TokenName() const = 0;
    virtual Ref<Sprite> TokenImage() const = 0;
    // The template of what is collected in levels.
    virtual Ref<SceneObject> Token() const = 0;
    virtual const std::string& Notifications() const = 0;
    // A text id and the token's picture.
    virtual std::pair<std::string, Ref<Sprite>> TutorialAsset() const = 0;
    virtual bool HasSplash() const = 0;
    virtual Ref<Sprite> Splash() const = 0;
};
