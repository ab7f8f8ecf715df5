#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/json.h"
#include "core/tool_type.h"
#include "player/reports/event_id.h"

namespace board {
struct LevelResult;
}

namespace player {

class Phone;

/// The version of the level data.
inline constexpr int Level_version = 101;

/// The statistics channel: what is gained, spent and played. Nothing comes back from it.
class StatisticsHelper {
public:
    explicit StatisticsHelper(Phone& phone) : _phone(phone) {}

    /// Every report names the level being played. The level's display sets it while it is on stage.
    void setLevelInPlay(std::optional<int> level) { _level = level.value_or(kNoLevel); }

    void initCurrentDataVersion();
    void checkCurrentLevel(int curLevel);
    void setSkipLevel(int level);

    /// `purchaseLog` is the store's JSON of an order: `product_id`, `price` in dollars, `orderid`.
    void sendPay(std::string_view purchaseLog);
    /// An item id is a ToolType's number, or a core::itemId.
    void sendItemUsed(int itemId, int number);
    void sendItemGet(int itemId, int number, EventId eventId);
    /// A gain of coins or diamonds or, unless `delta` is positive, a spend.
    void sendCurrencyChange(core::ToolType currency, int delta, EventId eventId);
    void sendCustomEvent(EventId eventId, int value);
    /// The summary of a level. A first pass also sends `totalTime`, the time since the first start.
    void sendTotalStatics(const board::LevelResult& result, std::optional<core::Seconds> totalTime);

private:
    static constexpr int kNoLevel = -1;

    void sendItem(std::string_view method, int itemId, int number, EventId eventId);
    void send(std::string_view method, core::Json payload);
    void callNativeStatistics(std::string_view method, const std::string& text);

    Phone& _phone;
    int _level = kNoLevel;
};

}  // namespace player
