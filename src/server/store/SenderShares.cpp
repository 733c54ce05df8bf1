#include "server/store/SenderShares.h"

#include <algorithm>
#include <vector>

namespace Server {
namespace {

// The kind's total, the network that holds most and the account that holds most, and what the next of each holds.
constexpr Sql Biggest = R"(SELECT (SELECT bytes FROM store_bytes WHERE kind = ?1),
        network.network, network.bytes, account.player, account.bytes,
        (SELECT bytes FROM store_shares WHERE kind = ?1 AND scope = 'network' ORDER BY bytes DESC LIMIT 1, 1),
        (SELECT bytes FROM store_shares WHERE kind = ?1 AND scope = 'account' ORDER BY bytes DESC LIMIT 1, 1)
    FROM (SELECT network, bytes FROM store_shares WHERE kind = ?1 AND scope = 'network'
          ORDER BY bytes DESC LIMIT 1) AS network,
        (SELECT player, bytes FROM store_shares WHERE kind = ?1 AND scope = 'account'
         ORDER BY bytes DESC LIMIT 1) AS account)";

} // namespace

SenderShares::SenderShares(Database& database, std::string kind) : m_database(database), m_kind(std::move(kind)) {
    // A sender's row names both its network and its account; a network's names no account, an account's no network.
    database.Run(R"(CREATE TABLE IF NOT EXISTS store_shares (kind TEXT NOT NULL, scope TEXT NOT NULL,
        network TEXT NOT NULL, player TEXT NOT NULL, bytes INTEGER NOT NULL,
        PRIMARY KEY (kind, scope, network, player)) WITHOUT ROWID)");
    database.Run("CREATE INDEX IF NOT EXISTS store_shares_by_size ON store_shares (kind, scope, bytes)");
    database.Run("CREATE INDEX IF NOT EXISTS store_shares_of_network ON store_shares (kind, scope, network, bytes)");
    // What a row added or gone moves, its bytes or less its bytes, is put into the three shares that it counts in.
    database.Run(R"(CREATE VIEW IF NOT EXISTS store_share_moves AS
        SELECT '' AS kind, '' AS network, '' AS player, 0 AS bytes WHERE 0)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS store_share_moved INSTEAD OF INSERT ON store_share_moves BEGIN
        INSERT INTO store_shares SELECT NEW.kind, scope, network, player, NEW.bytes
            FROM (SELECT 'sender' AS scope, NEW.network AS network, NEW.player AS player
                  UNION ALL SELECT 'network', NEW.network, '' UNION ALL SELECT 'account', '', NEW.player) WHERE true
            ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
        DELETE FROM store_shares WHERE kind = NEW.kind AND scope = 'sender' AND network = NEW.network AND
            player = NEW.player AND bytes <= 0;
        DELETE FROM store_shares WHERE kind = NEW.kind AND scope = 'network' AND network = NEW.network AND
            player = '' AND bytes <= 0;
        DELETE FROM store_shares WHERE kind = NEW.kind AND scope = 'account' AND network = '' AND
            player = NEW.player AND bytes <= 0;
    END)");
}

void SenderShares::CountOnce(Sql count) {
    if (!m_database.First("SELECT 1 FROM store_shares WHERE kind = ?", {m_kind})) m_database.Run(count);
}

void SenderShares::KeepWithin(std::int64_t budget, Sql putAwayOldest) {
    for (;;) {
        const auto biggest = m_database.First(Biggest, {m_kind});
        if (!biggest || biggest->Int(0) <= budget) return;
        const std::string network = biggest->Text(1);
        const bool ofNetwork = biggest->Int(2) >= biggest->Int(4);
        std::string player = biggest->Text(3);
        std::int64_t held = biggest->Int(4);
        // What it gives way at once, of no more than the budget asks for: down to the next biggest, or an eighth of
        // what it holds while others are nearly as big, so that the biggest come down together.
        std::int64_t lead = held - biggest->Int(6);
        if (ofNetwork) {
            const std::vector<Row> senders = m_database.Run(
                "SELECT player, bytes FROM store_shares WHERE kind = ? AND scope = 'sender' AND network = ? ORDER BY "
                "bytes DESC LIMIT 2",
                {m_kind, network});
            if (senders.empty()) return;
            player = senders[0].Text(0);
            held = senders[0].Int(1);
            lead = std::min(biggest->Int(2) - biggest->Int(5), held - (senders.size() > 1 ? senders[1].Int(1) : 0));
        }
        const std::int64_t bytes =
            std::max<std::int64_t>(std::min(biggest->Int(0) - budget, std::max(lead, held / 8)), 1);
        if (m_database.Run(putAwayOldest, {player, network, std::int64_t{ofNetwork}, bytes}).empty()) return;
    }
}

} // namespace Server
