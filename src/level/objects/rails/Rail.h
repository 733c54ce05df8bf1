#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "level/flow/checkpoints/MoveToNextCheckpointComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

class Checkpoint;
class LineRenderer;
class Spline;
class SpriteRenderer;

// Marks where a rail begins.
class RailStart : public Component {
    DESCRIBED(RailStart, Component)
};

// Marks where a rail ends.
class RailEnd : public Component {
    DESCRIBED(RailEnd, Component)

public:
    void TargetReached();

private:
    Ref<SpriteRenderer> bg;
};

// A curved track, drawn along its spline, with a marker at each end. One without points is not there.
class Rail : public Behaviour, public IPersistentObjectBetweenCheckpoints, public DataProvider<RailData> {
    DESCRIBED(Rail, Behaviour)

public:
    Ref<::Spline> Spline() const { return spline; }
    bool HasPoints() const;
    // True when it runs from the spline's end to its start.
    bool Direction() const { return direction; }
    void TargetReached() { railEnd->TargetReached(); }

    bool IsPersistent() const override { return persistent; }
    void MoveToCheckpoint(Checkpoint& newCheckpoint) override;

private:
    void OnFrame() override;
    void ApplyData(const RailData& data) override;
    void FillData(RailData& data) override;
    void DrawTrack();

    Ref<LineRenderer> lineRenderer;
    Ref<RailEnd> railEnd;
    Ref<RailStart> railStart;
    Ref<::Spline> spline;
    int pointsPerSegment = 10;
    bool direction = false;
    bool hasEnding = false;
    bool persistent = true;
    bool setupDone = false;
};
