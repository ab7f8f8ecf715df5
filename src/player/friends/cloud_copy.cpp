#include "player/friends/cloud_copy.h"

#include "player/friends/facebook_friends.h"
#include "player/friends/random_friends_manager.h"
#include "player/profile/user_data.h"
#include "player/reports/statistics_helper.h"
#include "player/save/data_manager.h"
#include "player/store/offer_list.h"

namespace player {

void CloudCopy::uploadDatasToServer(const std::string& plainRecord) {
    if (facebookId().empty()) return;
    GameServer& server = _context.server;
    const std::string envelope =
        core::Json::object({{"userData", plainRecord}, {"md5Digest", server.cloudDigest(plainRecord)}}).dump();
    server.post("savedata.php", {{"facebookid", facebookId()},
                                 {"data", envelope},
                                 {"verify", server.genVerifyString(facebookId(), envelope)},
                                 {"level", _userData.progress.getCurLevel()}});
}

void CloudCopy::downloadDatasFromServer(FormerAccount former, const std::function<void(bool)>& onDone) {
    cancelDownload();
    if (facebookId().empty()) return onDone(false);
    const auto onAnswer = [this, former, onDone](const std::string& envelope) { onDone(merge(envelope, former)); };
    _context.server.post("loaddata.php", {{"facebookid", facebookId()}}, _download.guard(onAnswer),
                         _download.guard([onDone] { onDone(false); }));
}

bool CloudCopy::merge(const std::string& envelope, FormerAccount former) {
    const CloudMerge outcome = _with.dataManager.updateData(envelope, former);
    if (outcome == CloudMerge::refused) return false;
    if (outcome == CloudMerge::noCloudCopy) firstTimeLogin();

    _with.friends.initData();
    _userData.bindEventPeriods();
    _with.offerList.loadDownloadEvent();
    _userData.serverEvents.createEvent();
    bindFacebookId(outcome == CloudMerge::noCloudCopy);
    _with.friends.loadFriends();
    return true;
}

void CloudCopy::firstTimeLogin() {
    if (!_userData.toolModel.admits(Goods{core::ToolType::diamond, kFirstLoginDiamonds})) return;
    _userData.wallet.addDiamond(kFirstLoginDiamonds);
    _context.statistics.sendCurrencyChange(core::ToolType::diamond, kFirstLoginDiamonds, getEventId(stat::FB_GIFT));
}

void CloudCopy::bindFacebookId(bool isFirstTimeLogin) {
    const Form form{{"userid", _userData.identity.getId()}, {"facebookid", facebookId()}};
    _context.server.post("bindfacebook.php", form, [this, isFirstTimeLogin](const std::string& answer) {
        if (answer != "OK") return;
        _with.facebookFriends.importFacebookFriend();
        if (isFirstTimeLogin) _with.friends.loadFriends();
    });
}

const std::string& CloudCopy::facebookId() const {
    return _userData.identity.getFacebookInfo().getFacebookId();
}

}  // namespace player
