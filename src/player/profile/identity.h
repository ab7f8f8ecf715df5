#pragma once

#include <optional>
#include <string>

#include "core/clock.h"
#include "player/context.h"
#include "player/profile/player_info.h"

namespace player {

/// The most characters that the first-time name prompt takes. So many characters of any script are far fewer bytes than
/// the game server takes for a name.
constexpr std::size_t kLongestName = 20;

/// Where a saved record comes from. The save file names the profile's account. A cloud copy is the copy of the account
/// that was signed in to, whatever account it names.
enum class RecordSource { saveFile, cloudCopy };

/// Who the player is: id, name and avatar, kept in step with the own card, and the time of the first start.
class Archive;

class Identity {
public:
    explicit Identity(const Context& context);

    /// A new guest with a new id and a new card.
    void reset();
    /// Takes only what a game could have written, so that the server takes what is sent back: ids as the server's rule
    /// has them, a name as the name prompt would.
    void load(const core::JsonReader& user, RecordSource source);
    void save(core::Json& user) const;
    /// Takes a saved record's id and, if that is another id, its show id. An id that the server would refuse is passed
    /// over.
    void adoptId(const core::JsonReader& user);

    const std::string& getId() const { return _id; }
    const std::string& getName() const { return _name; }
    void setName(std::string name);
    /// The built-in avatar, 1 to 10.
    int getIconName() const { return _card.getAvatar(); }
    void setIconName(int avatar);
    /// The avatar as saved and posted: its number or, in old profiles, a picture path.
    const std::string& storedIcon() const { return _icon; }

    /// The own card. It keeps its address for the whole run.
    PlayerInfo& getFacebookInfo() { return _card; }
    const PlayerInfo& getFacebookInfo() const { return _card; }

    /// The short code that the server gives a player, to be read out to others.
    const std::optional<std::string>& getShowId() const { return _showId; }
    void setShowId(std::string code);

    /// The first-time name prompt is still to be shown.
    bool isEditGuidePlay() const { return !_isEditGuideGet; }
    void editGuideFinish();

    /// Whether the first-login gift has been paid to this profile for that Facebook account. The mark is saved with
    /// the gift, so that a sign-in that again finds no cloud copy (its upload lost, or the game killed before it)
    /// pays nothing twice.
    bool hasFirstLoginGift(const std::string& facebookId) const { return _firstLoginGift == facebookId; }
    void markFirstLoginGift(const std::string& facebookId) { _firstLoginGift = facebookId; }

    /// Walks the stamps with an archive that brings them back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);
    void markFirstLoginTime();
    /// Gives a profile without a first-start time the install time.
    void makeUpFirstLoginTime(std::optional<core::Seconds> installTime);
    /// The time since the first start.
    std::optional<core::Seconds> getCompleteDiff() const;

private:
    void updateCard();

    const Context& _context;
    std::string _id;
    std::string _name;
    std::string _icon;
    std::optional<std::string> _showId;
    bool _isEditGuideGet = false;
    std::optional<core::Seconds> _firstLoginTime;
    /// The Facebook account whose first-login gift this profile has had.
    std::optional<std::string> _firstLoginGift;
    PlayerInfo _card;
};

}  // namespace player
