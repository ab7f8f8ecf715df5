#include "player/save/data_manager.h"

#include <utility>

#include "core/codecs.h"
#include "core/log.h"
#include "frame/config/app_config.h"
#include "frame/crash/crash_helper.h"
#include "platform/files/write_queue.h"
#include "platform/preferences.h"
#include "player/amounts.h"
#include "player/device/client_manager.h"
#include "player/live/game_server.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/save/save_request.h"
#include "player/social_state.h"

namespace player {

CloudAnswer readCloudAnswer(std::string text, const CloudSeal& seal) {
    if (text.empty()) return {.kind = CloudAnswer::Kind::none};
    const auto envelope = core::JsonReader::parse(std::exchange(text, {}));
    // Only an envelope as the server takes one to keep is a copy at all.
    if (!envelope["userData"].isText() || !envelope["md5Digest"].isText()) return {};
    const std::string plain = envelope["userData"].textOr();
    if (!core::isSameDigest(envelope["md5Digest"].textOr(), seal.digest(plain))) {
        return {.kind = CloudAnswer::Kind::unreadable};
    }
    auto user = core::JsonReader::parse(plain)["user"];
    if (!user.isObject()) return {.kind = CloudAnswer::Kind::unreadable};
    return {.kind = CloudAnswer::Kind::sound, .user = std::move(user)};
}

SaveEnvelope DataManager::envelopeFor(const platform::Preferences& preferences, const frame::AppConfig& config) {
    return envelopeFor(preferences.getStringForKey(GLIMMEROW_ANDROID_DEVICE_ID_KEY), config);
}

SaveEnvelope DataManager::envelopeFor(std::string_view deviceId, const frame::AppConfig& config) {
    return {(deviceId.empty() ? config.saltDefault : std::string(deviceId)) + config.saltWord, config.cipherKey};
}

DataManager::DataManager(const Platform& platform, const Context& context, UserData& userData,
                         const ClientManager& client)
    : _context(context),
      _crashHelper(platform.crashHelper),
      _userData(userData),
      _client(client),
      _file(platform.files),
      _envelope(envelopeFor(platform.preferences, platform.config)),
      _writes(platform.writes),
      _frameUpdates(platform.schedule.addFrameUpdateModule(*this)) {}

void DataManager::loadData() {
    _crashHelper.dataLoad();
    const auto text = _file.read();
    if (!text) return startAfterFailedLoad();

    if (text->empty()) {
        core::log("FirstEnterGame,NoSavedData");
        createNewData();
    } else if (const auto record = core::JsonReader::parse(_envelope.decrypt(*text).value_or("")); record.exists()) {
        if (record["user"].isObject()) loadProfile(record["user"], RecordSource::saveFile);
        _dataVersion = readStamp(record["dataVersion"]).value_or(0) + 1;
        _hasDataLoaded = true;
    } else {
        core::log("data wrong");
        _file.moveAside();
        return startAfterFailedLoad();
    }
    _crashHelper.dataClear();
}

void DataManager::startAfterFailedLoad() {
    createNewData();
    _crashHelper.dataLoadFailed();
}

void DataManager::createNewData() {
    _userData.initNewUserData();
    startNewData();
}

void DataManager::startNewData() {
    _userData.timeLineData.setIsNewBie(true);
    _userData.saveProfile();
    _isFirstLogin = _hasDataLoaded = true;
    saveData();
}

void DataManager::loadProfile(const core::JsonReader& user, RecordSource source) {
    _userData.loadData(user, source);
    if (std::exchange(_isFirstLogin, false)) {
        _userData.timeLineData.setIsNewBie(true);
        _userData.identity.markFirstLoginTime();
    } else {
        _userData.identity.makeUpFirstLoginTime(_client.getInstallTime());
    }
}

void DataManager::saveData() {
    _context.save.saveData();
}

void DataManager::writePending() {
    if (_context.save.isPending()) didSaveData();
}

void DataManager::writeAtExit() {
    const SocialState& social = _context.social;
    if (social.isFacebookLoginFinish) return writePending();
    // What was earned while the login waited would otherwise be lost. The profile is still the one from before the
    // login, and goes into the file with the account that it had then, so the next start's login merges as this one
    // would have.
    if (social.abandonLogin) social.abandonLogin();
    if (_hasDataLoaded && _context.save.isPending()) write(false);
}

void DataManager::didSaveData() {
    if (!_hasDataLoaded || !_context.social.isFacebookLoginFinish) return saveData();
    write(true);
}

void DataManager::write(bool uploads) {
    _context.save.clear();
    _crashHelper.dataWrite();
    ++_dataVersion;

    // Encrypting grows with the profile, so it is done where the write is.
    auto plain = std::make_shared<const std::string>(plainRecord());
    auto onWritten = _lifetime.guard(
        [this, upload = uploads ? plain : nullptr](const core::Result<>& written) { hearWrite(written, upload); });
    const auto posted = _file.write(
        _writes, [envelope = _envelope, plain] { return envelope.encrypt(*plain); }, std::move(onWritten));
    if (!posted) hearWrite(posted, nullptr);
}

void DataManager::hearWrite(const core::Result<>& written, const std::shared_ptr<const std::string>& upload) {
    if (!written) {
        core::log("Save data to file {} failed: {}", _file.path(), written.error().message);
        _crashHelper.dataWriteFailed();
        // Once, until a write succeeds again; a file that refuses every write was told of on the first cover.
        if (!_file.isProtected() && !std::exchange(_isFailureTold, true)) _context.presenter.open(popup::SaveFailed{});
        return;
    }
    _isFailureTold = false;
    _crashHelper.dataWriteFinish();
    // Only what the file holds goes up.
    const auto& social = _context.social;
    if (upload && social.hasFacebookLogin && social.uploadDatasToServer) social.uploadDatasToServer(*upload);
}

std::string DataManager::plainRecord() {
    return core::Json::object({{"dataVersion", _dataVersion}, {"user", _userData.getDataToSave()}}).dump();
}

CloudMerge DataManager::updateData(const CloudAnswer& answer, FormerAccount former) {
    if (answer.kind == CloudAnswer::Kind::none) {
        if (former == FormerAccount::other) {
            renewForAccount();
            startNewData();
        }
        _userData.timeLineData.setIsNewBie(true);
        return CloudMerge::noCloudCopy;
    }
    if (answer.kind == CloudAnswer::Kind::refused) return CloudMerge::refused;
    if (answer.kind == CloudAnswer::Kind::unreadable) return takeUnreadableCopy(former);
    const core::JsonReader& user = answer.user;

    _userData.timeLineData.setIsNewBie(false);
    saveData();
    if (takesCloudCopy(user, former)) {
        // What the copy lacks must not be left over from another account's profile.
        if (former == FormerAccount::other) renewForAccount();
        loadProfile(user, RecordSource::cloudCopy);
        return CloudMerge::replaced;
    }
    _userData.identity.adoptId(user);
    _userData.saveProfile();
    return CloudMerge::keptLocal;
}

CloudMerge DataManager::takeUnreadableCopy(FormerAccount former) {
    core::log("the cloud copy cannot be read: it counts as no copy, and the profile replaces it");
    if (former == FormerAccount::other) {
        renewForAccount();
        startNewData();
    } else {
        _userData.timeLineData.setIsNewBie(false);
        _userData.saveProfile();
        saveData();
    }
    return CloudMerge::unreadable;
}

bool DataManager::takesCloudCopy(const core::JsonReader& user, FormerAccount former) const {
    // As the profile would read it, not as it was sent.
    const int cloudLevel = Progress::readCurLevel(user).value_or(0);
    const Progress& progress = _userData.progress;
    if (former == FormerAccount::other || cloudLevel > progress.getCurLevel()) return true;
    // A new install that signs in would otherwise send its empty profile up in place of the account's. One that has
    // won a level or bought anything keeps its own.
    const bool hasPlayed =
        progress.getCurLevel() > 1 || progress.getTotalStar() > 0 || _userData.purchases.hasPurchased();
    return former == FormerAccount::none && !hasPlayed && cloudLevel >= progress.getCurLevel();
}

void DataManager::renewForAccount() {
    PlayerInfo& card = _userData.identity.getFacebookInfo();
    const PlayerInfo account = card;
    _userData.initNewUserData();
    card.copyFbInfo(account);
    card.setFacebookPicUrl(account.getFacebookPicUrl());
}

}  // namespace player
