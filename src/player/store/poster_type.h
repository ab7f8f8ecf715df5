/*
 * Gives the posters of the popup scheduler fixed numbers. The values jump from 3 to 8, so a
 * poster's place in the list does not tell its number.
 */
#pragma once

namespace player {

enum class ActivityPosterType {
    weekendSale = 1,
    turkeyPack = 2,
    blackFriday = 3,
    chrismasDun = 8,
    newyearPack = 9,
    ChineseyearPack = 10,
    valentinePack = 11,
    easterPack = 12,
    easterAct = 13,
    superPack = 14,
    springPack = 15,
    childrenPack = 16,
    childrenEvent = 17,  ///< The reminder of the team contest.
    cakeEvent = 18,
    indepenPack = 19,
    summerPack = 20,
    midAutumnPack = 21,
    halloween = 22,
    copyPoster = 23,
    christmasPack = 24,
    christmasevent = 25,
    dungeon = 26,
};

}  // namespace player
