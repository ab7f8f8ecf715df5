/*
 * Maps request paths to what answers them, by comparing each path with fixed folders and names.
 * Posts go through a constant table that pairs a folder and a name with an endpoint function and
 * the form of its body. Downloads have no table: their names are worked out at each call from the
 * sale, offers and patches in the settings. Both lookups share one exact comparison, and a path
 * that matches nothing yields null or an empty optional.
 */
#include "server/endpoints/routes.h"

#include <algorithm>

#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

// Each folder ends in a slash, because `isAt` puts nothing between folder and name.
constexpr std::string_view kGame = "/commonserver/service/";
constexpr std::string_view kOffers = "/offerwall/";
constexpr std::string_view kUpdates = "/pluvmarch/kq/";
constexpr std::string_view kPatches = "/resource/1/k7/";

// A row that names no body kind takes `Route::Body::form`; the two offer endpoints read JSON.
constexpr Route kRoutes[] = {
    {kGame, "p.php", tellTime},
    {kGame, "activitygifttime.php", listPacks},
    {kGame, "activityleveltime.php", listActivities},
    {kGame, "activityeventtime.php", listTasks},
    {kGame, "activitycopywriter.php", listNotes},

    {kGame, "saveprofile.php", saveProfile},
    {kGame, "savescore.php", saveScores},
    {kGame, "loadscore.php", loadScores},

    {kGame, "loadstranger.php", loadStrangers},
    {kGame, "applyfriend.php", applyForFriends},
    {kGame, "loadapply.php", loadApplications},
    {kGame, "agreefriend3.php", agreeToFriends},
    {kGame, "refusefriend2.php", refuseFriends},
    {kGame, "delfriend2.php", deleteFriends},

    {kGame, "loadfriend2.php", loadFriends},
    {kGame, "asklife.php", askForLife},
    {kGame, "sendlife.php", sendLife},
    {kGame, "receivelife.php", receiveLife},
    {kGame, "askunlock.php", askForUnlock},
    {kGame, "sendunlock.php", sendUnlock},
    {kGame, "receiveunlock.php", receiveUnlock},

    {kGame, "savedata.php", saveCloudCopy},
    {kGame, "loaddata.php", loadCloudCopy},
    {kGame, "bindfacebook.php", bindAccount},
    {kGame, "importfriendfb.php", importFriends},

    {kGame, "festivalscore.php", saveEventScore},
    {kGame, "festivalrank.php", loadRanking},
    {kGame, "festivallastrank.php", loadLastRank},
    {kGame, "jolvyactivityscore.php", saveContestScore},
    {kGame, "jolvyactivityrank.php", loadTeamTotals},

    {kGame, "giftcode.php", redeemGiftCode},
    {kOffers, "getAdListNew.php", listOffers, Route::Body::json},
    {kOffers, "getRewardNew.php", claimOffers, Route::Body::json},

    {kGame, "saverror.php", saveCrashReport},
    {kUpdates, "resource.php", listPatches},
};

bool isAt(std::string_view path, std::string_view folder, std::string_view name) {
    // The prefix test must come first, as `substr` throws when the folder is longer than the path.
    // "/offerwall/getAdListNew.php" leaves "getAdListNew.php", which must match whole, case
    // included.
    return path.starts_with(folder) && path.substr(folder.size()) == name;
}

}  // namespace

const Route* findRoute(std::string_view path) {
    const auto found =
        std::ranges::find_if(kRoutes, [path](const Route& route) { return isAt(path, route.folder, route.name); });
    // The pointer leads into the constant table, so it stays valid and nobody frees it.
    return found == std::end(kRoutes) ? nullptr : found;
}

std::optional<std::filesystem::path> findDownload(const Settings& settings, std::string_view path) {
    const auto isWanted = [path](const ServedFile& picture) { return isAt(path, kPicturePath, picture.pictureName()); };
    // The sale is optional, so it is tested before its poster is read.
    if (settings.sale && isWanted(settings.sale->poster)) return settings.sale->poster.path;
    for (const Offer& offer : settings.offers) {
        if (isWanted(offer.icon)) return offer.icon.path;
    }
    for (const Patch& patch : settings.patches) {
        for (const auto& file : {patch.zip.path, patch.signaturePath()}) {
            // `listPatches` gives games this same file name of the zip, so the two must stay
            // alike.
            if (isAt(path, kPatches, file.filename().string())) return file;
        }
    }
    return std::nullopt;
}

}  // namespace server
