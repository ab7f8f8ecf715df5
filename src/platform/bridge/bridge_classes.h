/*
 * Names the phone side's classes for use with NativeBridge, which compares them as plain text, so
 * a method is found only if it was defined under exactly the same class name.
 */
#pragma once

#include <string_view>

/// The classes of the phone side.
namespace platform::bridge_class {

// Slashes stand where Java source has dots, so in a key like "com/game/pop/Bubble.c()V" the one
// dot separates class from method.
inline constexpr std::string_view AdsHelper = "com/brisvane/zentrik/AdsHelper";
inline constexpr std::string_view AppActivity = "com/brisvane/zentrik/AppActivity";
inline constexpr std::string_view FacebookCallbacks = "com/brisvane/zentrik/FacebookCallbacks";
inline constexpr std::string_view NotificationHelper = "com/brisvane/zentrik/NotificationHelper";
inline constexpr std::string_view StatisticsUtil = "com/brisvane/zentrik/StatisticsUtil";
inline constexpr std::string_view UMHelper = "com/brisvane/zentrik/UMHelper";
inline constexpr std::string_view PurchaseHelper = "com/brisvane/billing/PurchaseHelper";
inline constexpr std::string_view DeviceHelper = "com/game/framework/DeviceHelper";
inline constexpr std::string_view FacebookHelper = "com/game/framework/facebook/FacebookHelper";
inline constexpr std::string_view Bubble = "com/game/pop/Bubble";

}  // namespace platform::bridge_class
