/*
 * Holds the fixed table of islands and picks one for a page. There are fewer islands than there
 * may be pages, so `designOf` goes round the table.
 */
#include "screens/map/page/map_design.h"

#include "res/map.h"

namespace screens {
namespace {

using namespace res;
using engine::Color;

// After the place come the head start in frames and the mirroring. The second cow runs 10 frames
// ahead and is flipped.
constexpr MapAnimal kCows[] = {{anim::cow, {528, 647}}, {anim::cow, {520, 1040}, 10, true}};
constexpr MapAnimal kElephants[] = {{anim::elephant, {454, 1033}}, {anim::elephant, {775, 705}, 20, true}};
constexpr MapAnimal kDogs[] = {{anim::yellowdog, {585, 1293}, 0, true}, {anim::yellowdog, {662, 654}, 10}};
constexpr MapAnimal kBerries[] = {
    {anim::strawBerry, {807, 434}}, {anim::strawBerry, {861, 500}, 10}, {anim::strawBerry, {905, 565}, 20}};

// These clouds take the z-order of the doors, above `pageZ::kButtons`, while the second island's
// take that of the animals, below it.
constexpr engine::Vec2 kMeadowClouds[] = {{224, 1261}, {872, 1301}};
constexpr engine::Vec2 kSavannaClouds[] = {{219, 1200}, {969, 1343}};

// clang-format off
constexpr MapDesign kDesigns[kDesignCount] = {
    {1, {M1_1, M1_2, M1_3, M1_4}, Color::hex(0x2bb1e8), {218, 842},  {880, 585}, kCows, kMeadowClouds, pageZ::kDoors},
    {2, {M2_1, M2_2, M2_3, M2_4}, Color::hex(0x1fb4cf), {165, 1050}, {945, 595}, kElephants, kSavannaClouds,
                                                                                 pageZ::kAnimals},
    {3, {M3_1, M3_2, M3_3, M3_4}, Color::hex(0x359fe6), {195, 952},  {863, 535}, kDogs},
    {4, {M4_1, M4_2, M4_3, M4_4}, Color::hex(0x62b4f2), {190, 599},  {998, 1100}, kBerries},
    {5, {M5_1, M5_2, M5_3, M5_4}, Color::hex(0x10b6dc), {280, 413},  {900, 1417}},
    {6, {M6_1, M6_2, M6_3, M6_4}, Color::hex(0x1f8fb4), {225, 340},  {959, 980}},
    {7, {M7_1, M7_2, M7_3, M7_4}, Color::hex(0x3b86d1), {267, 1060}, {965, 1153}},
    {8, {M8_1, M8_2, M8_3, M8_4}, Color::hex(0x1d2168), {341, 496},  {947, 824}},
};
// clang-format on

}  // namespace

// Pages count from 1: page 8 gives index 7, the last design, and page 9 gives index 0, the first
// again. The reference is to a constant table, so it stays valid.
const MapDesign& designOf(int page) {
    return kDesigns[(page - 1) % kDesignCount];
}

}  // namespace screens
