/*
 * Runs the web, image and screen helpers against real counterparts: a local HTTP server, a
 * temporary folder and a rendered camera. Network answers and frames advance separately, so the
 * asynchronous test first waits for the network and then runs a frame before it looks at the
 * result.
 */
#include "core/util/files/ImageEncoding.h"
#include "core/util/files/TextureExtensions.h"
#include "core/util/logging/Debug.h"
#include "core/util/platform/ScreenUtils.h"
#include "core/util/platform/WWWUtils.h"
#include "engine/base/Files.h"
#include "engine/net/Network.h"
#include "server/http/HttpListener.h"
#include "support/RenderTest.h"

using PlatformUtilTest = RenderTest;

TEST_F(PlatformUtilTest, RequestsCarryTheirBodiesBlockingOrNot) {
    // Port 0 lets the system pick a free port, which is read back for the address. The server
    // returns the body of a DELETE and the method name for anything else, so the test can tell
    // that a body arrived.
    Server::HttpListener echo(0, [](const Server::Request& request, const std::shared_ptr<Server::Exchange>& exchange) {
        exchange->Answer({.body = request.method == "DELETE" ? request.body : request.method});
    });
    const std::string url = Format("http://127.0.0.1:{0}/", echo.Port());
    const std::vector ids{1, 2};
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<std::vector<int>>(WWWUtils::SendSync(WWWUtils::DeleteJson(url, ids))),
              ids);

    HttpResponse answer;
    WWWUtils::SendAsync(WWWUtils::Put(url, "x"), Owner::Run())
        .AsObservable()
        .Subscribe(Owner::Run(), [&](const HttpResponse& response) { answer = response; });
    // The loop lasts until no request is in flight. The frame after it gives the subscriber its
    // turn before the answer is read.
    while (Network::IsBusy()) {
        Network::Wait(10);
    }
    RunFrames(1);
    EXPECT_EQ(answer.body, "PUT");
    // The text PUT is not JSON, so there is nothing to deserialize.
    EXPECT_FALSE(WWWUtils::DeserializeJsonResponse(answer));
    echo.Stop();
}

TEST_F(PlatformUtilTest, AScreenshotIsSavedAndAFailedSaveIsReported) {
    const TemporaryFolder folder;
    int reports = 0;
    Debug::ExceptionLogged().Add(Owner::Run(), [&] { ++reports; });
    m_camera->SetBackground(Color::Blue);
    std::ignore = PNGEncoding(8, 4).SaveScreenshot(folder.PathOf("shot"));
    const auto shot = Texture::Decode(Files::Read(folder.PathOf("shot")));
    EXPECT_EQ(shot->Size(), Vector2Int(8, 4));
    // The 8 by 4 picture is cropped to a square and resampled to 2 by 2, so (1, 1) is its last
    // pixel.
    EXPECT_EQ(TextureExtensions::CropToSquareAndResample(*shot, 2)->ReadPixels().Pixel(1, 1), Color::Blue);

    bool ticked = false;
    // The path treats the saved picture as a folder, so writing must fail. The stream still ticks,
    // at once and without a frame, and the failure appears as one logged exception. That the count
    // is exactly one also shows that the screenshot before it logged none.
    JPEGEncoding(8, 4, 80).Save(*shot, folder.PathOf("shot/inside a file")).Subscribe(Owner::Run(), [&] {
        ticked = true;
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(reports, 1);
}

TEST_F(PlatformUtilTest, NarrowScreensGetATallerReference) {
    // The height is 1920 divided by the screen's aspect ratio. For 1440 by 1080 that is 1920 *
    // 1080 / 1440 = 1440, and for 1080 by 1920 it is 3413.3, rounded up to 3414.
    for (const auto& [size, height] :
         {std::pair(Vector2Int(1920, 1080), 1080), {{1440, 1080}, 1440}, {{1080, 1920}, 3414}}) {
        Screen::SetSize(size);
        EXPECT_EQ(ScreenUtils::CorrectedHeight(), height);
    }
}
