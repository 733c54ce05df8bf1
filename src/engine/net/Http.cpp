#include "engine/net/Http.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <strings.h>

#include "engine/base/Files.h"
#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/net/internal/Transports.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::size_t MaxBodyBytes = 256 * 1024 * 1024;
constexpr long MaxRedirects = 5;
constexpr long ReceiveBufferBytes = 512 * 1024;

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(CURLM* multi, HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onDone)
        : m_multi(multi), m_request(std::move(request)), m_owner(std::move(owner)), m_onDone(std::move(onDone)) {
        if (Device::Current().Reachability() == NetworkReachability::NotReachable) {
            Finish(HttpResult::ConnectionError, "The device is offline");
        } else if (!AreHeadersSafe(m_request.headers)) {
            Finish(HttpResult::ConnectionError, "A request header holds a line break");
        } else if (!m_request.downloadPath.empty() && !OpenPartFile()) {
            FinishUnwritten();
        } else {
            Start();
        }
    }

    const HttpResponse& Response() const override { return m_response; }
    std::int64_t DownloadedBytes() const override { return m_downloaded; }
    void Abort() override { Finish(HttpResult::Aborted, "Request aborted"); }

    float Progress() const override {
        if (IsDone()) return 1;
        curl_off_t length = 0;
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? std::min(1.0f, static_cast<float>(m_downloaded) / static_cast<float>(length)) : 0;
    }

    void EndIfOverdue() {
        if (!m_owner.IsAlive()) Abort();
        if (m_request.timeoutSeconds > 0 && Time::RealNow() - m_sentAt >= m_request.timeoutSeconds)
            Finish(HttpResult::TimedOut, "Request timeout");
    }

    void Complete(CURLcode code) {
        m_response.status = static_cast<int>(Status());
        ReadHeaders();
        if (m_partFile.is_open()) m_partFile.close();
        if (m_partFile.fail()) {
            FinishUnwritten();
        } else if (code != CURLE_OK) {
            Finish(HttpResult::ConnectionError, curl_easy_strerror(code));
        } else if (!IsSuccess(m_response.status)) {
            Finish(HttpResult::StatusError, "HTTP status " + std::to_string(m_response.status));
        } else if (!m_partPath.empty() && !KeepPartFile()) {
            FinishUnwritten();
        } else {
            Finish(HttpResult::Success, "");
        }
    }

    void Deliver() {
        // The callback may hold this transfer's handle, so it is not kept.
        const auto onDone = std::exchange(m_onDone, nullptr);
        if (onDone && m_owner.IsAlive()) Guarded("the answer to a web request", [&] { onDone(m_response); });
    }

    // On a virtual clock, where a run must go the same way every time, an answer waits for the frame after the one that
    // sent its request: a nearby server may otherwise answer within the frame or just after it, as the machine's load
    // has it.
    bool MayBeDelivered() const {
        return IsDone() && (!Engine::HasVirtualClock() || Time::FrameCount() > m_sentInFrame);
    }

    void Abandon() {
        Abort();
        m_onDone = nullptr;
    }

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t count, void* transfer) {
        return static_cast<CurlTransfer*>(transfer)->Receive({data, count}) ? count : 0;
    }

    bool Receive(std::string_view bytes) {
        m_downloaded += std::ssize(bytes);
        if (m_partFile.is_open() && IsSuccess(Status()))
            return m_partFile.write(bytes.data(), std::ssize(bytes)).good();
        m_response.body += bytes;
        return m_response.body.size() <= MaxBodyBytes;
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    void ReadHeaders() {
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(m_easy, CURLH_HEADER, -1, header)))
            m_response.headers.emplace_back(header->name, header->value);
    }

    bool OpenPartFile() {
        std::error_code ignored;
        std::filesystem::create_directories(Files::FolderOf(m_request.downloadPath), ignored);
        // Two downloads of one file may overlap.
        m_partPath = m_request.downloadPath + "." + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".part";
        m_partFile.open(m_partPath, std::ios::binary);
        return m_partFile.is_open();
    }

    bool KeepPartFile() const {
        std::error_code error;
        std::filesystem::rename(m_partPath, m_request.downloadPath, error);
        return !error;
    }

    void Start() {
        m_easy = curl_easy_init();
        curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, OnData);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        // On a reused connection libcurl silently repeats a request whose answer was lost; that is the caller's choice.
        curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L);
        SetMethodAndBody();
        SetHeaders();
        curl_multi_add_handle(m_multi, m_easy);
    }

    void SetMethodAndBody() {
        if (m_request.method == "GET") {
            // Headers carry access tokens, which must not follow a redirect to another host.
            curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, m_request.headers.empty() ? 1L : 0L);
            curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MaxRedirects);
            return;
        }
        curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.body.data());
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    }

    void SetHeaders() {
        m_headers = curl_slist_append(m_headers, "Expect:");
        for (const auto& [name, value] : m_request.headers)
            m_headers = curl_slist_append(m_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    }

    void FinishUnwritten() { Finish(HttpResult::FileError, "Cannot write " + m_request.downloadPath); }

    void Finish(HttpResult result, std::string error) {
        if (IsDone()) return;
        m_response.result = result;
        m_response.error = std::move(error);
        if (m_easy) curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(std::exchange(m_easy, nullptr));
        curl_slist_free_all(std::exchange(m_headers, nullptr));
        m_partFile.close();
        std::error_code ignored;
        if (!m_partPath.empty()) std::filesystem::remove(m_partPath, ignored);
    }

    CURLM* m_multi;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    HttpRequest m_request;
    Owner m_owner;
    std::function<void(const HttpResponse&)> m_onDone;
    double m_sentAt = Time::RealNow();
    int m_sentInFrame = Time::FrameCount();
    HttpResponse m_response;
    std::int64_t m_downloaded = 0;
    std::string m_partPath;
    std::ofstream m_partFile;
};

struct Transfers {
    CURLM* multi = nullptr;
    // In the order sent, until delivered.
    std::vector<std::shared_ptr<CurlTransfer>> all;

    Transfers() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() {
        for (const auto& transfer : all)
            transfer->Abandon();
        curl_multi_cleanup(multi);
    }

    void Perform() const {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            CurlTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Complete(message->data.result);
        }
    }
};

PerRun<Transfers> s_transfers;

} // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::WithJson(std::string method, std::string url, std::string json) {
    return {std::move(method), std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, Url::EncodeFields(fields)};
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), key.size()) == 0) return value;
    }
    return {};
}

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request, Owner owner,
                                         std::function<void(const HttpResponse&)> onDone) {
    const std::shared_ptr<CurlTransfer> transfer = s_transfers->all.emplace_back(
        std::make_shared<CurlTransfer>(s_transfers->multi, std::move(request), std::move(owner), std::move(onDone)));
    // Each request has a connection of its own, which begins to open at once, so that the frame's end can send it.
    s_transfers->Perform();
    return transfer;
}

int detail::CountHttpTransfers() {
    const Transfers* transfers = s_transfers.IfMade();
    if (!transfers) return 0;
    return static_cast<int>(std::ranges::count_if(transfers->all, [](const auto& each) { return !each->IsDone(); }));
}

void detail::MoveHttpData(int waitMilliseconds) {
    if (CountHttpTransfers() == 0) return;
    if (waitMilliseconds > 0) curl_multi_poll(s_transfers->multi, nullptr, 0, waitMilliseconds, nullptr);
    s_transfers->Perform();
}

void detail::DeliverHttpAnswers() {
    if (!s_transfers.IfMade()) return;
    std::vector<std::shared_ptr<CurlTransfer>> done;
    for (auto& transfer : std::exchange(s_transfers->all, {})) {
        transfer->EndIfOverdue();
        (transfer->MayBeDelivered() ? done : s_transfers->all).push_back(std::move(transfer));
    }
    for (const auto& transfer : done)
        transfer->Deliver();
}
