/*
 * Uploads the profile under its Facebook account and brings that account's copy back into the
 * profile. A download is read, merged by the data manager and followed by the steps that depend on
 * the merged profile: events, offers, the binding of the account and the friends. An account
 * without a copy counts as merged too, and gets a one-time gift first.
 */
#include "player/friends/cloud_copy.h"

#include "player/friends/facebook_friends.h"
#include "player/friends/random_friends_manager.h"
#include "player/profile/user_data.h"
#include "player/reports/statistics_helper.h"
#include "player/save/data_manager.h"
#include "player/save/save_request.h"
#include "player/store/offer_list.h"

namespace player {

void CloudCopy::uploadDatasToServer(const std::string& plainRecord) {
    if (facebookId().empty()) return;
    GameServer& server = _context.server;
    // The digest covers the plain record, the verify string the whole envelope, so the envelope is
    // dumped once and that same text is both signed and sent.
    const std::string envelope =
        core::Json::object({{"userData", plainRecord}, {"md5Digest", server.cloudDigest(plainRecord)}}).dump();
    server.post("savedata.php", {{"facebookid", facebookId()},
                                 {"data", envelope},
                                 {"verify", server.genVerifyString(facebookId(), envelope)},
                                 {"level", _userData.progress.getCurLevel()}});
}

void CloudCopy::downloadDatasFromServer(FormerAccount former, const std::function<void(bool)>& onDone) {
    // An earlier download is dropped even when there is no account to fetch, and in that case
    // `onDone` hears false before this returns.
    cancelDownload();
    if (facebookId().empty()) return onDone(false);
    GameServer& server = _context.server;
    // The answer is up to a whole profile: its envelope, digest and profile are read aside, with a copy of the seal.
    const std::function<CloudAnswer(std::string)> read = [seal = server.cloudSeal()](std::string answer) {
        return readCloudAnswer(std::move(answer), seal);
    };
    const std::function<void(const CloudAnswer&)> onAnswer = [this, former, onDone](const CloudAnswer& answer) {
        onDone(merge(answer, former));
    };
    server.postToRead("loaddata.php", {{"facebookid", facebookId()}}, read,
                      std::function<void(const CloudAnswer&)>(_download.guard(onAnswer)),
                      _download.guard([onDone] { onDone(false); }));
}

bool CloudCopy::merge(const CloudAnswer& answer, FormerAccount former) {
    const CloudMerge outcome = _with.dataManager.updateData(answer, former);
    // A refused answer must leave before the steps below, which change the profile and post to the
    // server.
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
    // Until the account's copy is on the server, every sign-in finds none: only the profile knows what was paid.
    if (_userData.identity.hasFirstLoginGift(facebookId())) return;
    // This comes before the mark: a gift that the profile can't take now stays unmarked and is
    // tried again at a later first login.
    if (!_userData.toolModel.admits(Goods{core::ToolType::diamond, kFirstLoginDiamonds})) return;
    _userData.identity.markFirstLoginGift(facebookId());
    _userData.wallet.addDiamond(kFirstLoginDiamonds);
    _context.statistics.sendCurrencyChange(core::ToolType::diamond, kFirstLoginDiamonds, getEventId(stat::FB_GIFT));
    // Saved last, so that the mark and the diamonds reach the same save.
    _context.save.saveData();
}

void CloudCopy::bindFacebookId(bool isFirstTimeLogin) {
    const Form form{{"userid", _userData.identity.getId()}, {"facebookid", facebookId()}};
    _context.server.post("bindfacebook.php", form, [this, isFirstTimeLogin](const std::string& answer) {
        if (answer != "OK") return;
        _with.facebookFriends.importFacebookFriend();
        // merge() asks for the friends without waiting for this answer, so a new account asks
        // again once it is bound.
        if (isFirstTimeLogin) _with.friends.loadFriends();
    });
}

const std::string& CloudCopy::facebookId() const {
    return _userData.identity.getFacebookInfo().getFacebookId();
}

}  // namespace player
