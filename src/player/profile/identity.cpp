/*
 * Makes a new guest, replaces it with what a saved record holds, and writes it back out. The id,
 * name and icon are kept here and copied to the own card by updateCard, so code that changes one
 * of the three has to call it afterwards. The setters ask for a save themselves, while reset, load
 * and adoptId leave that to their caller.
 */
#include "player/profile/identity.h"

#include "core/codecs.h"
#include "core/random.h"
#include "core/text.h"
#include "engine/text/utf8.h"
#include "player/amounts.h"
#include "player/live/server_clock.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

namespace {

/// An old profile's avatar may be the path of a picture, which is never longer.
constexpr std::size_t kLongestIcon = 255;

// Each digit is drawn on its own, so leading zeros stay, as in Guest00420917.
std::string guestName(core::Random& random) {
    constexpr int kDigits = 8;
    std::string name = "Guest";
    for (int i = 0; i < kDigits; ++i) name += static_cast<char>('0' + random.between(0, 9));
    return name;
}

}  // namespace

Identity::Identity(const Context& context) : _context(context), _card(context.social) {
    reset();
}

void Identity::reset() {
    _id = core::makeUuid();
    _name = guestName(_context.random);
    _icon = "1";
    _showId.reset();
    _isEditGuideGet = false;
    _firstLoginTime = _context.serverClock.now();
    _firstLoginGift.reset();
    // The card is assigned over, not made anew, so references from getFacebookInfo stay valid
    // while its old contents go.
    _card = PlayerInfo(_context.social);
    _card.setGameLevel(1);
    updateCard();
}

void Identity::load(const core::JsonReader& user, RecordSource source) {
    adoptId(user);
    // As the name box would have taken it.
    if (const auto name = user["name"].text()) _name = engine::typedLine(*name, kLongestName);
    if (const auto icon = user["iconName"].text(); icon && icon->size() <= kLongestIcon) _icon = *icon;
    _isEditGuideGet = user["_isEditGuideGet"].booleanOr(_isEditGuideGet);
    _firstLoginGift = readId(user["firstLoginGift"]);
    // Emptied before the stamp is read, so that the start time which reset gave the guest does not
    // pass for one that the record lacks. makeUpFirstLoginTime fills only an empty time.
    _firstLoginTime.reset();
    Archive archive(user, stampClocks(_context));
    bringBackStamps(archive);
    if (const auto facebookId = readId(user["info"]); facebookId && source == RecordSource::saveFile) {
        _card.setFacebookId(*facebookId);
    }
    updateCard();
}

void Identity::save(core::Json& user) const {
    // An icon that parses as a number is written as one, so "7" becomes 7, while a picture path
    // stays a string.
    const auto avatar = core::parseInteger(_icon);
    user.add("id", _id).add("name", _name).add("iconName", avatar ? core::Json(*avatar) : core::Json(_icon));
    user.add("showId", _showId).add("_isEditGuideGet", _isEditGuideGet).add("firstLoginTime", _firstLoginTime);
    if (!_card.getFacebookId().empty()) user.add("info", _card.getFacebookId());
    if (_firstLoginGift) user.add("firstLoginGift", *_firstLoginGift);
}

void Identity::adoptId(const core::JsonReader& user) {
    const auto id = readId(user["id"]);
    // With no readable id, or the same one, the show id is left alone too.
    if (!id || id == _id) return;
    _id = *id;
    // The server's short code is an id too.
    _showId = readId(user["showId"]);
    updateCard();
}

void Identity::setName(std::string name) {
    _name = std::move(name);
    updateCard();
    _context.save.saveData();
}

void Identity::setIconName(int avatar) {
    _icon = std::to_string(avatar);
    updateCard();
    _context.save.saveData();
}

void Identity::setShowId(std::string code) {
    _showId = std::move(code);
    _context.save.saveData();
}

void Identity::editGuideFinish() {
    _isEditGuideGet = true;
    _context.save.saveData();
}

void Identity::bringBackStamps(Archive& archive) {
    archive.stamp("firstLoginTime", _firstLoginTime, StampClock::server);
}

void Identity::markFirstLoginTime() {
    _firstLoginTime = _context.serverClock.now();
    _context.save.saveData();
}

void Identity::makeUpFirstLoginTime(std::optional<core::Seconds> installTime) {
    if (_firstLoginTime || !installTime) return;
    _firstLoginTime = installTime;
    _context.save.saveData();
}

std::optional<core::Seconds> Identity::getCompleteDiff() const {
    // An unknown start gives no value, which callers can tell from a start at this very moment.
    if (!_firstLoginTime) return std::nullopt;
    return _context.serverClock.now() - *_firstLoginTime;
}

void Identity::updateCard() {
    _card.setGameId(_id);
    _card.setGameName(_name);
    _card.setGamePicPath(_icon);
}

}  // namespace player
