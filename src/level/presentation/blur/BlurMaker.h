#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Behaviour.h"

class Camera;
class RawImage;

// Makes one blurred screenshot with a camera of its own, hands it to an image, and removes itself.
class BlurMaker : public Behaviour {
    DESCRIBED(BlurMaker, Behaviour)

public:
    void SetTarget(Ref<RawImage> image);
    void AddIgnoredCamera(Ref<Camera> camera) { hiddenCams.push_back(std::move(camera)); }
    void CreateTexture();

    // As large as the first camera's picture.
    static std::unique_ptr<RenderTarget> GetScreenshot(const std::vector<Ref<Camera>>& cameras,
                                                       const std::vector<Ref<Camera>>& ignoredCameras = {});

private:
    void OnFrame() override;

    // Shows the sharp picture through the blur material, to `thisCamera` alone.
    Ref<RawImage> raw;
    Ref<Camera> thisCamera;
    Ref<RawImage> trg;
    std::vector<Ref<Camera>> hiddenCams;
    bool done = false;
};
