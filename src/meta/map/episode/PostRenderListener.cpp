/*
 * Emits a running frame count, starting at 1, after each render of its camera.
 */
#include "meta/map/episode/PostRenderListener.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"

DESCRIBE(PostRenderListener) {}

void PostRenderListener::OnAwake() {
    GetComponent<Camera>()->AfterRender.Add(this, [this] { m_framesCountSubject.Emit(++m_framesCount); });
}
