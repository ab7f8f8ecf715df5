/*
 * Asks the phone once, at construction, for the facts of the installation and keeps them, so later
 * getters make no call for them. Rating goes through the phone as well, and pays into the wallet
 * of the shared user data.
 */
#include "player/device/client_manager.h"

#include "player/amounts.h"
#include "player/device/phone.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"

namespace player {

namespace {

DeviceInfo askForDeviceInfo(Phone& phone) {
    const auto text = phone.callForString(platform::bridge_class::StatisticsUtil, "getDeviceInfo");
    // If the phone gives no text, an empty one is parsed and the fields take their defaults.
    const auto facts = core::JsonReader::parse(text.value_or(""));
    return {.code = facts["code"].integerOr(0),
            .info = facts["info"].textOr(),
            .installTime = readStamp(facts["install_time"]),
            .channel = facts["channel"].textOr(),
            .deviceid = facts["deviceid"].textOr(),
            .versionName = facts["versionName"].textOr()};
}

}  // namespace

ClientManager::ClientManager(Phone& phone, UserData& userData, Presenter& presenter)
    : _phone(phone), _userData(userData), _presenter(presenter), _deviceInfo(askForDeviceInfo(phone)) {}

std::string ClientManager::getChannel() const {
    return _phone.isIOS() ? "appstore" : _deviceInfo.channel;
}

void ClientManager::rateGame(int reward) {
    if (_userData.rating.isRated()) return;
    // Room for the diamonds is checked before the phone is called, since after a successful call
    // the reward is added without asking again.
    if (reward > 0 && !_userData.toolModel.admits(Goods{core::ToolType::diamond, reward})) return;
    if (!_phone.call(platform::bridge_class::AdsHelper, "rate")) return;
    if (reward > 0) _userData.wallet.addDiamond(reward);
    _userData.rating.Rated();
}

void ClientManager::quitGame() {
    _presenter.quit();
}

}  // namespace player
