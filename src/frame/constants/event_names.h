/*
 * Gives each event text one constant, so that those who send an event and those who listen for it
 * can't drift apart in spelling. The texts are all different, and a new one must differ from them
 * too, or two events would become one. The views point at string literals, so they stay valid for
 * the whole run.
 */
#pragma once

#include <string_view>

// The names of the custom events by which screens refresh each other.
namespace frame {

inline constexpr std::string_view EVENT_REFRESH_DUNGEON = "refresh_dungeon";
inline constexpr std::string_view EVENT_UPDATE_LAYERMAINFRAME = "update_mainframe_data";
// This text is also the beginning of the next two, so names must be compared whole: a test for the
// prefix would take "show_layerShop" for this event.
inline constexpr std::string_view EVENT_SHOWLAYER = "show_layer";
inline constexpr std::string_view EVENT_SHOWLAYERENERGY = "show_layerEnergy";
inline constexpr std::string_view EVENT_SHOWLAYERSHOP = "show_layerShop";
inline constexpr std::string_view EVENT_ENDBUY_RESUME = "endbuy_resume";
inline constexpr std::string_view EVENT_TOOL_USE = "use_tool";
inline constexpr std::string_view EVENT_CHANGE_TO_NEWGAME = "change_to_newgame";
inline constexpr std::string_view EVENT_FACEBOOK_LOG = "fb_log";
inline constexpr std::string_view EVENT_FACEBOOK_REFRESH_PICS = "fb_refresh_pics";
inline constexpr std::string_view EVENT_REFRESH_SCORES = "refresh_scores";
inline constexpr std::string_view EVENT_REFRESH_LEADERBOARD = "refresh_leaderboard";
inline constexpr std::string_view EVENT_REFRESH_MAIL = "refresh_mail";
// The text has no "refresh" in it, so a search for that word in logged names misses this event.
inline constexpr std::string_view EVENT_REFRESH_MAINFRAMEICON = "mainframe_icon";
inline constexpr std::string_view EVENT_CLOSE_LAYER = "event_closeLayer";
inline constexpr std::string_view EVENT_CLOSE_ADDFRIEND = "close_add_friend";
inline constexpr std::string_view EVENT_CLOSE_FBLOADING = "closeLoading";
inline constexpr std::string_view EVENT_REFRESH_ADD = "refreshAdd";
// The constant speaks of a refresh, the text of hiding; look for "hideIcon" when tracing it.
inline constexpr std::string_view EVENT_REFRESH_ICONHIDE = "hideIcon";
inline constexpr std::string_view EVENT_REFRESH_MAINFRAMEMAP = "refreshMap";
inline constexpr std::string_view EVENT_REFRESH_COPY = "refresh_copy";
inline constexpr std::string_view EVENT_SHOW_TIP = "show_network_tip";
inline constexpr std::string_view EVENT_PAUSELAYER = "pause_layer";
// Comparison of string views heeds case, so "resend" would not match.
inline constexpr std::string_view EVENT_CLOSE_RESEND = "Resend";
inline constexpr std::string_view EVENT_SHOW_VS_SCORE = "vs_show_score";
// Written with capitals and an underscore, unlike "videoLoaded" below; use the constants instead
// of typing either text.
inline constexpr std::string_view EVENT_VIDEO_WATCHED = "Video_Watched";
inline constexpr std::string_view EVENT_VIDEO_LOADED = "videoLoaded";
inline constexpr std::string_view EVENT_RECREATE_BUTTON = "recreateButton";
inline constexpr std::string_view EVENT_REFRESH_CHRISTMAS_BOARD = "refreshChristmasBoard";
inline constexpr std::string_view EVENT_PURCHASE_CALENDAR_FINISHED = "purchaseCalendarFinished";

}  // namespace frame
