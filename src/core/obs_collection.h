/*
 * Numbers the kinds and converts between a bare animal and its hat or balloon form by arithmetic
 * on those numbers. That works because three runs of six keep one order, cat, dog, ox, rabbit,
 * duck, pig: from 1, from 125 and from 178. The range checks rely on the same runs having no gap
 * and nothing foreign inside. The conversions to a hat or balloon check nothing, so callers pass a
 * bare animal, while the way back accepts any kind.
 */
#pragma once

namespace core {

/// One id space for piece kinds, cell overlays, the object codes of level records, and the pictures and animations
/// that show them. The numbers are stored and reported: never renumber them.
enum class ObsCollection : int {
    // The one negative id, so a kind must be checked before it serves as an array index.
    randomtype = -1,
    // A zero-initialised Obs is a stone, not `none`, which is 33.
    stone = 0,
    cat = 1,
    dog = 2,
    ox = 3,
    rabbit = 4,
    duck = 5,
    pig = 6,
    special = 7,
    cabbage = 8,
    bubble = 9,
    grass = 10,
    fall = 11,
    connect = 12,
    spidernetwhite = 13,
    rat = 14,
    carrot = 15,
    box = 16,
    connect2 = 17,
    mix = 18,
    fen = 19,
    spidernet = 20,
    candy = 21,
    line = 22,
    streak = 23,
    fish = 24,
    water = 25,
    pool = 26,
    ice = 27,
    block = 28,
    gamecoin = 29,
    hat = 30,
    catstone = 31,
    changeBall = 32,
    none = 33,
    hide = 34,
    mult = 35,
    exit = 36,
    swamp = 37,
    balloon = 38,
    hamster = 39,
    reset = 40,
    backeffect1 = 41,
    backeffect2 = 42,
    moveAdd = 43,
    shinestar = 44,
    jamshine = 45,
    boar = 46,
    cow = 47,
    chooseTool = 48,
    hullabaz = 49,
    elephant = 50,
    yellowdog = 51,
    bird = 52,
    strawBerry = 53,
    cross = 54,
    xingxing = 55,
    feixing = 56,
    sixiaohuhuan = 57,
    transtool_in = 58,
    transtool_out = 59,
    lineeffect = 60,
    specialLineEffect = 61,
    paw = 62,
    csmdj = 63,
    csmcs = 64,
    specialEffect = 65,
    pumpkin = 66,
    pump = 67,
    netEli = 68,
    spidernetwhiteup = 69,
    specialChoosedEffect = 74,
    line1 = 75,
    line2 = 76,
    specialChoosedOutEffect = 77,
    streak1 = 78,
    streak2 = 79,
    specialRunEffect = 80,
    fish1 = 81,
    fish2 = 82,
    fish3 = 83,
    boat = 84,
    water1 = 85,
    pool1 = 86,
    cabbage1 = 87,
    cabbage2 = 88,
    ice1 = 89,
    ice2 = 90,
    ice3 = 91,
    ice4 = 92,
    csd1 = 93,
    csd2 = 94,
    // The same number as csd2: the two compare equal, and a switch cannot have a case for both.
    water2 = 94,
    breakice = 95,
    cloud = 97,
    deer_cat = 98,
    deer_dog = 99,
    deer_ox = 100,
    deer_rabbit = 101,
    deer_duck = 102,
    // Stands between duck and pig, so this run does not follow animalIndex: deer_cat plus 5 is
    // this entry, and deer_pig is at plus 6.
    deer_end = 103,
    deer_pig = 104,
    deer_dog1 = 105,
    deer_dog2 = 106,
    deer_rabbit1 = 107,
    deer_rabbit2 = 108,
    deer_ox1 = 109,
    deer_ox2 = 110,
    deer_duck1 = 111,
    deer_duck2 = 112,
    deer_pig1 = 113,
    deer_pig2 = 114,
    transdoor = 115,
    bonusleft = 116,
    cloudEli1 = 117,
    cloudEli2 = 118,
    saoguang = 119,
    chanzi = 120,
    empty = 121,
    deer_cat1 = 122,
    egg = 123,
    deer = 124,
    hatcat = 125,
    hatdog = 126,
    hatox = 127,
    hatrabbit = 128,
    hatduck = 129,
    hatpig = 130,
    // Just past the hat run, so isHatAnimal is false for it and bareKind returns it unchanged. The
    // same holds for balloonrandom after the balloon run.
    hatrandom = 131,
    animalrandom = 132,
    hateli = 133,
    turkeyAppear = 134,
    paopao = 135,
    movescreen = 136,
    // The numbered animals go cat, rabbit, dog, ox, duck, pig, unlike the bare ones, so
    // animalIndex does not lead to the right family here. In this block each animal has three ids
    // in a row; the forms 4 and 5 are in blocks of their own, with one id for each animal.
    cat1 = 137,
    cat2 = 138,
    cat3 = 139,
    rabbit1 = 140,
    rabbit2 = 141,
    rabbit3 = 142,
    dog1 = 143,
    dog2 = 144,
    dog3 = 145,
    ox1 = 146,
    ox2 = 147,
    ox3 = 148,
    duck1 = 149,
    duck2 = 150,
    duck3 = 151,
    pig1 = 152,
    pig2 = 153,
    pig3 = 154,
    cat4 = 155,
    rabbit4 = 156,
    dog4 = 157,
    ox4 = 158,
    duck4 = 159,
    pig4 = 160,
    grassEli = 161,
    swamp1 = 162,
    swamp2 = 163,
    swamp3 = 164,
    swamp4 = 165,
    swamp5 = 166,
    swamp6 = 167,
    swampSwallow = 168,
    swampRemove = 169,
    cat5 = 170,
    rabbit5 = 171,
    dog5 = 172,
    ox5 = 173,
    duck5 = 174,
    pig5 = 175,
    leftShine = 176,
    levelUnlock = 177,
    ballooncat = 178,
    balloondog = 179,
    balloonox = 180,
    balloonrabbit = 181,
    balloonduck = 182,
    balloonpig = 183,
    balloonrandom = 184,
    hamster1 = 185,
    hamster2 = 186,
    hamster3 = 187,
    remind = 188,
    ragingox = 189,
    rat1 = 190,
    rat2 = 191,
    rat3 = 192,
    grassbottle = 193,
    octopus = 194,
    square = 195,
};

using Obs = ObsCollection;

// In the order of animalIndex, so that kAnimals[animalIndex(kind)] is `kind` for each animal.
inline constexpr Obs kAnimals[] = {Obs::cat, Obs::dog, Obs::ox, Obs::rabbit, Obs::duck, Obs::pig};

constexpr bool isAnimal(Obs kind) {
    return kind >= Obs::cat && kind <= Obs::pig;
}
/// An animal or the colour bomb.
constexpr bool isAnimalOrSpecial(Obs kind) {
    return kind >= Obs::cat && kind <= Obs::special;
}
constexpr bool isHatAnimal(Obs kind) {
    return kind >= Obs::hatcat && kind <= Obs::hatpig;
}
constexpr bool isBalloonAnimal(Obs kind) {
    return kind >= Obs::ballooncat && kind <= Obs::balloonpig;
}

/// The id `steps` after `first`, for the families that are numbered in a row.
constexpr Obs offset(Obs first, int steps) {
    // Nothing checks that the result is still in the family, or is a named id at all.
    return static_cast<Obs>(static_cast<int>(first) + steps);
}
/// 0 for the cat up to 5 for the pig.
constexpr int animalIndex(Obs animal) {
    // Meaningful for bare animals alone: `special` would give 6 and a hat or balloon form far
    // more, so pass those through bareKind first.
    return static_cast<int>(animal) - static_cast<int>(Obs::cat);
}
constexpr Obs withHat(Obs animal) {
    // A duck has index 4 and becomes 125 + 4 = 129, hatduck. `special`, with index 6, would become
    // hatrandom.
    return offset(Obs::hatcat, animalIndex(animal));
}
constexpr Obs withBalloon(Obs animal) {
    return offset(Obs::ballooncat, animalIndex(animal));
}

/// The animal under a hat or a balloon; any other kind as it is.
constexpr Obs bareKind(Obs kind) {
    // hatox is 127, two after hatcat, and so becomes 1 + 2 = 3, ox.
    if (isHatAnimal(kind)) return offset(Obs::cat, static_cast<int>(kind) - static_cast<int>(Obs::hatcat));
    if (isBalloonAnimal(kind)) return offset(Obs::cat, static_cast<int>(kind) - static_cast<int>(Obs::ballooncat));
    return kind;
}

}  // namespace core
