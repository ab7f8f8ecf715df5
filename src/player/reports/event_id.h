#pragma once

namespace player {

/// Tells statistics why something was gained or spent: a category, a sub-category and a detail.
enum class EventId : int {};

constexpr EventId getEventId(int category, int subCategory = 0, int detail = 0) {
    return EventId{category * 10000 + subCategory * 100 + detail};
}

/// The categories, each followed by its sub-categories.
namespace stat {
inline constexpr int SIGNIN_GIFT = 1;  ///< Its sub-category is the day.
inline constexpr int PAY_GIFT = 2;
inline constexpr int ADVENTURE_GIFT = 3, ADVENTURE_GIFT_DAILY = 1, ADVENTURE_GIFT_TOTAL = 2, ADVENTURE_GIFT_SHARE = 3,
                     ADVENTURE_GIFT_BUY = 4, ADVENTURE_SINGLE = 5;
inline constexpr int VS_GIFT = 4, VS_GIFT_TOTAL = 1, VS_GIFT_END = 2;
inline constexpr int CAKE_GIFT = 5, CAKE_REFRESH = 1, CAKE_GIFT_REWARD = 2, CAKE_EXCHANGE = 3;
inline constexpr int TASK_GIFT = 6, TASK_EVENT = 2, TASK_NEWPLUS = 3;
inline constexpr int SHOP_GIFT = 8;
inline constexpr int FRIEND_GIFT = 9;
inline constexpr int MAKEUP_GIFT = 10, MAKEUP_GIFT_CODE = 2;
inline constexpr int FB_GIFT = 11;
inline constexpr int START_LAYER = 12;
inline constexpr int BUYTOOL_LAYER = 13;
inline constexpr int UNLOCK_ISLAND = 14;
inline constexpr int LEVELEND_BONUS = 15;
inline constexpr int ENERGY_GOT = 16;
inline constexpr int SPIN_VIDEO = 17;
inline constexpr int ENDBUY_LAYER = 18, ENDBUY_SKIP = 1, ENDBUY_MOVEADD = 2;
inline constexpr int CALENDAR = 19;
inline constexpr int COPY_GIFT = 21, COPY_PASS = 1, COPY_RANK = 2;
inline constexpr int CHRISTMAS = 22, CHRISTMAS_REWARD = 1, CHRISTMAS_SHARE = 2, CHRISTMAS_BUY = 3, CHRISTMAS_SINGLE = 4;
}  // namespace stat

}  // namespace player
