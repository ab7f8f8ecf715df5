#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "board/level_result.h"
#include "engine/scene/layer.h"
#include "player/store/poster_type.h"
#include "ui/callback.h"
#include "ui/hub/screen_arguments.h"

namespace ui {

/// Builds a screen from its opener's arguments. While it is empty, or when it answers null, the opener does nothing.
template <class... Args>
using Maker = std::function<std::unique_ptr<engine::Node>(Args...)>;
template <class... Args>
using SceneMaker = std::function<std::unique_ptr<engine::Scene>(Args...)>;

/// The maker that hands the arguments to a constructor: `makers.layerPause = ui::make<LayerPause>`.
template <class Screen>
inline constexpr auto make = [](auto... args) { return std::make_unique<Screen>(std::move(args)...); };

/// What the maker makes; null while there is none.
template <class Made, class... Params, class... Args>
Made build(const std::function<Made(Params...)>& maker, Args&&... args) {
    return maker ? maker(std::forward<Args>(args)...) : nullptr;
}

/// How the hub comes by the screens, which it does not know. `app` fills this in.
struct ScreenMakers {
    /// Without a level: the one that a start popup has stored.
    SceneMaker<std::optional<int>> gameScene;
    SceneMaker<> mapScene;
    /// The cover as it looks once everything is loaded.
    Maker<> layerLoading;

    // Around a level. A bool is the hard skin, but for the cover, where it means that a level is loading.
    Maker<int> layerStart;
    Maker<bool> layerEntering;
    Maker<int> layerGuide;
    Maker<std::vector<board::TargetCounter>> layerTarget;
    Maker<bool> layerPause, layerSureQuit, layerChooseBoost;
    Maker<core::ToolType> layerBuy;
    Maker<> layerEndBuy;
    Maker<board::LevelResult> layerEndVictory;
    Maker<board::LevelResult> layerAdventureEnd;
    Maker<Callback> layerDeer;

    // From the map.
    Maker<> layerEnergy, layerSignin, layerSetting, layerBaggage, layerRedeem, layerNewBie, layerChoose, layerSpin;
    Maker<> layerVideo, layerNotice, layerCongrat;
    Maker<core::ToolType> layerEnergyBuy;
    Maker<Callback> layerUnlock;
    Maker<int, bool> layerRate;
    Maker<FlyingRewards, Callback> layerCommonBonus;

    // Friends.
    Maker<> layerMailBox, layerEditProfile, layerEditGuide, layerAddfriend, layerAdd, layerAskUnlock, layerFBLoading;
    Maker<LivesRequest> layerSendAskLives;
    Maker<bool, bool> layerLeaderBoard;

    // The store.
    Maker<ShopKind> layerShop;
    Maker<> layerNewbiePack, layerCalendar;
    Maker<player::ActivityPosterType> layerActivityPoster;

    // Events.
    Maker<> layerDungeons, layerDunPop, layerDunDes, layerChristmasDun, layerChrisHelp;
    Maker<> layerCopy, layerCopyRank, layerCopyHelp;
    Maker<int> layerCopyStart;
    Maker<board::LevelResult> layerCopyEnd;
    Maker<std::optional<int>> layerGift;
    Maker<> layerCompete, layerVsReward;
    Maker<bool, Callback> layerCompeting;
    Maker<bool> layerVsClaim;
    Maker<Callback, Callback, std::string> layerResend;
    Maker<> layerCakeTime, layerMakeCake, layerCakeExchange, layerCakeHelp, layerEasterRedeem, layerEasterHelp;
};

}  // namespace ui
