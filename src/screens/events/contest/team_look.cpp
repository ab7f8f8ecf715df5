/*
 * Picks between two constant tables that live as long as the program, so the reference may be
 * kept; whatever isn't `cat` gets the dogs' look.
 */
#include "screens/events/contest/team_look.h"

#include "res/contest.h"

namespace screens {

const TeamLook& lookOf(player::Team team) {
    using namespace res;
    static constexpr TeamLook kCats{
        -1, VS_CAT_CARD, VS_CAT_BADGE, VS_CAT_CHEER, VS_CAT_LIQUID, VS_CAT_SURFACE, text::VS_cat_descrip};
    static constexpr TeamLook kDogs{
        1, VS_DOG_CARD, VS_DOG_BADGE, VS_DOG_CHEER, VS_DOG_LIQUID, VS_DOG_SURFACE, text::VS_dog_descrip};
    return team == player::Team::cat ? kCats : kDogs;
}

}  // namespace screens
