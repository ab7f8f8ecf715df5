#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/json.h"
#include "player/context.h"

namespace player {

class PictureCache;
class PreferenceHelper;
class UserData;

/// Fetches the server's time and calendar into the server clock and the live calendar, which answer the questions.
/// A request that fails, or whose answer makes no sense, changes nothing.
class ServerManager {
public:
    ServerManager(const Context& context, ServerClock& clock, LiveCalendar& calendar, UserData& userData,
                  PreferenceHelper& preferences, PictureCache& pictures)
        : _context(context),
          _clock(clock),
          _calendar(calendar),
          _userData(userData),
          _preferences(preferences),
          _pictures(pictures) {}

    /// Takes the sale, the super pack and the events that the last run stored.
    void restore();

    /// Asks at most twice a day. `onDone` runs whatever happens, at once if nothing is asked, and must look after its
    /// own lifetime.
    void askForTime(const std::function<void()>& onDone = {});
    void askForGiftTime();
    void askForActivityTime();
    void askForEventTime();

    /// The weekend sale runs and its poster has arrived.
    bool checkDiscountEnable() const;
    /// The file of that poster.
    const std::optional<std::string>& getExtraPoster() const { return _discountPosterPath; }

private:
    bool takeTime(const core::JsonReader& reply, core::Milliseconds askedAt);
    void takeDiscount(const core::JsonReader& record);
    void takePacks(const core::JsonReader& reply);

    const Context& _context;
    ServerClock& _clock;
    LiveCalendar& _calendar;
    UserData& _userData;
    PreferenceHelper& _preferences;
    PictureCache& _pictures;
    std::optional<std::string> _discountPosterPath;
};

}  // namespace player
