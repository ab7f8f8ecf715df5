#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace frame {

/// The settings file of the game: a JSON object with these members as keys, laid over these defaults.
struct AppConfig {
    /// The save file's cipher and digest. A save can only be read with the values that it was written with.
    std::string cipherKey = "h4yL0ft-Barn";
    std::string saltDefault = "meadowgrazer";
    std::string saltWord = "cloverleaf";
    /// Signs requests; the game server must have the same.
    std::string verifyKey = "zentrik-barnyard-post-key";
    /// The patch publisher's Ed25519 public key, as PEM or as its Base64 line. Without it no patch is accepted.
    std::string patchPublicKey;

    /// Base addresses, such as "https://play.example/". Those left empty follow `gameHost`.
    std::string gameHost;
    std::string updateHost;
    std::string downloadHost;
    std::string offerHost;

    std::string facebookObjectId = "100000000000001";
    std::string storeLink = "https://zentrik.example/store";
    std::string sharePicture = "https://zentrik.example/share.png";
    std::string inviteLink = "https://zentrik.example/invite";
    std::string invitePicture = "https://zentrik.example/invite.png";

    /// The desktop's stand-ins draw banners and interstitials, which otherwise are only logged.
    bool drawAds = false;

    /// The defaults, overlaid with the text of a settings file. Unknown keys are logged and passed over.
    static core::Result<AppConfig> parse(std::string_view json);

    /// Points every endpoint at one server.
    void useServer(std::string_view baseAddress);
};

}  // namespace frame
