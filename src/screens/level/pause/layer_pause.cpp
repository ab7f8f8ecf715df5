/*
 * Shows the pause menu and two audio switches, and acts on the player's choice only once the popup
 * closes. A button notes its type and closes the layer; CloseFunc then opens the popup that
 * belongs to that type. Resuming needs nothing beyond the close.
 */
#include "screens/level/pause/layer_pause.h"

#include "board/game_model.h"
#include "res/level.h"
#include "ui/kit.h"
#include "ui/widgets/audio_sprite.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr engine::Size kFullSize{500, 540};
constexpr engine::Size kShortSize{500, 340};
constexpr float kButtonPitch = 100;
constexpr float kSwitchX = 82;
constexpr float kEntranceStep = 0.1F;

struct Choice {
    std::string_view text;
    ButtonColor color;
};

/// In the order of CloseType.
constexpr std::array<Choice, 3> kChoices{{
    {res::text::resume, ButtonColor::green},
    {res::text::restart, ButtonColor::blue},
    {res::text::quit, ButtonColor::red},
}};

void addSwitch(Panel& panel, float x, AudioSprite::Kind kind, float wait) {
    auto& audioSwitch = placeAt(panel.add<AudioSprite>(kind), {x, panel.bottom() + 60});
    audioSwitch.setScale(0);
    audioSwitch.run(sequence(delay(wait), actionModel::getScaleSteps({{0.2F, 1.1F}, {0.1F, 1}})));
}

}  // namespace

// Keeps the level's number and not the model, so the popup does not need the model after this.
LayerPause::LayerPause(const board::GameModel& level, bool isDifficult)
    : _level(level.getLevel()), _isDifficult(isDifficult) {
    setTag(frame::LayerTag::layerPause);
    // Event levels and the copy challenge offer only quitting, on the short panel.
    const bool isFull = level.getLevelMode() == board::LevelMode::normal && !level.getFacts().copyChallenge;
    Panel& panel = addPanel(isFull ? kFullSize : kShortSize, text(res::text::pause), {.skin = skinOf(isDifficult)});
    // Counted up from the bottom edge, with quit at 170, restart at 270 and resume at 370, so the
    // short panel just leaves out the upper two.
    const float quitY = panel.bottom() + 170;
    if (isFull) {
        addChoice(panel, quitY + 2 * kButtonPitch, CloseType::Resume);
        addChoice(panel, quitY + kButtonPitch, CloseType::Restart);
    }
    addChoice(panel, quitY, CloseType::Quit);
    // The switches follow the buttons, which come in after 0.1, 0.2 and 0.3 s, at 0.4 and 0.5 s.
    addSwitch(panel, -kSwitchX, AudioSprite::Kind::sound, 4 * kEntranceStep);
    addSwitch(panel, kSwitchX, AudioSprite::Kind::music, 5 * kEntranceStep);
}

void LayerPause::addChoice(engine::Node& panel, float y, CloseType type) {
    const auto index = static_cast<std::size_t>(type);
    const auto choose = [this, type] {
        // A choice counts only if closeLayer accepts it, so a tap that is refused does not replace
        // an earlier one. The type is set after the call, which relies on CloseFunc running later
        // and not inside closeLayer.
        if (closeLayer()) _closeType = type;
    };
    // The wait follows the type and not the place, so quit comes in after 0.3 s even when it is
    // alone.
    addButton(panel, {0, y}, {text(kChoices.at(index).text), kChoices.at(index).color, kLargeButton}, choose)
        .popIn(kEntranceStep * static_cast<float>(index + 1));
}

void LayerPause::CloseFunc() {
    PopLayer::CloseFunc();
    if (_closeType == CloseType::Restart) services().customManager.addLayerStart(_level);
    if (_closeType == CloseType::Quit) services().customManager.addLayerSureQuit(_isDifficult);
}

}  // namespace screens
