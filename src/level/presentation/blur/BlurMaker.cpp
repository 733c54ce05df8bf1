/*
 * Renders the cameras on screen into one sharp picture, shows it to `thisCamera` through `raw`,
 * and lets that camera render the picture that the target image keeps. SetTarget and the
 * AddIgnoredCamera calls must come before CreateTexture. Once that has run, the next frame
 * destroys the maker.
 */
#include "level/presentation/blur/BlurMaker.h"

#include <algorithm>

#include "core/util/scene/MiscUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/RawImage.h"

// Keeps a picture for as long as the image that shows it, which outlives the maker.
class BlurredPicture : public Behaviour {
    DESCRIBED(BlurredPicture, Behaviour)

public:
    std::unique_ptr<RenderTarget> picture;
};

DESCRIBE(BlurredPicture) {}

DESCRIBE(BlurMaker) {
    FIELDS(raw, thisCamera);
    OPTIONAL_FIELDS(trg);
    METHODS(SetTarget, AddIgnoredCamera, CreateTexture);
}

void BlurMaker::SetTarget(Ref<RawImage> image) {
    trg = std::move(image);
    trg->GetSceneObject()->SetActive(false);
}

void BlurMaker::CreateTexture() {
    raw->GetSceneObject()->SetActive(true);
    // Its own camera is kept out of the sharp picture, as it is there to render the second one.
    AddIgnoredCamera(thisCamera);
    std::vector<Ref<Camera>> onScreen = Camera::AllActive();
    // A camera with a live target draws into a texture, not onto the screen.
    std::erase_if(onScreen, [](const Ref<Camera>& camera) { return camera->Target().IsAlive(); });
    const std::unique_ptr<RenderTarget> sharp = GetScreenshot(onScreen, hiddenCams);
    raw->SetTexture(sharp.get());

    // An image that is blurred again reuses its keeper, whose old picture is freed by the
    // assignment.
    const Ref<BlurredPicture> keeper = MiscUtils::GetOrAddComponent<BlurredPicture>(trg->GetSceneObject());
    keeper->picture = GetScreenshot({thisCamera});
    trg->SetTexture(keeper->picture.get());
    trg->GetSceneObject()->SetActive(true);
    raw->GetSceneObject()->SetActive(false);
    done = true;
}

std::unique_ptr<RenderTarget> BlurMaker::GetScreenshot(const std::vector<Ref<Camera>>& cameras,
                                                       const std::vector<Ref<Camera>>& ignoredCameras) {
    // The list must not be empty, or `at` throws. The first camera sets the size even when it is
    // ignored.
    auto picture = std::make_unique<RenderTarget>(Vector2Int(cameras.at(0)->PixelWidth(), cameras[0]->PixelHeight()));
    for (const Ref<Camera>& camera : cameras) {
        if (std::ranges::count(ignoredCameras, camera) > 0) continue;
        const Ref<RenderTarget> ownTarget = camera->Target();
        camera->SetTarget(picture.get());
        camera->Render();
        camera->SetTarget(ownTarget);
    }
    return picture;
}

void BlurMaker::OnFrame() {
    if (done) Destroy(GetSceneObject());
}
