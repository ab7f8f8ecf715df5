#pragma once

#include <memory>

#include "engine/geometry/geometry.h"

namespace engine {
class Node;
}

/// What screens that find each other by tag may ask of one another. A screen derives from its role beside its base
/// layer; `CustomManager::getLayerByTag<Role>` finds it.
namespace ui {

/// The level's heads-up display.
class LevelDisplay {
public:
    virtual bool isChristmasLevel() const = 0;

protected:
    ~LevelDisplay() = default;
};

/// The map's heads-up display.
class MapDisplay {
public:
    /// A copy of its energy icon, whose position is that on the screen.
    virtual std::unique_ptr<engine::Node> createEnergyIcon() = 0;

protected:
    ~MapDisplay() = default;
};

/// The start and result popups, which tell the score strip whose scores to show.
class LevelPopup {
public:
    virtual int getLevel() const = 0;

protected:
    ~LevelPopup() = default;
};

/// The settings popup, whose player card follows the login button and the profile editor.
class SettingsPopup {
public:
    /// Also that of the popups opened from it, which so hide it whole, title and close button too, while they stand
    /// over it.
    static constexpr engine::Size kPanelSize{566, 660};

    virtual void onLoginFb() = 0;
    /// Shows the game's name and id.
    virtual void onLogoutFb() = 0;

protected:
    ~SettingsPopup() = default;
};

/// The friends' scores under the start and result popups.
class ScoreStrip {
public:
    /// The height of its centre below the screen, and in its place.
    static constexpr float kParkedY = -600;
    static constexpr float kDockedY = 119;

    virtual void refreshBoard() = 0;
    /// Keeps it from refreshing the map when it leaves.
    virtual void stopRefresh() = 0;

protected:
    ~ScoreStrip() = default;
};

}  // namespace ui
