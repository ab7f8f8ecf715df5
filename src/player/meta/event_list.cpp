/*
 * Builds the event list from server events and game offers, and pays out its entries. Both sources
 * become the same kind of entry, with a count, a target and a reward, so sorting needs no
 * knowledge of where one came from. The entry keeps its source, which claimEvent hands back to the
 * owner of that record to settle the claim.
 */
#include "player/meta/event_list.h"

#include <algorithm>
#include <optional>

#include "player/services.h"

namespace player {
namespace {

using core::ToolType;
using Type = EventEntry::Type;

/// None for a type that this version cannot pay.
std::optional<EventEntry> entryOf(const ServerEvent& event, int count) {
    const auto paying = [&](Type type, ToolType reward) {
        return EventEntry{type, event, count, event.buy, {reward, event.reward}};
    };
    switch (event.type) {
        case ServerEventType::buyDiamonds: return paying(Type::buyDiamonds, ToolType::diamond);
        case ServerEventType::energy: return paying(Type::energy, ToolType::energy1);
        case ServerEventType::invite: return paying(Type::invite, ToolType::energy1);
    }
    return std::nullopt;
}

// An offer has a target of 1, so it is claimable exactly when isInstalled sets its count to 1.
EventEntry entryOf(const GameOffer& offer, bool isInstalled) {
    return {Type::offer, offer, isInstalled ? 1 : 0, 1, {ToolType::diamond, offer.reward}};
}

}  // namespace

// The type must match what the source holds, as both entryOf functions ensure; std::get throws
// otherwise.
const std::string& EventEntry::id() const {
    return type == Type::offer ? std::get<GameOffer>(source).aid : std::get<ServerEvent>(source).event;
}

std::vector<EventEntry> listEvents(Services& player) {
    std::vector<EventEntry> entries;
    const ServerEvents& events = player.userData.serverEvents;
    for (const ServerEvent& event : events.getValidEventInfo()) {
        const auto entry = entryOf(event, events.getEventCount(event.event));
        // A negative count keeps the event off the list altogether, while 0 still shows it as
        // open.
        if (entry && entry->count >= 0) entries.push_back(*entry);
    }
    for (const GameOffer& offer : player.offerList.getGameEvent()) entries.push_back(entryOf(offer, false));
    for (const GameOffer& offer : player.offerList.getRewardEvent()) entries.push_back(entryOf(offer, true));
    // The partition must be stable to keep server events ahead of offers within both groups.
    std::ranges::stable_partition(entries, &EventEntry::isClaimable);
    return entries;
}

bool claimEvent(Services& player, const EventEntry& entry) {
    const EventId eventId = getEventId(stat::TASK_GIFT, stat::TASK_EVENT, core::toInt(entry.type));
    const auto [type, count] = entry.reward;
    // Room is checked before either source is asked to settle, so a refused reward leaves the
    // entry to be claimed later.
    if (!player.userData.toolModel.admits(entry.reward)) return false;
    if (const auto* offer = std::get_if<GameOffer>(&entry.source)) {
        const bool isPaid = player.offerList.acceptReward(*offer);
        if (isPaid) player.statistics.sendCurrencyChange(type, count, eventId);
        return isPaid;
    }
    const bool isPaid = player.userData.serverEvents.completeEvent(std::get<ServerEvent>(entry.source));
    if (isPaid && entry.type == Type::invite) player.statistics.sendItemGet(core::toInt(type), count, eventId);
    return isPaid;
}

}  // namespace player
