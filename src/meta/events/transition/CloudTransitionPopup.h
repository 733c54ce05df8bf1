#pragma once

#include <vector>

#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"
#include "engine/ui/RectTransform.h"
#include "level/session/ICloudTransitionPopup.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class RectTransform;

// The clouds that close over the screen for a change of scene. Each child of the cloud root is a group whose place
// gives the direction that its first child, the picture, comes from.
class CloudTransitionPopup : public UI::Popup, public ICloudTransitionPopup {
    DESCRIBED(CloudTransitionPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void BackButtonPress() override {}
    bool SupportsLocalizationScreenshots() const override { return false; }

    void Open(Delegate<> onCovered = {}) override;
    Observable<> OpenAsObservable() override;
    void Close() override { Close({}); }
    void Close(Delegate<> onUncovered);
    Observable<> CloudsGone() override { return OnCloseAsObservable(); }

    bool CloudsIn() const { return m_cloudsIn; }
    float LastCloudClosedTime() const override { return m_lastCloudClosedTime; }
    // Holds back the callback of Open.
    void SetPause(bool pause) { m_pause = pause; }

private:
    void OnAppPause(bool paused) override;

    Routine MoveIn(Delegate<> onCovered);
    Routine MoveOut(Delegate<> onUncovered);
    Routine Move(bool inwards);
    // From 0, covering the screen, to 1, outside it.
    void PlaceClouds(float outwards);

    Ref<RectTransform> m_cloudRoot;
    // In seconds.
    float m_inOutDuration = 0.5f;
    Curve m_inOutCurve;

    float m_lastCloudClosedTime = 0;
    double m_cloudsClosedStartTime = 0;
    double m_applicationPausedTime = 0;
    // The cloud groups, and how far each group's picture travels out of the screen; both taken at Init.
    std::vector<Ref<RectTransform>> m_clouds;
    float m_moveDistance = 0;
    bool m_cloudsIn = false;
    bool m_moving = false;
    bool m_pause = false;
};

// The same with a template of its own, for the seasons of the team-vs-team event.
class SeasonalCloudTransitionPopup : public CloudTransitionPopup {
    DESCRIBED(SeasonalCloudTransitionPopup, CloudTransitionPopup)
};
