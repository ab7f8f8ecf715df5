/*
 * Turns the id of a sound into the file to play. A switch gives the file's stem, from which the
 * path is built and the choice between music and effect is made. An id without a stem yields no
 * file, and the caller has to deal with that.
 */
#include "ui/sound/audio_files.h"

#include <fmt/core.h>

namespace ui {
namespace {

// A number outside the cases falls through to the empty view at the end, which `audioFileOf` takes
// to mean no sound. The stems are string literals, so the views stay valid after the return.
std::string_view stemOf(core::AudioType id) {
    using enum core::AudioType;
    switch (id) {
        case MainBack: return "bgm_mainScene_m";
        case GameBack: return "bgm_game_m";
        case CLICK: return "click";
        case Combo1: return "combo_1";
        case Combo2: return "combo_2";
        case Combo3: return "combo_3";
        case Combo4: return "combo_4";
        case Combo5: return "combo_5";
        // The longest combos share one file: Combo6, Combo7 and Combo8 all end up as
        // "audio/combo_6.mp3".
        case Combo6:
        case Combo7:
        case Combo8: return "combo_6";
        case bump: return "bumpframe";
        case fourMatch: return "remove_1";
        case fiveMatch: return "remove_niao";
        case crossMatch: return "remove_cross";
        case bonus: return "hullabaz";
        case boom_4xiao: return "boom_1";
        case cirrus: return "cirrus";
        case countdown: return "countdown";
        case move: return "move";
        case reset: return "reset";
        case star: return "star";
        case claim: return "claim";
        case great: return "great";
        case fantastic: return "fantastic";
        case nice: return "nice";
        case wonderful: return "wonderful";
        case fail: return "game_fail";
        case bonustime: return "bonustime";
        case boom_niao: return "boom_2";
        case finishTarget: return "finishtarget";
        case boom_cross: return "boom_cross";
        case carrot: return "carrot";
        case chanzi: return "chanzi";
        case ice: return "ice";
        case mud: return "mud";
        case win_star: return "win_star";
        case fourcross: return "4cross";
        case flower: return "flower";
        case doublebirds: return "doublebirds";
        case doublecross: return "doublecross";
        case birdline: return "birdline";
        case waterDrop: return "waterDrop";
        case waterPower: return "waterPower";
        case waterConnect: return "waterConnect";
        case fishscore: return "fishscore";
        // The same track as for GameBack, so a change between the two resumes the music in
        // `AudioManager::playBgm` and does not start it again.
        case dungeon: return "bgm_game_m";
        case unlock: return "unlock";
        case falldown: return "falldown";
        case deerjump: return "deerjump";
        case bell: return "bell";
        case chrismasDeer: return "chrismasdeer";
        case catstoneEli: return "cateli";
        case catstonePump: return "catpump";
        case cloudEli: return "cloudEli";
        case hatEli: return "hatEli";
        case swampRemo: return "swampremo";
        case swampSink: return "swampsink";
        case hameli: return "hameli";
        case raging_hit: return "ragingox_hit";
        case raging_single: return "ragingox_single";
        case octopus_explode: return "octopus_explode";
        case octopus_fly: return "octopus_fly";
        case octopus_eli: return "octopus_eli";
    }
    return {};
}

}  // namespace

std::optional<AudioFile> audioFileOf(core::AudioType id) {
    const std::string_view stem = stemOf(id);
    // Has to come before the path is built, or an unknown id would give "audio/.mp3".
    if (stem.empty()) return std::nullopt;
    // The prefix alone decides how a file is played: MainBack gives "audio/bgm_mainScene_m.mp3" as
    // music, CLICK gives "audio/click.mp3" as an effect. A new music track therefore needs a stem
    // that begins with "bgm_".
    return AudioFile{.name = fmt::format("audio/{}.mp3", stem), .isBackGround = stem.starts_with("bgm_")};
}

}  // namespace ui
