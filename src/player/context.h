#pragma once

namespace board {
class CSVFileReader;
}  // namespace board

namespace core {
class Clock;
class Random;
}  // namespace core

namespace player {

class Banner;
class EventTracker;
class GameServer;
class LiveCalendar;
class Presenter;
class SaveRequest;
class ServerClock;
class StatisticsHelper;
struct SocialState;

/// What every rule of the profile may use. Nothing in here knows the profile.
struct Context {
    /// Decides energy and time-limited boosters; the server clock decides everything else.
    const core::Clock& deviceClock;
    const ServerClock& serverClock;
    const LiveCalendar& calendar;
    const SocialState& social;
    board::CSVFileReader& levels;
    core::Random& random;
    SaveRequest& save;
    GameServer& server;
    StatisticsHelper& statistics;
    EventTracker& tracker;
    Banner& banner;
    Presenter& presenter;
};

}  // namespace player
