#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "core/lifetime.h"
#include "core/result.h"
#include "core/subscription.h"
#include "frame/schedule/schedule_manager.h"
#include "player/context.h"
#include "player/live/game_server.h"
#include "player/platform.h"
#include "player/save/save_envelope.h"
#include "player/save/save_file.h"
#include "player/social_state.h"

namespace player {

class ClientManager;
class UserData;
enum class RecordSource;

/// How the cloud copy was merged at a Facebook login.
enum class CloudMerge {
    refused,      ///< The answer is no cloud copy that the server keeps. Nothing has changed, and the login fails.
    noCloudCopy,  ///< The account has none yet: the first-login gift is due.
    /// The server keeps a copy that no game could have written, or that cannot be read. It counts as no copy, so that
    /// it cannot keep the account from signing in: the profile goes up over it. No gift: the account is not new.
    unreadable,
    replaced,
    keptLocal,  ///< Only the cloud copy's game id was taken.
};

/// What the answer of the cloud download holds, as it is read off the frame.
struct CloudAnswer {
    enum class Kind {
        none,        ///< An empty answer: the account has no copy yet.
        refused,     ///< No cloud envelope, such as a page of HTML.
        unreadable,  ///< An envelope whose digest fails, or whose profile cannot be read.
        sound,
    };
    Kind kind = Kind::refused;
    /// The profile of a sound copy.
    core::JsonReader user;
};

/// Reads the answer of the cloud download: the envelope, its digest and the profile inside. It reaches nothing but
/// its arguments, so that it can run aside; the answer goes in whole and is freed there.
CloudAnswer readCloudAnswer(std::string text, const CloudSeal& seal);

/// Keeps the profile in its file: loads it at start-up, writes it aside on the frame after a change, merges the cloud
/// copy.
class DataManager final : private frame::FrameUpdateModule {
public:
    /// The preference whose text, if there is one, starts the digest's salt.
    static constexpr std::string_view GLIMMEROW_ANDROID_DEVICE_ID_KEY = "GLIMMEROW_ANDROID_DEVICE_ID_KEY";

    DataManager(const Platform& platform, const Context& context, UserData& userData, const ClientManager& client);

    /// The envelope of this device's save.
    static SaveEnvelope envelopeFor(const platform::Preferences& preferences, const frame::AppConfig& config);
    /// The same, for the device id that the preferences keep under GLIMMEROW_ANDROID_DEVICE_ID_KEY, empty if none.
    static SaveEnvelope envelopeFor(std::string_view deviceId, const frame::AppConfig& config);

    /// Reads the file into the profile. Without a sound file the profile is a fresh one.
    void loadData();
    /// Asks for a write on the next frame.
    void saveData();
    /// Writes now. Before the load, and while a Facebook login is under way, the write stays asked for instead.
    void didSaveData();
    /// Writes now if a write was asked for.
    void writePending();
    /// The last write of a run, which a login under way does not hold back. Such a login is abandoned first, and only
    /// the file takes the profile, with the account that the own card held before the login: the cloud copy is left
    /// for the next start's login to merge.
    void writeAtExit();
    /// Whether this run saves nothing, so as never to overwrite a save file that it could not read, nor to change a
    /// data folder that it keeps as it found it.
    bool refusesWrites() const { return _file.isProtected(); }

    /// Merges the answer of the cloud download, which readCloudAnswer has read.
    CloudMerge updateData(const CloudAnswer& answer, FormerAccount former);

    /// What the next write protects, and what the cloud copy carries.
    std::string plainRecord();

private:
    void updateFrame(float /*dt*/) override { writePending(); }

    /// Writes the profile as it is now, aside. Once it is on disk, and if `uploads`, the cloud copy goes up with it.
    void write(bool uploads);
    /// Once a write has ended.
    void hearWrite(const core::Result<>& written, const std::shared_ptr<const std::string>& upload);
    /// Whether a sound cloud copy replaces the profile, rather than only giving it its game id.
    bool takesCloudCopy(const core::JsonReader& user, FormerAccount former) const;
    /// Goes on as if the account had no copy, which the next write replaces; only another account's profile goes.
    CloudMerge takeUnreadableCopy(FormerAccount former);
    void startAfterFailedLoad();
    void createNewData();
    /// Announces a fresh profile, and has it written.
    void startNewData();
    /// Makes the profile a fresh one, on the own card of the account that is signed in to.
    void renewForAccount();
    void loadProfile(const core::JsonReader& user, RecordSource source);

    const Context& _context;
    frame::CrashHelper& _crashHelper;
    UserData& _userData;
    const ClientManager& _client;
    SaveFile _file;
    SaveEnvelope _envelope;
    std::int64_t _dataVersion = 0;
    bool _hasDataLoaded = false;
    /// A fresh profile was made in this run, and no record has been laid over it yet.
    bool _isFirstLogin = false;
    /// The player was told that a write failed, and none has succeeded since.
    bool _isFailureTold = false;
    platform::WriteQueue& _writes;
    core::Subscription _frameUpdates;
    core::Lifetime _lifetime;
};

}  // namespace player
