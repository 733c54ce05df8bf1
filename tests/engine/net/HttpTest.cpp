#include "engine/net/Http.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/async/Wait.h"
#include "engine/base/Files.h"
#include "engine/device/DesktopDevice.h"
#include "engine/net/Network.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "server/http/HttpListener.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the work kept this thread asleep: neither running nor waiting for a processor, as the kernel's scheduler
// counts them. Waiting for the network shows here, while a busy machine holding the thread back does not. Without
// those counts it is the whole time taken.
Clock::duration AsleepDuring(const std::function<void()>& work) {
    const auto scheduled = [] {
        std::int64_t running = 0, waiting = 0;
        std::ifstream("/proc/thread-self/schedstat") >> running >> waiting;
        return std::chrono::nanoseconds(running + waiting);
    };
    const auto scheduledBefore = scheduled();
    const Clock::time_point start = Clock::now();
    work();
    const Clock::duration elapsed = Clock::now() - start;
    return elapsed - (scheduled() - scheduledBefore);
}

// Run at the start of a frame, before the network's turn, where the device's answers come in and may send requests.
std::function<void()> s_atFrameStart;
constexpr int BeforeTheNetwork = -100;
const FrameHook s_frameStart(
    FramePhase::Input,
    [] {
        if (const auto run = std::exchange(s_atFrameStart, nullptr)) run();
    },
    BeforeTheNetwork);

class HttpTest : public testing::Test {
protected:
    std::string UrlOf(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_server.Port()) + path;
    }

    HttpResponse Fetch(HttpRequest request) {
        HttpResponse response;
        Http::Send(std::move(request), Owner::Run(), [&](const HttpResponse& answer) { response = answer; });
        while (Network::IsBusy())
            Network::Wait(10);
        EXPECT_EQ(response.result, HttpResult::InProgress) << "callbacks belong to a frame";
        m_engine.RunFrame();
        return response;
    }

    void Serve(const Server::Request& request, const std::shared_ptr<Server::Exchange>& exchange) {
        if (request.target == "/silent") {
            m_unanswered.push_back(exchange);
        } else if (request.target == "/drop") {
            exchange->HangUp();
        } else if (request.target == "/missing") {
            exchange->Answer({.status = Server::Status::NotFound, .body = "nothing here"});
        } else {
            exchange->Answer({.body = request.method + " " + request.Header("token") + " " + request.body});
            ++m_answered;
        }
    }

    void TearDown() override {
        m_server.Stop();
        m_unanswered.clear();
    }

    Engine m_engine;
    std::atomic<int> m_answered = 0;
    std::vector<std::shared_ptr<Server::Exchange>> m_unanswered;
    Server::HttpListener m_server{0, std::bind_front(&HttpTest::Serve, this)};
};

} // namespace

TEST_F(HttpTest, CarriesMethodHeadersAndBody) {
    for (const std::string method : {"POST", "PUT", "DELETE"}) {
        const HttpResponse response = Fetch({method, UrlOf("/echo"), {{"Token", "abc"}}, "{}"});
        EXPECT_TRUE(response.Succeeded()) << response.error;
        EXPECT_EQ(response.body, method + " abc {}");
        EXPECT_EQ(response.Header("CONTENT-type"), "text/plain");
    }
    EXPECT_EQ(Fetch(HttpRequest::PostForm(UrlOf("/echo"), {{"a b", "1&2"}})).body, "POST  a%20b=1%262");
}

TEST_F(HttpTest, TellsAStatusErrorFromAFailedConnection) {
    const HttpResponse missing = Fetch(HttpRequest::Get(UrlOf("/missing")));
    EXPECT_EQ(missing.result, HttpResult::StatusError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "nothing here");

    for (const std::string& url :
         {UrlOf("/drop"), std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd")})
        EXPECT_EQ(Fetch(HttpRequest::Get(url)).result, HttpResult::ConnectionError) << url;
    EXPECT_EQ(Fetch({.url = UrlOf("/echo"), .headers = {{"A", "1\r\nB: 2"}}}).result, HttpResult::ConnectionError);

    DesktopDevice::Current().SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Fetch(HttpRequest::Get(UrlOf("/echo"))).result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, FramesGoOnUntilATimeOutAnAbortOrTheOwnersEnd) {
    Lifetime lifetime;
    const auto missing = Http::Send(HttpRequest::Get(UrlOf("/missing")), Owner::Run());
    const auto refused = Http::Send(HttpRequest::Get("http://127.0.0.1:1/"), Owner::Run());
    const auto timed = Http::Send({.url = UrlOf("/silent"), .timeoutSeconds = 25}, Owner::Run());
    const auto aborted = Http::Send(HttpRequest::Get(UrlOf("/silent")), Owner::Run());
    Http::Send(HttpRequest::Get(UrlOf("/silent")), lifetime, [](const HttpResponse&) { ADD_FAILURE(); });

    // The frames run on a virtual clock, so a request that held one up would show only in real time, as a frame
    // that slept.
    Clock::duration longestAsleep{};
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame)
            longestAsleep = std::max(longestAsleep, AsleepDuring([&] { m_engine.RunFrame(); }));
    };
    runFrames(24 * 60);
    EXPECT_FALSE(timed->IsDone());
    aborted->Abort();
    lifetime.End();
    runFrames(2 * 60);

    EXPECT_EQ(missing->Response().result, HttpResult::StatusError);
    EXPECT_EQ(refused->Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(timed->Response().result, HttpResult::TimedOut);
    EXPECT_EQ(aborted->Response().result, HttpResult::Aborted);
    EXPECT_FALSE(Network::IsBusy());
    constexpr auto Stall = std::chrono::milliseconds(100);
    EXPECT_LT(longestAsleep, Stall);
    EXPECT_GT(AsleepDuring([&] { std::this_thread::sleep_for(Stall * 1.5); }), Stall) << "the meter sees a stall";
}

TEST_F(HttpTest, OnlyAWholeDownloadReplacesTheFile) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("packs/first.zip");
    EXPECT_TRUE(Fetch({.url = UrlOf("/echo"), .downloadPath = path}).Succeeded());
    for (const char* failing : {"/missing", "/drop"})
        EXPECT_FALSE(Fetch({.url = UrlOf(failing), .downloadPath = path}).Succeeded());

    EXPECT_EQ(Files::Read(path), "GET  ");
    EXPECT_EQ(Files::ListRecursively(folder.Path()).size(), 1u);
}

// While a frame is drawn a local server has time to answer. A request sent in a frame goes out as that frame ends, on
// a connection that began to open when it was sent, and its answer arrives at the start of the next frame.
TEST_F(HttpTest, AnAnswerThatCameDuringAFrameArrivesInTheNext) {
    for (int round = 0; round < 3; ++round) {
        int frames = 0;
        bool answered = false;
        const int answeredBefore = m_answered;
        const Subscription sending = After(Owner::Run(), NextFrame(), [&] {
            Http::Send(HttpRequest::Get(UrlOf("/echo")), Owner::Run(), [&](const HttpResponse&) { answered = true; });
        });
        while (!answered && frames < 10) {
            m_engine.RunFrame();
            ++frames;
            // Drawing, as far as the server can tell; on a busy machine the server may need longer than a frame's
            // drawing to be given a processor, and the answer is still one that came during the frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            for (int waited = 0; frames == 1 && m_answered == answeredBefore && waited < 200; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (frames == 1) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(answered);
        EXPECT_EQ(frames, 2) << "request " << round;
    }
}

// On the virtual clock, a request that a nearby server answers within the frame that sent it is still answered in the
// next one, as it is when the server is slower: which of the two happens hangs on the machine's load.
TEST_F(HttpTest, OnAVirtualClockAnAnswerWaitsForTheFrameAfterItsRequest) {
    ASSERT_TRUE(Engine::HasVirtualClock());
    bool answered = false;
    s_atFrameStart = [&] {
        Http::Send(HttpRequest::Get(UrlOf("/echo")), Owner::Run(), [&](const HttpResponse&) { answered = true; });
        while (Network::IsBusy())
            Network::Wait(10);
    };
    m_engine.RunFrame();
    EXPECT_FALSE(answered);
    m_engine.RunFrame();
    EXPECT_TRUE(answered);
}
