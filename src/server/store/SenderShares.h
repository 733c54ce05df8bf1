#pragma once

#include <cstdint>
#include <string>

#include "server/store/Database.h"

namespace Server {

// What each sender holds of one kind of row that players send and the server keeps within a budget of everyone's, such
// as reports of players: by sender (an account on a network), by network and by account, in the table store_shares.
// The table of the rows keeps it up to date by triggers of its own, also as a deleted account takes its rows along.
//
// Past the budget, what gives way is the oldest rows of the biggest sender: of the network that holds most, the account
// that holds most there, or the account that holds most across networks when it holds more still. So one address with
// many accounts, or one account from many addresses, pushes out its own, and never the one report of someone who sends
// little.
class SenderShares {
public:
    // `kind` is the row's kind in store_shares and in store_bytes, which holds the total.
    SenderShares(Database& database, std::string kind);

    // Counts the rows that there are when none of the kind is counted yet, those of a file of before, by running
    // `count`, which inserts into store_share_moves the kind, network, player and bytes of each sender's rows. The
    // table's own triggers insert there each row's bytes as it is added, and less them as it goes.
    void CountOnce(Sql count);

    // Puts rows away until the total is within the budget. `putAwayOldest` deletes the oldest rows of the player (?1),
    // on the network (?2) when ?3 is 1, as many as hold at least ?4 bytes, and returns them.
    void KeepWithin(std::int64_t budget, Sql putAwayOldest);

private:
    Database& m_database;
    std::string m_kind;
};

} // namespace Server
