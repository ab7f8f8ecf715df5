#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "player/context.h"

namespace frame {
class LocalizationManager;
}

namespace player {

class Phone;
class PreferenceHelper;
class UserData;

/// The local notifications that call the player back while the game is not running.
class NotificationManager {
public:
    NotificationManager(const Context& context, Phone& phone, UserData& userData, PreferenceHelper& preferences,
                        const frame::LocalizationManager& localization)
        : _context(context), _phone(phone), _userData(userData), _preferences(preferences), _texts(localization) {}

    /// Schedules all that apply. The caller writes the save afterwards, which holds when the contest was announced.
    void registerAllHandler();
    void cancellAllHandler();
    /// Fetches the server's notes, at most twice a day.
    void askNotification();

private:
    enum class Id { energyFull = 1, weekendSale = 2, teamContest = 3 };

    struct Note {
        int acid;
        std::string title;
        std::string content;
        core::Seconds startTime;
        int level;  ///< The lowest current level of those who get it.

        static std::optional<Note> read(const core::JsonReader& record);
    };

    void addLifeFullNotification();
    void addExtraNotification();
    void addCatsAndDogsNote();
    void addServerNote();
    void addOwn(Id id, std::string_view textKey, core::Seconds delay, core::Seconds repeat = 0);
    void addSingleNotification(const std::string& title, const std::string& content, int id, core::Seconds delay,
                               core::Seconds repeat = 0);
    void removeNotification(int id);

    const Context& _context;
    Phone& _phone;
    UserData& _userData;
    PreferenceHelper& _preferences;
    const frame::LocalizationManager& _texts;
    std::vector<Note> _noteArray;
    std::optional<core::Seconds> _lastAskTime;
};

}  // namespace player
