#pragma once

#include "engine/base/Rect.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

class Camera;
class ICheatManager;

// The rectangle that must be in view while a checkpoint is played.
class CameraArea : public Behaviour, public DataProvider<CameraAreaData>, public ILevelDataLoaded {
    DESCRIBED(CameraArea, Behaviour)

public:
    enum class Mode { MatchHeightAndRight, MatchWidthAndBottom, MatchCenter };
    friend ENUM_NAMES(Mode, MatchHeightAndRight, MatchWidthAndBottom, MatchCenter);
    // How much of it the level's authors see drawn while they lay it out.
    enum class DebugVisualizationMode { None, Basic, Full };
    friend ENUM_NAMES(DebugVisualizationMode, None, Basic, Full);

    struct CameraParams {
        Vector3 position;
        float orthographicSize = 0;
    };

    // In the object's space.
    const Rect& CameraRect() const { return cameraRect; }
    Vector3 Size() const { return {cameraRect.Size(), 0}; }
    float TargetAspectRatio() const { return targetAspectRatio; }
    // Half its height.
    float TargetZoomLevel() const { return targetZoomLevel; }

    Vector3 CenterWorldPos() const { return WorldPointAt({0.5f, 0.5f}); }
    Vector3 LeftBottomWorldPos() const { return WorldPointAt({0, 0}); }
    Vector3 LeftTopWorldPos() const { return WorldPointAt({0, 1}); }
    Vector3 RightTopWorldPos() const { return WorldPointAt({1, 1}); }
    Vector3 RightBottomWorldPos() const { return WorldPointAt({1, 0}); }

    Vector2 GetCameraPos() const;
    // A screen that is narrower than the area sees more above and below it.
    float GetCameraOrthographicSize(float screenAspect) const;
    CameraParams GetCameraParams(float screenAspect) const;
    // Shows the area through its camera, or the main one, as a level's author previews it.
    void UpdateCameraPosition();
    DebugVisualizationMode DebugVisualizationModeValue() const { return debugVisualizationMode; }

private:
    void ApplyData(const CameraAreaData& data) override;
    void FillData(CameraAreaData& data) override;
    void OnLevelDataLoaded(CoreLevel& level) override;
    Vector3 WorldPointAt(Vector2 fraction) const;

    float targetZoomLevel = 13;
    Vector2 cameraViewPosition{0};
    float targetAspectRatio = 1.77f;
    Mode mode = Mode::MatchHeightAndRight;
    DebugVisualizationMode debugVisualizationMode = DebugVisualizationMode::Full;
    Ref<Camera> cam;
    Rect cameraRect;
    InjectOptional<ICheatManager> m_cheatManager;
};
