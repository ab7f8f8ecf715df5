/*
 * Numbers the tags from 1001 to 1036 without gaps or repeats, so that one tag means one screen or
 * popup. They lie above the tags of BaseScene's layers, which end at 500.
 */
#pragma once

namespace frame {

/// The tags by which screens and popups are found among the children of the running scene.
enum class LayerTag {
    layerDiamondShop = 1001,
    layerCoinShop = 1002,
    layerBackground = 1003,
    layerSignin = 1004,
    layerChooseBoost = 1005,
    layerCongrat = 1006,
    layerEntering = 1007,
    layerGrey = 1008,
    layerLoading = 1009,
    layerMainFrame = 1010,
    layerPause = 1011,
    layerSetting = 1012,
    layerBuy = 1013,
    layerEndBuy = 1014,
    layerEndVictory = 1015,
    layerEnergy = 1016,
    layerStart = 1017,
    // Part of the same run of numbers, despite its different prefix.
    toolGray = 1018,
    layerLeaderBoard = 1019,
    layerSendLives = 1020,
    layerAskLives = 1021,
    layerMailBox = 1022,
    layerAddfriend = 1023,
    layerEditProfile = 1024,
    layerBoostUnlocked = 1025,
    layerUnlock = 1026,
    layerAskUnlock = 1027,
    layerTip = 1028,
    layerDungeons = 1029,
    layerAdd = 1030,
    layerNewbiePack = 1031,
    layerChrismasPack = 1032,
    layerInvisible = 1033,
    layerChristmasDun = 1034,
    layerVideo = 1035,
    // The highest tag so far; a new one can follow with 1037.
    layerResend = 1036,
};

}  // namespace frame
