#include "harness/largest_profile.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "board/level/level_manager.h"
#include "core/text.h"
#include "core/tool_type.h"
#include "desktop/facebook/facebook_stand_in.h"
#include "frame/constants/constants.h"
#include "frame/host.h"
#include "player/save/save_envelope.h"
#include "player/save/save_file.h"
#include "player/services.h"

namespace harness {
namespace {

/// The bytes that a text is tried at, longest first, until its reader takes it: cut, or whole.
const std::vector<std::size_t> kTextLengths = {kLongestTriedText, 255, core::kLongestId, 20};
/// The characters that texts are made of, dearest first, each set for readers that refuse the one before. A quote, a
/// backslash or a character of four bytes costs twelve bytes in a cloud copy, which is JSON inside JSON inside a form,
/// and a control character eleven. An id takes none of them, and its dearest character costs three.
const std::vector<std::vector<std::string>> kAlphabets = {
    {"\"", "\\", "\x01", "\x1f", "\xf0\x9f\x98\x80"}, {"\"", "\\", "\xf0\x9f\x98\x80"}, {"\"", "\\"}, {"_"}};
/// Each length of each alphabet in turn.
const std::size_t kTries = kAlphabets.size() * kTextLengths.size();
/// The copies of a list's first item take texts no longer than this, also once written, so that the grown record fits
/// the save file. Ids, which take only characters that JSON writes as they are, are tried at their longest.
constexpr std::size_t kLongestCopiedText = core::kLongestId;
constexpr int kMostPasses = 20;

/// The characters of `alphabet` in turn, at most `length` bytes of them and at most `written` bytes once written as
/// JSON.
std::string textOf(const std::vector<std::string>& alphabet, std::size_t length,
                   std::size_t written = std::numeric_limits<std::size_t>::max()) {
    const auto json = [](std::string_view text) { return core::Json(std::string(text)).dump().size() - 2; };
    std::string text;
    for (std::size_t i = 0, used = 0;; ++i) {
        const std::string& unit = alphabet[i % alphabet.size()];
        if (text.size() + unit.size() > length || (used += json(unit)) > written) return text;
        text += unit;
    }
}

/// Whether `text` is made of the characters of `alphabet` alone, and of one at least.
bool isMadeOf(std::string_view text, const std::vector<std::string>& alphabet) {
    if (text.empty()) return false;
    while (!text.empty()) {
        const auto unit =
            std::ranges::find_if(alphabet, [&](const std::string& each) { return text.starts_with(each); });
        if (unit == alphabet.end()) return false;
        text.remove_prefix(unit->size());
    }
    return true;
}

/// Items for lists and members for objects that a played profile leaves empty, by their place in the record.
const std::map<std::string, std::string, std::less<>> kSamples = {
    {".request", R"({"type": 2, "number": 1, "date": 1700000000})"},
    {".easterInfo._redeemInfo", "[1, false]"},
    {".eventInfo", R"({"count": 1, "type": 2})"},
};

/// Texts that keep their value, the copies in a list numbered: the account's id, which the sign-in at the end must find
/// in the profile, and the redeemed gift codes, which are made of small letters and digits.
const std::map<std::string, std::string, std::less<>> kFixed = {{".info", desktop::facebookIdOf("largest")},
                                                                {".giftCodes[0]", "code"}};
/// Texts of one length, whose copies end in their numbers in place of as many of their last characters: the digests
/// of the offers paid.
const std::map<std::string, std::string, std::less<>> kFixedLength = {{".paidOffers[0]", std::string(32, 'a')}};

/// The record grown from what the game last kept, and the places whose texts are tried shorter.
class Grower {
public:
    /// Only the first item of a list is crowded in turn; the others keep their lists and objects, and take texts
    /// no longer than kLongestCopiedText, so that the record stays small enough to write while texts are tried.
    core::Json grow(const core::JsonReader& value, const std::string& place, bool crowd = true) {
        if (value.isList()) return crowd ? growList(value, place) : copyList(value, place);
        if (value.isObject()) return crowd ? growObject(value, place) : copyObject(value, place);
        // A text that was refused is tried again shorter, whatever the game kept in its place.
        if (value.isText() || _rungs.contains(place)) return growText(place, crowd);
        return core::Json(value);
    }

    /// Tries shorter the texts that the game did not take as they were grown. Says whether there was any.
    bool shortenRefused(const core::JsonReader& kept) {
        bool changed = false;
        for (auto& [place, rung] : _rungs) {
            const bool isTaken = isMadeOf(textAt(kept, place), kAlphabets[rung / kTextLengths.size()]);
            if (!isTaken && rung + 1 < kTries) {
                ++rung;
                changed = true;
            }
        }
        return changed;
    }

    /// The places of lists and objects that the played profile left empty and that have no sample.
    std::vector<std::string> unsampled;

private:
    core::Json growList(const core::JsonReader& list, const std::string& place) {
        const auto items = list.items(kCrowd);
        const std::string itemPlace = place + "[0]";
        auto grown = core::Json::list();
        if (!items.empty()) _seen.try_emplace(place, core::Json::listOf(items).dump());
        if (items.empty()) {
            // A list whose items were all refused at their longest is tried again from the items it had.
            const auto sample = kSamples.find(place);
            const auto seen = _seen.find(place);
            if (sample == kSamples.end() && seen == _seen.end()) {
                unsampled.push_back(place);
                return grown;
            }
            const auto tried = core::JsonReader::parse(seen != _seen.end() ? seen->second : "[" + sample->second + "]");
            return growList(tried, place);
        }
        grown.push(grow(items[0], itemPlace));
        for (std::size_t i = 1; i < kCrowd; ++i) {
            _copy = i;
            grown.push(grow(items[i % items.size()], itemPlace, false));
        }
        _copy = 0;
        return grown;
    }

    core::Json copyList(const core::JsonReader& list, const std::string& place) {
        return core::Json::listOf(list.items(kCrowd),
                                  [&](const auto& item) { return grow(item, place + "[0]", false); });
    }

    core::Json copyObject(const core::JsonReader& object, const std::string& place) {
        auto copied = core::Json::object();
        for (const auto& [key, value] : object.members(kCrowdedMap))
            copied.add(key, grow(value, place + "." + key, false));
        return copied;
    }

    core::Json growObject(const core::JsonReader& object, const std::string& place) {
        auto members = object.members(kCrowd);
        auto grown = core::Json::object();
        core::JsonReader copied;
        if (members.empty()) {
            const auto sample = kSamples.find(place);
            if (sample == kSamples.end()) {
                unsampled.push_back(place);
                return grown;
            }
            copied = core::JsonReader::parse(sample->second);
        } else {
            const auto size = [](const auto& member) { return member.second.dump().size(); };
            copied = std::ranges::min(members, {}, size).second;
        }
        std::set<std::string> keys;
        for (const auto& [key, value] : members) {
            grown.add(key, grow(value, place + "." + key));
            keys.insert(key);
        }
        // Numbers, as the keys of the maps of kinds, levels and ids are.
        for (std::size_t key = 1; key <= kCrowdedMap; ++key) {
            if (!keys.contains(std::to_string(key))) grown.add(std::to_string(key), trimmed(copied));
        }
        return grown;
    }

    /// The value with only the first item of each list, which is what a map's copies need to be counted.
    static core::Json trimmed(const core::JsonReader& value) {
        if (value.isList()) return core::Json::listOf(value.items(1), trimmed);
        if (!value.isObject()) return core::Json(value);
        auto object = core::Json::object();
        for (const auto& [key, member] : value.members(kCrowdedMap)) object.add(key, trimmed(member));
        return object;
    }

    core::Json growText(const std::string& place, bool crowd) {
        // Copies differ, as the ids of a game's friends do.
        const std::string copy = _copy > 0 ? std::to_string(_copy) : "";
        if (const auto fixed = kFixed.find(place); fixed != kFixed.end()) return core::Json(fixed->second + copy);
        if (const auto fixed = kFixedLength.find(place); fixed != kFixedLength.end()) {
            return core::Json(fixed->second.substr(0, fixed->second.size() - copy.size()) + copy);
        }
        const std::size_t rung = _rungs[place];
        const std::size_t length = kTextLengths[rung % kTextLengths.size()];
        const auto& alphabet = kAlphabets[rung / kTextLengths.size()];
        if (crowd) return core::Json(textOf(alphabet, length));
        return core::Json(
            textOf(alphabet, std::min(length, kLongestCopiedText) - copy.size(), kLongestCopiedText - copy.size()) +
            copy);
    }

    static std::string textAt(core::JsonReader value, std::string_view place) {
        while (!place.empty()) {
            if (place.starts_with("[0]")) {
                value = value.at(0);
                place.remove_prefix(3);
                continue;
            }
            place.remove_prefix(1);
            const std::size_t end = std::min(place.find('.'), place.find('['));
            value = value[place.substr(0, end)];
            place.remove_prefix(std::min(end, place.size()));
        }
        return value.textOr();
    }

    std::map<std::string, std::size_t> _rungs;
    /// Which copy of a list's items is being grown; 0 for the first.
    std::size_t _copy = 0;
    std::map<std::string, std::string> _seen;
};

}  // namespace

core::JsonReader restartOn(Harness& game, const std::string& user) {
    game.restart([&user](frame::Host& host) {
        const player::SaveEnvelope envelope(host.config.saltDefault + host.config.saltWord, host.config.cipherKey);
        const std::string plain = R"({"dataVersion": 1, "user": )" + user + "}";
        if (!host.files.writeFile(player::SaveFile(host.files).path(), envelope.encrypt(plain)))
            throw Failure("cannot write the save file");
    });
    game.run(1);
    return core::JsonReader::parse(game.game().player().userData.getDataToSave().dump());
}

void playLong(Harness& game) {
    player::UserData& profile = game.game().player().userData;
    for (int level = 1; level <= board::kLastMainLevel + 1; ++level) {
        profile.progress.getLevelInfo(level) = {level > board::kLastMainLevel, 1'000'000 + level, 3};
    }
    profile.progress.setLock(true);
    profile.progress.setCurLevel(board::kLastMainLevel);
    profile.wallet.addCoin(9'999'999 - profile.wallet.getCoin());
    profile.wallet.addDiamond(9'999'999 - profile.wallet.getDiamond());
    game.run(1);
    for (int kind = 1; kind <= core::toInt(core::ToolType::moveadd5); ++kind) {
        profile.boosters.addTool(core::ToolType{kind}, 999);
        profile.boosters.pushLimitTool(core::ToolType{kind}, 999);
    }
    for (const auto bag : {core::ToolType::energy1, core::ToolType::energy5, core::ToolType::energy30}) {
        profile.energyBags.addEnergyBag(bag, 999);
    }
    profile.redeemedCodes.add("welcome");
    profile.paidOffers.add("1", [](std::string_view) { return true; });
    using frame::MessageType;
    for (const auto type :
         {MessageType::giveLife, MessageType::sendLife, MessageType::acceptFriend, MessageType::sendUnlock}) {
        profile.mail.addMail("friend-1", type);
    }
    game.run(1);
}

LargestProfile growLargestProfile(Harness& game) {
    // Signed in to the account at the end only: a sign-in at each start would lay that account's copy over it.
    const std::string played = game.game().player().userData.getDataToSave().dump();
    // An avatar is a number, or in an older profile the path of a picture, a text.
    auto start = core::Json::object().add("info", "").add("iconName", "1");
    for (const auto& [key, value] : core::JsonReader::parse(played).members(kCrowd)) {
        if (key != "iconName") start.add(key, core::Json(value));
    }
    LargestProfile largest{.kept = core::JsonReader::parse(start.dump())};
    // Grown from what the game kept, again and again, until it keeps no more: every list at its bound.
    Grower grower;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const std::string before = largest.kept.dump();
        largest.grown = grower.grow(largest.kept, "").dump();
        if (!grower.unsampled.empty()) break;
        largest.kept = restartOn(game, largest.grown);
        const bool shortened = grower.shortenRefused(largest.kept);
        if (!shortened && largest.kept.dump() == before) {
            largest.settled = true;
            break;
        }
    }
    largest.unsampled = grower.unsampled;
    return largest;
}

}  // namespace harness
