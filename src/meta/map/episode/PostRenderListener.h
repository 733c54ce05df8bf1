#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/Behaviour.h"

// Counts the frames that the camera beside it has drawn.
class PostRenderListener : public Behaviour {
    DESCRIBED(PostRenderListener, Behaviour)

public:
    Observable<int> FramesCountObservable() const { return m_framesCountSubject; }

private:
    void OnAwake() override;

    int m_framesCount = 0;
    Subject<int> m_framesCountSubject;
};
