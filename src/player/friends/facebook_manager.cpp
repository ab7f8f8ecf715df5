/*
 * Drives a Facebook login from the request to the merge of the cloud copy, and undoes it if a step
 * fails or takes too long. The phone first names the user, which puts the new account on the own
 * card while the former card is kept aside; its result then starts the download, whose outcome
 * completes or fails the login. Each wait restarts one countdown that the frame update runs down.
 * Invitations that need a login wait for its completion.
 */
#include "player/friends/facebook_manager.h"

#include "frame/constants/event_names.h"
#include "platform/preferences.h"
#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/friends/cloud_copy.h"
#include "player/friends/facebook_friends.h"
#include "player/friends/request_manager.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/save/save_request.h"
#include "player/social_state.h"

namespace player {

namespace {

constexpr std::string_view kSucceeded = "true";

/// A handler for a JSON payload; an empty or broken one is passed over.
platform::BridgeHandler onJson(std::function<void(const core::JsonReader&)> take) {
    return [take = std::move(take)](const std::string& payload) {
        if (const auto value = core::JsonReader::parse(payload); value.exists()) take(value);
    };
}

// Any payload but the exact success text is dropped, so a failed logout or invitation changes
// nothing. A login can't use this, as its failure has to end the login.
platform::BridgeHandler onSuccess(std::function<void()> act) {
    return [act = std::move(act)](const std::string& payload) {
        if (payload == kSucceeded) act();
    };
}

}  // namespace

// `_helper` is declared after the fields that its handlers use, so these are ready by the time the
// handlers are registered.
FacebookManager::FacebookManager(const Platform& platform, const Context& context, UserData& userData,
                                 const Collaborators& collaborators)
    : _platform(platform),
      _context(context),
      _userData(userData),
      _with(collaborators),
      _helper(platform, collaborators.phone, handlers()),
      _frameUpdates(platform.schedule.addFrameUpdateModule(*this)) {
    _with.state.hasFacebookLogin = platform.preferences.getBoolForKey(FACEBOOK_LOGIN, false);
    // A login kept from the last run counts as under way from the start, until endLogin() marks it
    // finished.
    _with.state.isFacebookLoginFinish = !hasFacebookLogin();
    _with.state.isInviteEnabled = _helper.isAvailable();
}

FacebookHelperJNI::Handlers FacebookManager::handlers() {
    return {.onSetUser = onJson([this](const auto& user) { onFacebookSetUser(user); }),
            .onSetFriends = onJson([this](const auto& list) { _with.facebookFriends.setFriendDatas(list); }),
            .onLogin = [this](const std::string& result) { onFacebookLogin(result == kSucceeded); },
            .onLogout = onSuccess([this] { onFacebookLogout(); }),
            .onInvite = onSuccess([this] { inviteSuccess(); })};
}

bool FacebookManager::hasFacebookLogin() const {
    return _with.state.hasFacebookLogin;
}

bool FacebookManager::isFacebookLoginFinish() const {
    return _with.state.isFacebookLoginFinish;
}

bool FacebookManager::isInviteEnabled() const {
    return _with.state.isInviteEnabled;
}

void FacebookManager::facebookLogin(bool silent) {
    if (!_helper.isAvailable()) return failLogin();
    if (!silent) _context.presenter.open(popup::FacebookLoading{});
    // The wait begins before the call: an answer that came during the call would otherwise have
    // its own state overwritten here.
    awaitAnswer(silent ? kServicePatience : kPlayerPatience);
    if (!_helper.facebookLogin()) failLogin();
}

void FacebookManager::onFacebookSetUser(const core::JsonReader& user) {
    const std::string id = user["userId"].textOr();
    if (id.empty()) return;
    // A share can log in without being asked to, so this may be the first that is heard of a login.
    _with.cloudCopy.cancelDownload();
    awaitAnswer(kServicePatience);

    PlayerInfo& card = _userData.identity.getFacebookInfo();
    // Copied before the lines below change the card, and only once in a login: if the phone names
    // 22 and then 33 on a profile of 11, the former account remains 11.
    if (!_formerCard) _formerCard = card;
    // A card without an account keeps its progress for the account that signs in; one of another
    // account starts anew.
    if (!card.getFacebookId().empty() && card.getFacebookId() != id) card.resetInfo();
    card.setFacebookId(id);
    card.setFacebookName(user["userName"].textOr());
    card.setFacebookPicUrl(user["userPicUrl"].textOr());
    _userData.identity.editGuideFinish();
}

void FacebookManager::onFacebookLogin(bool succeeded) {
    if (!succeeded) return failLogin();
    // The download gets a full wait of its own, whatever was left of the last one.
    awaitAnswer(kServicePatience);
    setFacebookLogin(true);
    _with.facebookFriends.loadFacebookPics();
    _with.inbox.clearTotalRequest();
    _context.presenter.sendEvent(frame::EVENT_FACEBOOK_REFRESH_PICS);
    // The former account is worked out now, while `_formerCard` is still there; endLogin() drops
    // it.
    _with.cloudCopy.downloadDatasFromServer(formerAccount(),
                                            [this](bool isMerged) { isMerged ? completeLogin() : failLogin(); });
}

FormerAccount FacebookManager::formerAccount() const {
    const PlayerInfo& card = _userData.identity.getFacebookInfo();
    // Former id empty: none. Former 11 and now 11: same. Former 11 and now 22: other. Without a
    // kept card the own card is compared with itself, so the result is never other.
    const std::string& formerId = (_formerCard ? *_formerCard : card).getFacebookId();
    if (formerId.empty()) return FormerAccount::none;
    return formerId == card.getFacebookId() ? FormerAccount::same : FormerAccount::other;
}

bool FacebookManager::needToOverride() const {
    return formerAccount() == FormerAccount::other;
}

void FacebookManager::awaitAnswer(float patience) {
    _with.state.isFacebookLoginFinish = false;
    _patienceLeft = patience;
}

void FacebookManager::updateFrame(float dt) {
    if (!_patienceLeft) return;
    *_patienceLeft -= dt;
    // failLogin() empties the countdown, so a login that runs out of time fails once and not on
    // every later frame.
    if (*_patienceLeft <= 0) failLogin();
}

void FacebookManager::completeLogin() {
    // Ends the login first, so the merged profile is saved and the popup told to close before the
    // invitation opens. The refresh is only noted here and waits for refreshMap().
    endLogin();
    if (std::exchange(_needInvite, false)) {
        _helper.inviteFriends();
        _needRefresh = true;
    }
}

void FacebookManager::failLogin() {
    // The former account must be back on the card before endLogin(), which drops the kept copy and
    // saves the profile.
    abandonLogin();
    setFacebookLogin(false);
    endLogin();
}

void FacebookManager::abandonLogin() {
    _with.cloudCopy.cancelDownload();
    restoreFormerAccount();
    _formerCard.reset();
    _patienceLeft.reset();
    _needInvite = false;
}

void FacebookManager::restoreFormerAccount() {
    if (!_formerCard) return;
    PlayerInfo& card = _userData.identity.getFacebookInfo();
    // Asked before the Facebook fields are reset, since the answer depends on the account id that
    // the card holds now.
    if (needToOverride()) {
        // What the other account's user cleared: the boards show these until they are next counted.
        card.setScoreInfo(_formerCard->getScoreInfo());
        card.setGameStar(_formerCard->getGameStar());
        card.setFishNum(_formerCard->getFishNum());
        card.setHatNum(_formerCard->getHatNum());
    }
    card.resetFacebookInfo();
    // A former card without an account leaves the own card without one.
    if (_formerCard->isFacebookPlayer()) card.copyFbInfo(*_formerCard);
    card.setFacebookPicUrl(_formerCard->getFacebookPicUrl());
}

void FacebookManager::endLogin() {
    _formerCard.reset();
    _patienceLeft.reset();
    // Set before the save, because uploads are held back while a login is under way.
    _with.state.isFacebookLoginFinish = true;
    _context.save.saveData();

    Presenter& presenter = _context.presenter;
    presenter.updateMainFrameIcon();
    presenter.sendEvent(frame::EVENT_FACEBOOK_REFRESH_PICS);
    presenter.sendEvent(frame::EVENT_FACEBOOK_LOG);
    presenter.sendEvent(frame::EVENT_CLOSE_FBLOADING);
}

void FacebookManager::onFacebookLogout() {
    // The own card keeps its Facebook id, so that signing in to the same account again counts as
    // the same one.
    setFacebookLogin(false);
    _context.presenter.sendEvent(frame::EVENT_FACEBOOK_LOG);
    _with.facebookFriends.clear();
}

void FacebookManager::setFacebookLogin(bool isLoggedIn) {
    _with.state.hasFacebookLogin = isLoggedIn;
    _platform.preferences.setBoolForKey(FACEBOOK_LOGIN, isLoggedIn);
}

void FacebookManager::shareGame(board::LevelMode event) {
    _helper.shareTheGame(!hasFacebookLogin());
    if (event == board::LevelMode::fish) _userData.getAdvInfo().addSharePlayTime();
    if (event == board::LevelMode::christmas) _userData.getChristmasInfo().addSharePlayTime();
}

void FacebookManager::inviteFriends() {
    if (hasFacebookLogin()) return _helper.inviteFriends();
    // Set before the login starts: without a Facebook service the login fails inside the call and
    // clears this again. Set afterwards, it would linger and send an invitation after some later
    // login.
    _needInvite = true;
    facebookLogin();
}

void FacebookManager::inviteSuccess() {
    _userData.serverEvents.dealEvent(ServerEventType::invite, 1);
    _context.presenter.sendEvent(EVENT_RELOAD_LAYER);
}

void FacebookManager::refreshMap() {
    if (std::exchange(_needRefresh, false)) _context.presenter.sendEvent(frame::EVENT_REFRESH_MAINFRAMEMAP);
}

}  // namespace player
