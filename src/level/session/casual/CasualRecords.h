/*
 * Groups plain records for tutorials, templates, event spawns and goal sprites. The two DataAsset
 * classes each keep a vector of nested records that are described to the reflection system;
 * TutorialStep and TemplateInfo are ordinary C++ types without such a description.
 */
#pragma once

#include <string>
#include <vector>

#include "core/util/rules/CoreEnums.h"
#include "engine/scene/DataAsset.h"
#include "level/session/casual/CasualBases.h"
#include "ui/localization/LocalizationKey.h"

// Authored records that our casual games have in common.

struct TutorialStep {
    enum class Direction { Up, Right, Down, Left };

    CoreEnums::Tutorial::TutorialStepType StepType{};
    // In seconds.
    float StartingDelay = 0;
    int TargetIndex = 0;
    LocalizationKey InfoTextLocalizationKey;
    float InfoPopupHeight = 0;
    Ref<SceneObject> PointerTargetSceneObjectScene;
    Direction PointerRotation = Direction::Up;
    CoreEnums::Tutorial::PointerType PointerType{};
};

// An instance cannot be made without a guid and a tag; templateReference starts empty and can only
// be read from outside.
class TemplateInfo {
public:
    TemplateInfo(std::string newGuid, std::string newTag) : guid(std::move(newGuid)), tag(std::move(newTag)) {}

    void SetTemplateConnection(std::string newGuid, std::string newTag);
    const std::string& Guid() const { return guid; }
    const std::string& Tag() const { return tag; }
    const Ref<SceneObject>& TemplateReference() const { return templateReference; }

private:
    std::string guid;
    std::string tag;
    Ref<SceneObject> templateReference;
};

// What an event may drop into a level.
class EventSpawnDefinitions : public DataAsset {
    DESCRIBED(EventSpawnDefinitions, DataAsset)

public:
    struct SpawnableDefinition {
        DESCRIBED(SpawnableDefinition)

        Ref<SceneObject> Template;
        int spawnIndex = 0;
        std::string spawnGuid;
        int minTotalCount = 0;
        int maxTotalCount = 0;
        int maxBatchCount = 0;
        int cappedTotalCount = 0;
        int spawnWeight = 0;
        int additionalIndex = -1;
    };

    const std::vector<SpawnableDefinition>& Spawnables() const { return m_spawnables; }

    // Registered as an optional field, unlike the list of spawnables, so it may be missing.
    Ref<CoreTemplateManagerBase> templateManager;

private:
    std::vector<SpawnableDefinition> m_spawnables;
};

class GoalSpriteMapping : public DataAsset {
    DESCRIBED(GoalSpriteMapping, DataAsset)

public:
    struct GuidSpriteRef {
        DESCRIBED(GuidSpriteRef)

        std::string guid;
        // Where its guid has several entries, one left at -1 cannot be found by an id of 0 or
        // more.
        int id = -1;
        Ref<Sprite> sprite;
    };

    // The id only counts where it is given and the guid has several sprites.
    Ref<Sprite> GetGoalSprite(const std::string& guid, int id) const;

    // GetGoalSprite does not fall back on this; when it returns null the caller has to choose it.
    Ref<Sprite> genericMatchableSprite;
    std::vector<GuidSpriteRef> guidSpriteMapping;
};
