#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/FolderLock.h"
#include "server/ServerOptions.h"
#include "server/http/HttpListener.h"

namespace Server {

struct Services;

// Another server is running on the data folder, or the folder cannot be held: two on one folder would each keep a chat
// and budgets of their own.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The backend and the game server in one, listening on the loopback address from construction to destruction.
// Its methods may be called from any thread. It holds its data folder from construction to destruction, as the game
// holds its own.
class LocalServer {
public:
    // Throws FolderInUse, having written nothing, when another server holds the data folder or it cannot be held.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    // "http://<address>:<port>", which is "http://127.0.0.1:<port>" unless it listens elsewhere. Listening on every
    // address of the machine, it is reached here on the loopback one.
    std::string Url() const;

    // Whether its database is new, or as empty as new.
    bool HoldsNoPlayer();

    // Runs one of the `Controls` and returns what it prints. An unknown command throws the list of them.
    std::string Control(const std::vector<std::string>& words);

    // Sends the answers, and the parts of answers, whose time has come, and returns how many requests still wait for
    // some of theirs. Whoever uses the controls "delay" and "slow-file" calls this as the clock moves on.
    int ReleaseDueAnswers();
    // Whether what the server has said over its sockets, a control's words among them, is still on its way.
    bool HasUnsentSocketMessages() const { return m_listener->HasUnsentSocketMessages(); }

private:
    // A whole answer, or a part of one that trickles out.
    struct HeldAnswer {
        std::int64_t due;
        std::shared_ptr<Exchange> exchange;
        std::optional<Response> response;
        std::string part;
        bool isLastPart = false;
    };

    // The trouble that tests ask for. Each kind strikes the requests whose target holds its text.
    struct NetworkFaults {
        std::optional<std::string> down;
        std::optional<std::string> dropNextAnswer;
        std::optional<std::string> delayed;
        // Answered once with the forgery, and not carried out.
        std::optional<std::string> forged;
        Response forgery;
        std::int64_t delay = 0;
    };

    // What the chat sends in a transaction, which leaves once it has been committed: what the disk refused is neither
    // shown to the team nor told to its sender as taken. Closes leave either way, in their order, as the chat has
    // already let go of those sockets.
    class Outbox {
    public:
        void Hold() { m_isHolding = true; }
        void Deliver(bool committed);
        void Add(const std::shared_ptr<ServerSocket>& socket, std::optional<std::string> text, int code = 0,
                 std::string reason = {});

    private:
        struct Item {
            std::shared_ptr<ServerSocket> socket;
            std::optional<std::string> text;
            int code;
            std::string reason;
        };
        std::vector<Item> m_items;
        bool m_isHolding = false;
    };
    class HeldSocket;

    // One transaction, whose messages to the chat's sockets leave once it has been committed.
    void Transact(const std::function<void()>& work);
    void AddFaultControls();
    void Serve(Request request, std::shared_ptr<Exchange> exchange);
    void ServeSocket(Request request, std::shared_ptr<ServerSocket> socket);
    void Hold(std::int64_t due, const std::shared_ptr<Exchange>& exchange, Response response);
    Response Answer(Request request);

    std::mutex m_mutex;
    Outbox m_outbox;
    std::unique_ptr<FolderLock> m_folder;
    std::unique_ptr<Services> m_services;
    NetworkFaults m_faults;
    std::unique_ptr<HttpListener> m_listener;
    std::string m_address;
    std::vector<HeldAnswer> m_heldAnswers;
};

} // namespace Server
