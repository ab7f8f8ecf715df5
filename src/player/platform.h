#pragma once

namespace core {
class Clock;
class Random;
}  // namespace core

namespace platform {
class FileUtil;
class IAPHelper;
class NativeBridge;
class Preferences;
class WriteQueue;
}  // namespace platform

namespace frame {
class CommandManager;
class CrashHelper;
class DeployManager;
class LocalizationManager;
class ScheduleManager;
struct AppConfig;
}  // namespace frame

namespace player {

/// What this layer takes from those below it. All of it must outlive the services.
struct Platform {
    const frame::AppConfig& config;
    const core::Clock& clock;
    core::Random& random;
    platform::FileUtil& files;
    platform::Preferences& preferences;
    platform::WriteQueue& writes;
    platform::IAPHelper& iapHelper;
    platform::NativeBridge& bridge;
    const frame::DeployManager& deploy;
    const frame::LocalizationManager& localization;
    frame::CommandManager& commands;
    frame::CrashHelper& crashHelper;
    frame::ScheduleManager& schedule;
};

}  // namespace player
