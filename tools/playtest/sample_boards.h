#pragma once

#include <string_view>

/// Boards for the tour, the benchmark and the tests, in the format of docs/levels.md.
namespace playtest::samples {

/// Every animal in every form.
inline constexpr std::string_view kAnimals = R"(
moves 25
target cat 20 mix 3
stars 2000 9000 16000
spawn cat 17 dog 17 ox 17 rabbit 17 duck 16 pig 16
hats animal1 1

grid
cat         dog          ox         rabbit     duck           pig          . .      .
dog1        ox1          rabbit1    duck1      pig1           cat1         . bomb   .
ox2         rabbit2      duck2      pig2       cat2           dog2         . .      .
rabbit3     duck3        pig3       cat3       dog3           ox3          . carrot .
hatduck     hatpig       hatcat     hatdog     hatox          hatrabbit    . coin   .
balloonpig3 ballooncat12 balloondog balloonox7 balloonrabbit5 balloonduck9 . cloud  .
.           .            .          .          .              .            . .      .
.           .            .          .          .              .            . .      .
#           .            .          .          .              .            . exit   #
)";

/// Every obstacle with every number of hits.
inline constexpr std::string_view kObstacles = R"(
moves 30
target cabbage 5 rat 3 hamster 3 grass 1
stars 2000 9000 16000
spawn cat 25 dog 25 rabbit 25 duck 25

grid
.        .         .         .        .        .    . .        .
.        .         .         .        .        .    . .        .
.        .         .         .        .        .    . .        .
rat1     rat2      rat3      .        .        .    . octopus8 .
hamster1 hamster2  hamster3  .        .        .    . .        .
fish1    fish2     fish3     ice1     ice2     ice3 . .        .
catstone catstone3 catstone2 grass    grass2   .    . .        .
cabbage1 cabbage2  cabbage3  cabbage4 cabbage5 .    . .        .
.        .         .         .        .        .    . .        .
)";

/// Every overlay, a fence, portals, and belts with bends and with a jump.
inline constexpr std::string_view kOverlays = R"(
moves 30
target bubble 6 web 3 pig 40
stars 2000 9000 16000
spawn cat 20 dog 20 ox 20 duck 20 pig 20

grid
.      .       .       . .     .     .     .       .
bubble bubble2 bubble3 . web   web2  web   .       .
.      .       .       . .     .     .     .       in1
net    net     .       _ _+]   .     .     .       #
.      .       .       . .     .     .     .       out1
>      >       v       . swamp swamp swamp .       .
^      .       v       . swamp .     .     .       .
^      <       <       . .     .     .     swamp   .
.      .       .       . >     >     >     belt4,0 .
)";

/// Each pair of specials side by side: lines in row 7, a cross and a line in 5, crosses in 3, and bombs in 1.
inline constexpr std::string_view kCombinations = R"(
moves 20
target cat 300
stars 5000 40000 90000
spawn cat 20 dog 20 ox 20 duck 20 pig 20

grid
. . . .       .       . . . .
. . . rabbit1 rabbit2 . . . .
. . . .       .       . . . .
. . . rabbit3 rabbit1 . . . .
. . . .       .       . . . .
. . . rabbit3 rabbit3 . . . .
. . . .       .       . . . .
. . . bomb    bomb    . . . .
. . . .       .       . . . .
)";

/// The most that a board can have going on: three colours, bubbles everywhere, and at (4, 4) a colour bomb that turns
/// all cats into crosses when it is dragged to the right.
inline constexpr std::string_view kBusiest = R"(
moves 12
target cat 60 dog 60 bubble 81
stars 20000 90000 200000
spawn cat 34 dog 33 duck 33

grid
. . . . .    .    . . .
. . . . .    .    . . .
. . . . .    .    . . .
. . . . .    .    . . .
. . . . bomb cat3 . . .
. . . . .    .    . . .
. . . . .    .    . . .
. . . . .    .    . . .
. . . . .    .    . . .

grid
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3 bubble3
)";

/// Dragging (2, 3) down clears three oxen, which fills the meter and wins nothing.
inline constexpr std::string_view kRagingOx = R"(
moves 20
target duck 90
stars 2000 9000 16000
spawn cat 25 dog 25 duck 25 pig 25
ragingox 3

grid
.  .  .      . . . .
.  .  .      . . . .
.  .  .      . . . .
.  .  ox     . . . .
ox ox rabbit . . . .
.  .  .      . . . .
.  .  .      . . . .
)";

/// The same drag wins this level, with five moves to spare.
inline constexpr std::string_view kEasyWin = R"(
moves 6
target ox 3
stars 2000 9000 16000
spawn cat 25 dog 25 duck 25 pig 25

grid
#  .  .      . . . #
.  .  .      . . . .
.  .  .      . . . .
.  .  ox     # . . .
ox ox rabbit . . . .
.  .  .      . . . .
#  .  .      . . . #
)";

/// A fish-adventure page with enough fish to fill the bottle, which the two bombs in its top row free at once.
inline constexpr std::string_view kShoal = R"(
moves 20
target fish 1
stars 1500 7800 25000
spawn cat 25 dog 25 duck 25 pig 25

grid
.    .    .    bomb bomb       .    .    .    .
.    .    .    .    .          .    .    .    .
.    .    .    .    .          .    .    .    .
fish fish fish fish fish       fish fish fish fish
fish fish fish fish fish       fish fish fish fish
fish fish fish fish fish       fish fish fish fish
fish fish fish fish fish       fish fish fish fish
ice3 ice3 ice3 ice2 ice2+water ice2 ice3 .    .
ice3 ice3 ice3 ice3 ice3       ice3 ice3 pool .
)";

/// Fourteen rows, whose cabbages lie at the bottom: the window goes down to them after the first move.
inline constexpr std::string_view kTall = R"(
moves 30
target cabbage 3
stars 2000 9000 16000
spawn cat 25 dog 25 duck 25 pig 25

grid
# . .       .       .        .       .        . #
. . .       .       .        .       .        . .
. . .       .       #        .       .        . .
. . .       .       .        .       .        . .
. . .       .       .        .       .        . .
. . .       .       .        .       .        . .
# . .       .       .        .       .        . #
. . .       .       .        .       .        . .
. . .       bubble2 net      bubble2 .        . .
. . .       .       .        .       .        . .
. . .       .       .        .       .        . .
. . .       .       .        .       .        . .
. . cabbage .       cabbage2 .       cabbage3 . .
# . .       .       .        .       .        . #
)";

}  // namespace playtest::samples
