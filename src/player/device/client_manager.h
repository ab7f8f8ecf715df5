#pragma once

#include <optional>
#include <string>

#include "core/clock.h"

namespace player {

class Phone;
class Presenter;
class UserData;

/// Facts about this installation.
struct DeviceInfo {
    int code = 0;
    std::string info;
    std::optional<core::Seconds> installTime;
    std::string channel;
    std::string deviceid;
    std::string versionName;
};

/// The application as the phone knows it: its facts, its store rating, its end.
class ClientManager {
public:
    ClientManager(Phone& phone, UserData& userData, Presenter& presenter);

    const DeviceInfo& deviceInfo() const { return _deviceInfo; }
    std::optional<core::Seconds> getInstallTime() const { return _deviceInfo.installTime; }
    std::string getChannel() const;

    /// Lets the player rate the game. Only if that succeeds is the game marked as rated and `reward` paid in diamonds;
    /// when the diamonds would pass their most, the player is told and the game is not rated, so that it asks again.
    void rateGame(int reward);
    /// Ends the application, which saves and schedules its notifications on the way out.
    void quitGame();

private:
    Phone& _phone;
    UserData& _userData;
    Presenter& _presenter;
    DeviceInfo _deviceInfo;
};

}  // namespace player
