/*
 * Answers HTTP requests and the chat's sockets from one database, one piece of work at a time
 * under m_mutex. Serve checks the faults that tests have set, has Answer run the route in a
 * transaction, and sends the response or puts it into m_heldAnswers, from where only
 * ReleaseDueAnswers sends it. Chat messages pass through the Outbox, which Transact holds and
 * delivers. Transact, Answer and Hold expect their caller to hold the mutex, which is not
 * recursive, so nothing run inside them may call a method that locks it.
 */
#include "server/LocalServer.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "server/Services.h"

namespace Server {
namespace {

// Nothing that the log refuses, as a full disk does, may end the server: the line is dropped, and the next one is tried
// afresh.
void Log(std::string_view what) noexcept {
    try {
        const std::string line = fmt::format("[Server] {}\n", what);
        if (std::fwrite(line.data(), 1, line.size(), stderr) != line.size() || std::fflush(stderr) != 0) {
            std::clearerr(stderr);
        }
    } catch (...) {
        std::clearerr(stderr);
    }
}

// A write that the disk refused. The request is answered, and so are those after it, which only read.
Response StorageRefusal(const StorageError& error) {
    Log(error.what());
    return error.IsFull() ? Refusal(Status::InsufficientStorage, "StorageFull").ToResponse()
                          : Refusal(Status::ServiceUnavailable, "StorageFailed").ToResponse();
}

// A fault that is not set strikes nothing. One set to an empty text strikes every target, as an
// empty text is found in any string.
bool Strikes(const std::optional<std::string>& fault, const std::string& target) {
    return fault && target.find(*fault) != std::string::npos;
}

// Taken before the database is opened, so that a second server on the folder writes nothing into it. A folder whose
// lock cannot be held whole is not served either, as an older server could be running on it unseen.
std::unique_ptr<FolderLock> HoldDataFolder(const std::string& folder) {
    std::unique_ptr<FolderLock> lock;
    // The lock can fail in three ways: Take throws, returns null because another holder has it, or
    // returns a lock that reports a problem with its file. All three leave as FolderInUse, so
    // callers have one type to catch.
    try {
        lock = FolderLock::Take(folder);
    } catch (const FolderLock::Unheld& error) {
        throw FolderInUse(error.what());
    }
    if (!lock) {
        throw FolderInUse(fmt::format(
            "Another server is running on the data folder {}: stop it, or give this one a folder of its own", folder));
    }
    if (!lock->LockFileProblem().empty()) {
        throw FolderInUse(fmt::format("The data folder {} cannot be held: {}", folder, lock->LockFileProblem()));
    }
    return lock;
}

// The socket's close code for a server that cannot serve it now.
constexpr int InternalErrorCode = 1011;

std::string WordOrEmpty(const Controls::Arguments& words, std::size_t index) {
    return index < words.size() ? words[index] : "";
}

} // namespace

// The chat's side of a socket, whose messages wait in the outbox while a transaction is under way.
class LocalServer::HeldSocket final : public ServerSocket {
public:
    HeldSocket(std::shared_ptr<ServerSocket> socket, Outbox& outbox) : m_socket(std::move(socket)), m_outbox(outbox) {}

    void Send(std::string text) override { m_outbox.Add(m_socket, std::move(text)); }
    // An item without text stands for a close.
    void Close(int code, std::string reason) override { m_outbox.Add(m_socket, std::nullopt, code, std::move(reason)); }

private:
    std::shared_ptr<ServerSocket> m_socket;
    Outbox& m_outbox;
};

void LocalServer::Outbox::Add(const std::shared_ptr<ServerSocket>& socket, std::optional<std::string> text, int code,
                              std::string reason) {
    // Outside a transaction there is no commit to wait for. ServeSocket relies on this when it
    // calls Unanswered.
    if (!m_isHolding) {
        if (text) return socket->Send(std::move(*text));
        return socket->Close(code, std::move(reason));
    }
    m_items.push_back({socket, std::move(text), code, std::move(reason)});
}

void LocalServer::Outbox::Deliver(bool committed) {
    // Holding ends and the list is emptied before anything is sent, so an Add made during delivery
    // goes straight to its socket and leaves the list being walked alone.
    m_isHolding = false;
    for (Item& item : std::exchange(m_items, {})) {
        if (!item.text) {
            item.socket->Close(item.code, std::move(item.reason));
        } else if (committed) {
            item.socket->Send(std::move(*item.text));
        }
    }
}

void LocalServer::Transact(const std::function<void()>& work) {
    m_outbox.Hold();
    try {
        m_services->host.database.Transact(work);
    } catch (...) {
        // Needed on failure too: otherwise the outbox would go on holding, and the texts of the
        // failed work would leave with the next commit.
        m_outbox.Deliver(false);
        throw;
    }
    m_outbox.Deliver(true);
}

LocalServer::LocalServer(ServerOptions options)
    : m_folder(HoldDataFolder(options.dataFolder)), m_services(std::make_unique<Services>(options)) {
    // Pings take the same path as other requests, so "down" silences them too.
    for (const char* path : {"/ping", "/game/ping"}) {
        m_services->host.router.Add("GET", path, [](const Request&) { return Response{.body = "ok"}; });
    }
    AddFaultControls();
    const HttpListener::Bounds bounds{
        .connectionsOfANetwork = options.limits.connectionsPerAddress,
        .unreadAnswer = std::chrono::milliseconds(std::llround(options.limits.unreadAnswerSeconds * 1000))};
    // Created after the routes and controls, as requests may arrive as soon as it listens and
    // Serve uses both.
    m_listener =
        std::make_unique<HttpListener>(options.port, std::bind_front(&LocalServer::Serve, this),
                                       std::bind_front(&LocalServer::ServeSocket, this), 0, options.address, bounds);
    m_address = options.address;
}

// The chat's sockets that the services hold belong to the listener's loop, so they go while it still stands.
LocalServer::~LocalServer() {
    m_listener->Stop();
    m_services.reset();
}

std::string LocalServer::Url() const {
    std::string host = m_address;
    if (host == "0.0.0.0") host = HttpListener::LoopbackAddress;
    if (host == "::") host = "::1";
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(m_listener->Port());
}

bool LocalServer::HoldsNoPlayer() {
    const std::scoped_lock lock(m_mutex);
    return !m_services->host.database.First("SELECT 1 FROM players LIMIT 1");
}

std::string LocalServer::Control(const std::vector<std::string>& words) {
    const std::scoped_lock lock(m_mutex);
    Host& host = m_services->host;
    std::string output;
    Transact([&] { output = host.controls.Run(words); });
    return output;
}

int LocalServer::ReleaseDueAnswers() {
    const std::scoped_lock lock(m_mutex);
    // The same unshifted clock that Serve stamps answers with, so the control "advance" does not
    // bring them forward.
    const std::int64_t now = m_services->host.UnshiftedNow();
    std::erase_if(m_heldAnswers, [now](HeldAnswer& held) {
        // An answer that is not yet due is dropped early if nobody awaits it any more.
        if (held.due > now) return !held.exchange->IsAwaited();
        if (held.response) {
            held.exchange->Answer(std::move(*held.response));
        } else {
            held.exchange->AnswerPart(std::move(held.part), held.isLastPart);
        }
        return true;
    });
    // Counts exchanges, not entries: an answer with four parts left is one waiting request.
    std::set<const Exchange*> waiting;
    for (const HeldAnswer& held : m_heldAnswers) {
        waiting.insert(held.exchange.get());
    }
    return static_cast<int>(waiting.size());
}

void LocalServer::AddFaultControls() {
    Controls& controls = m_services->host.controls;
    controls.AddAction("down [PATH]", [this](const auto& words) { m_faults.down = WordOrEmpty(words, 0); });
    // Clears every fault at once, a pending forgery included. Answers already held keep their
    // times.
    controls.AddAction("up", [this](const auto&) { m_faults = {}; });
    controls.AddAction("drop-next-answer [PATH]",
                       [this](const auto& words) { m_faults.dropNextAnswer = WordOrEmpty(words, 0); });
    // The usage makes PATH and STATUS required, so Run has refused shorter calls before words[1]
    // is read.
    controls.AddAction("answer-next PATH STATUS [BODY]", [this](const auto& words) {
        m_faults.forged = words[0];
        m_faults.forgery = {.status = static_cast<Status>(Json::Parse(words[1]).AsInt()),
                            .body = WordOrEmpty(words, 2)};
    });
    // Each call replaces the delay before it. "delay 2.5" holds answers for 2500 milliseconds.
    controls.AddAction("delay SECONDS [PATH]", [this](const auto& words) {
        m_faults.delay = ParseMilliseconds(words[0]);
        m_faults.delayed = WordOrEmpty(words, 1);
    });
}

void LocalServer::Serve(Request request, std::shared_ptr<Exchange> exchange) {
    const std::scoped_lock lock(m_mutex);
    // Copied because the request is moved into Answer, while the later faults still need its
    // target.
    const std::string target = request.target;
    if (Strikes(m_faults.down, target)) return exchange->HangUp();

    if (Strikes(m_faults.forged, target)) {
        m_faults.forged.reset();
        return exchange->Answer(m_faults.forgery);
    }

    // From here on the request has been carried out. A dropped or delayed answer therefore leaves
    // its changes in the database, as when a real network loses the reply, while "down" and a
    // forgery return before any work is done.
    Response response = Answer(std::move(request));
    if (Strikes(m_faults.dropNextAnswer, target)) {
        m_faults.dropNextAnswer.reset();
        exchange->HangUp();
    } else if (m_faults.delay > 0 && Strikes(m_faults.delayed, target)) {
        Hold(m_services->host.UnshiftedNow() + m_faults.delay, exchange, std::move(response));
    } else if (response.trickleMilliseconds > 0) {
        Hold(m_services->host.UnshiftedNow(), exchange, std::move(response));
    } else {
        exchange->Answer(std::move(response));
    }
}

// Only the team chat speaks over a socket. Its messages, like requests, run one at a time, each in a transaction.
void LocalServer::ServeSocket(Request request, std::shared_ptr<ServerSocket> socket) {
    const std::scoped_lock lock(m_mutex);
    if (Strikes(m_faults.down, request.target) || request.target.substr(0, request.target.find('?')) != "/game/chat") {
        return socket->Close(1008, "No such socket");
    }
    // Locks for itself because the socket's handlers call it later. Open below uses Transact
    // directly, as this method already holds the mutex.
    const auto inTransaction = [this](const std::function<void(TeamChat&)>& work) {
        const std::scoped_lock lock(m_mutex);
        try {
            Transact([&] { work(m_services->teamChat); });
            return true;
        } catch (const std::exception& error) {
            Log(error.what());
            return false;
        }
    };
    int session = 0;
    try {
        // The chat gets the wrapped socket, so a greeting sent while opening waits for the commit
        // as well.
        Transact([&] { session = m_services->teamChat.Open(request, std::make_shared<HeldSocket>(socket, m_outbox)); });
    } catch (const std::exception& error) {
        Log(error.what());
        return socket->Close(InternalErrorCode, "Try again later");
    }
    // If the transaction fails, the texts it produced are dropped and the chat is told through
    // Unanswered. That call needs the mutex again, as inTransaction has released it, and runs
    // outside a transaction, so what it sends leaves at once.
    socket->onMessage = [this, inTransaction, session](const std::string& text) {
        if (inTransaction([&](TeamChat& chat) { chat.Receive(session, text); })) return;
        const std::scoped_lock lock(m_mutex);
        m_services->teamChat.Unanswered(session, text);
    };
    socket->onClosed = [inTransaction, session] { inTransaction([&](TeamChat& chat) { chat.Closed(session); }); };
}

// A trickling answer is cut into parts that leave one after the other from `due` on, the last one after its time.
void LocalServer::Hold(std::int64_t due, const std::shared_ptr<Exchange>& exchange, Response response) {
    if (response.trickleMilliseconds <= 0) {
        m_heldAnswers.push_back({.due = due, .exchange = exchange, .response = std::move(response)});
        return;
    }
    constexpr std::int64_t MillisecondsPerPart = 500;
    const std::string wire = ToWire(response);
    // At least two parts, as the times below divide by parts - 1. A trickle of 2000 milliseconds
    // makes 4 parts, due after 0, 666, 1333 and 2000.
    const std::int64_t parts = std::max<std::int64_t>(2, response.trickleMilliseconds / MillisecondsPerPart);
    for (std::int64_t part = 0; part < parts; ++part) {
        // Each part begins where the one before ended, so rounding loses no byte: 10 bytes in 4
        // parts are cut at 2, 5 and 7.
        const std::size_t begin = wire.size() * part / parts;
        const std::size_t end = wire.size() * (part + 1) / parts;
        m_heldAnswers.push_back({.due = due + response.trickleMilliseconds * part / (parts - 1),
                                 .exchange = exchange,
                                 .part = wire.substr(begin, end - begin),
                                 .isLastPart = part == parts - 1});
    }
}

// The transaction is committed before the answer leaves, so whatever was confirmed survives a crash.
Response LocalServer::Answer(Request request) {
    Host& host = m_services->host;
    // Handlers are tried in order, so the general one stays last. Refusals and malformed JSON are
    // ordinary answers and are not logged.
    try {
        Response response;
        Transact([&] { response = host.router.Dispatch(std::move(request)); });
        return response;
    } catch (const Refusal& refusal) {
        return refusal.ToResponse();
    } catch (const JsonError&) {
        return Refusal(Status::BadRequest, "InvalidParameters").ToResponse();
    } catch (const StorageError& error) {
        return StorageRefusal(error);
    } catch (const std::exception& error) {
        // The details go to the log alone; the client learns only that something failed.
        Log(error.what());
        return Refusal(Status::InternalError, "InternalError").ToResponse();
    }
}

} // namespace Server
