/*
 * Fetches message pictures over real HTTP from a small server inside the test, while an engine
 * runs frame by frame to carry the task forward. The path asked for picks the answer: a PNG, bytes
 * that are no picture, no answer at all, or a not-found status. The tests tell two ways of going
 * wrong apart: a failed or cancelled request ends the task well with no picture, while unreadable
 * bytes make the task itself fail.
 */
#include "engine/async/Task.h"
#include "engine/base/Lifetime.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "server/http/HttpListener.h"
#include "social/messages/MessageData.h"

#include <gtest/gtest.h>

namespace {

// A message's picture comes from its address over the network, as the inbox would ask for it.
class MessagePictureTest : public testing::Test {
protected:
    void Serve(const Server::Request& request, const std::shared_ptr<Server::Exchange>& exchange) {
        if (request.target == "/picture.png") {
            exchange->Answer({.body = Bitmap({6, 4}, Color::Red).EncodePng()});
        } else if (request.target == "/words.png") {
            exchange->Answer({.body = "not a picture at all"});
        } else if (request.target == "/slow.png") {
            // Keeping the exchange without answering leaves the request open, so a test can cancel
            // it midway.
            m_unanswered.push_back(exchange);
        } else {
            exchange->Answer({.status = Server::Status::NotFound, .body = "nothing here"});
        }
    }

    Task<std::shared_ptr<MessagePicture>> Fetch(const std::string& path, std::shared_ptr<Lifetime> source) {
        MessageData message;
        message.assetCdnUri = "http://127.0.0.1:" + std::to_string(m_server.Port()) + path;
        return message.GetTextureAsync(std::move(source));
    }

    // The frame limit ends the loop for a task that never finishes, and the caller's checks then
    // fail instead of hanging. While an exchange is held unanswered the network could stay busy
    // for good, so the inner wait is skipped and only frames run.
    void RunUntilDone(const TaskHandle<std::shared_ptr<MessagePicture>>& task, int frames = 600) {
        for (int frame = 0; frame < frames && task.IsRunning(); ++frame) {
            while (Network::IsBusy() && m_unanswered.empty())
                Network::Wait(5);
            m_engine.RunFrame();
        }
    }

    // The server stops first, so that no late request can add to the list after it is cleared.
    void TearDown() override {
        m_server.Stop();
        m_unanswered.clear();
    }

    Engine m_engine;
    std::vector<std::shared_ptr<Server::Exchange>> m_unanswered;
    // Port 0 lets the system choose a free port, which Fetch reads back. Declared last, the
    // listener starts after the list that its handler fills and is destroyed before it.
    Server::HttpListener m_server{0, std::bind_front(&MessagePictureTest::Serve, this)};
};

TEST_F(MessagePictureTest, APictureBecomesASpriteOverItsWholeTextureAndTheSourceEnds) {
    const auto source = std::make_shared<Lifetime>();
    const auto task = Fetch("/picture.png", source).Start(Owner::Run());
    RunUntilDone(task);
    ASSERT_TRUE(task.Succeeded());
    const std::shared_ptr<MessagePicture> picture = task.Result();
    ASSERT_TRUE(picture && picture->sprite && picture->texture);
    EXPECT_EQ(picture->sprite->GetTexture().Get(), picture->texture.get());
    // The size of the bitmap that the server encoded, so the sprite covers the texture from edge
    // to edge.
    EXPECT_EQ(picture->sprite->PixelSize(), Vector2(6, 4));
    EXPECT_EQ(picture->sprite->Pivot(), Vector2(0.5f, 0.5f));
    // The test never resets the source itself; the fetch ends it when it is done.
    EXPECT_FALSE(source->IsAlive());
}

TEST_F(MessagePictureTest, NoPictureWhenTheNetworkFailsOrTheWaitIsCancelled) {
    const auto missing = Fetch("/missing.png", std::make_shared<Lifetime>()).Start(Owner::Run());
    RunUntilDone(missing);
    // A not-found answer is no failure of the task: it succeeds with a null picture.
    ASSERT_TRUE(missing.Succeeded());
    EXPECT_EQ(missing.Result(), nullptr);

    const auto source = std::make_shared<Lifetime>();
    const auto slow = Fetch("/slow.png", source).Start(Owner::Run());
    // These frames start the request. As the server holds it back, the task must still be running
    // afterwards.
    for (int frame = 0; frame < 30; ++frame)
        m_engine.RunFrame();
    ASSERT_TRUE(slow.IsRunning());
    // Ending the source is the cancellation. The server still gives no answer, so the task can
    // finish only because of this.
    source->Reset();
    RunUntilDone(slow);
    ASSERT_TRUE(slow.Succeeded());
    EXPECT_EQ(slow.Result(), nullptr);
    EXPECT_FALSE(source->IsAlive());
}

TEST_F(MessagePictureTest, BytesThatAreNoPictureFailTheTask) {
    const auto task = Fetch("/words.png", std::make_shared<Lifetime>()).Start(Owner::Run());
    RunUntilDone(task);
    // Checked apart from success, since a task that was still running would not have succeeded
    // either.
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(task.Succeeded());
}

} // namespace
