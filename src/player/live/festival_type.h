#pragma once

namespace player {

/// What the server can put on sale for a while. The numbers travel in its gift records.
enum class FestivalType {
    thankgiving = 1,
    blackFriday = 2,
    chrismasPack = 3,
    newyearPack = 4,
    ChineseyearPack = 5,
    valentinePack = 6,
    easterPack = 7,
    springPack = 8,
    childrenPack = 9,
    indepenPack = 10,
    summerPack = 11,
    midAutumnPack = 12,
    halloween = 13,
    calendar = 14,
    superPack = 99,
};

}  // namespace player
