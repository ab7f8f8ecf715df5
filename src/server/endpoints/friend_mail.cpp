// Lives and unlock help between friends. Each goes the same way: it is asked for, sent and received.

#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

/// One bit of the column `mail`, and the flag that tells the game of it. The bits are stored: never renumber them.
struct Mail {
    int bit;
    std::string_view flag;
};

constexpr Mail kLifeAsked{1, "asklife"};
constexpr Mail kLifeSent{2, "sendlife"};
constexpr Mail kUnlockAsked{4, "askunlock"};
constexpr Mail kUnlockSent{8, "sendunlock"};

/// Does nothing unless the two are friends.
void deliver(Database& db, const Mail& mail, PlayerKey to, PlayerKey from) {
    db.change("UPDATE friendships SET mail = mail | ? WHERE player = ? AND friend = ?", mail.bit, to, from);
}

/// Whether it was there.
bool take(Database& db, const Mail& mail, PlayerKey to, PlayerKey from) {
    return db.change("UPDATE friendships SET mail = mail & ~?1 WHERE player = ?2 AND friend = ?3 AND mail & ?1",
                     mail.bit, to, from);
}

std::string ask(Call& call, const Mail& request) {
    const PlayerKey player = call.caller();
    for (const PlayerKey other : call.others()) deliver(call.db(), request, other, player);
    return kDone;
}

// Games post an answer again until they hear "OK". A gift uses up the request that it answers, and so counts once.
std::string send(Call& call, const Mail& request, const Mail& gift) {
    const PlayerKey player = call.caller();
    for (const PlayerKey other : call.others()) {
        if (take(call.db(), request, player, other)) deliver(call.db(), gift, other, player);
    }
    return kDone;
}

std::string receive(Call& call, const Mail& gift) {
    const PlayerKey player = call.caller();
    for (const PlayerKey other : call.others()) take(call.db(), gift, player, other);
    return kDone;
}

}  // namespace

std::string loadFriends(Call& call) {
    const PlayerKey player = call.caller();
    auto cards = core::Json::list();
    auto row = call.db().query(
        "SELECT userid, name, icon, level, star, mail FROM friendships JOIN players ON id = friend WHERE player = ?",
        player);
    while (row.next()) {
        core::Json card = cardOf(row);
        // The game takes even a 0 for a set flag, so the others are left out.
        for (const Mail& mail : {kLifeAsked, kLifeSent, kUnlockAsked, kUnlockSent}) {
            if (row.integer(kCardColumns) & mail.bit) card.add(mail.flag, 1);
        }
        cards.push(card);
    }
    return cards.dump();
}

std::string askForLife(Call& call) {
    return ask(call, kLifeAsked);
}

std::string sendLife(Call& call) {
    return send(call, kLifeAsked, kLifeSent);
}

std::string receiveLife(Call& call) {
    return receive(call, kLifeSent);
}

std::string askForUnlock(Call& call) {
    return ask(call, kUnlockAsked);
}

std::string sendUnlock(Call& call) {
    return send(call, kUnlockAsked, kUnlockSent);
}

std::string receiveUnlock(Call& call) {
    return receive(call, kUnlockSent);
}

}  // namespace server
