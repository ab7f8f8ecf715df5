/*
 * Unfolds a row of entries from the plus button and folds it again on the next touch. The entry
 * buttons have no action of their own: a shared touch listener finds the tapped one, and its
 * screen opens after the folding. Two members keep the state: _entries is filled only while
 * unfolded, and _backBar stays set until the folding has ended, so a tap in between neither
 * unfolds nor folds twice.
 */
#include "screens/map/hud/icon_bar_sprite.h"

#include "engine/events/events.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/map/hud/main_frame_icon.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;

constexpr float kEntryPitch = 81.2F;
constexpr float kEntrySide = 76;
constexpr float kBarHeight = 88;
constexpr float kBarEnd = 12;
constexpr float kQuarterTurn = 90;
constexpr float kUnfoldSeconds = 0.2F;
constexpr float kFoldSeconds = 0.3F;
constexpr float kEntryInDelay = 0.05F;
constexpr float kEntryOutDelay = 0.03F;

// The turn is relative, so the old one is stopped and the start angle set first; otherwise a turn
// cut short would leave the cross askew.
void turn(engine::Node& cross, float from, float by) {
    cross.stopAllActions();
    cross.setRotation(from);
    cross.run(actionModel::getRotateBump(by));
}

}  // namespace

IconBarSprite::IconBarSprite() : _icon(addIconButton(*this, {}, res::PLUSSPRITE, [this] { checkBar(); })) {
    setAnchor(engine::anchor::kCenter);
    setContentSize(_icon.contentSize());
    styleHudButton(placeAt(_icon, {}));

    // While folded the touch is ignored. While unfolded it is shared, so the end of it arrives
    // here and the nodes below get it as well.
    const auto claim = [this](const engine::Touch&) {
        return _entries.empty() ? engine::Claim::ignore : engine::Claim::share;
    };
    keep(engine::events().onTouch(*this,
                                  {.began = claim, .ended = [this](const engine::Touch& touch) { foldAfter(touch); }}));
}

void IconBarSprite::checkBar() {
    _backBar ? closeIconBar() : showIconBar();
}

void IconBarSprite::showIconBar() {
    player::Services& player = services().player;
    CustomManager& hub = services().customManager;
    addEntry(res::FRIENDICON, [&hub] { hub.addLayerAddfriend(); });
    addEntry(res::BAGGAGE, [&hub] { hub.addLayerBaggage(); });
    // Asks the same rule as the mail icon, so the mailbox is in one place or the other. The
    // sign-in is the counterpart of its icon too: before the server time is known, neither offers
    // it.
    if (!rulesOf(MainFrameIconKind::mail).isShown(player)) addEntry(res::MAILBOX, [&hub] { hub.addLayerMail(); });
    if (player.serverClock.isServerTimeGot() && player.userData.daily.isDailyAccepted()) {
        addEntry(res::SIGNIN, [&hub] { hub.addLayerSignIn(); });
    }

    // The bar grows out of the plus button, about which it is scaled.
    const float reach = kEntryPitch * static_cast<float>(_entries.size()) + kBarEnd;
    _backBar = &addGroup(*this, {});
    _backBar->setZOrder(-1);
    // Reaches from the plus button's right edge to 12 past the last entry's slot: two entries give
    // 2 * 81.2 + 12 = 174.4 beyond the left edge.
    addPill(*_backBar, {-reach / 2, 0}, res::PLUSBOTTOM, {width() + reach, kBarHeight});
    _backBar->setScale(0);
    _backBar->run(easeBackOut(scaleTo(kUnfoldSeconds, 1)));
    turn(*_icon.getSpriteNode(), 0, kQuarterTurn);
}

void IconBarSprite::addEntry(std::string_view picture, Callback open) {
    // Places count from 1: the first entry is centred 40.6 left of the button's edge, the second
    // 121.8, and they pop in after 0.05 and 0.1 seconds.
    const auto place = static_cast<float>(_entries.size() + 1);
    NodeButton& button =
        addIconButton(*this, {-width() / 2 - (place - 0.5F) * kEntryPitch, 0}, picture, {}, kEntrySide);
    button.setClickedShader(ShaderKey::ButtonClickedBright);
    button.popIn(place * kEntryInDelay);
    _entries.push_back({&button, std::move(open)});
}

void IconBarSprite::foldAfter(const engine::Touch& touch) {
    // A touch must start and end on the same entry to open it; one that slides off only folds the
    // bar.
    const auto tapped = std::ranges::find_if(_entries, [&touch](const Entry& entry) {
        return entry.button->isInButton(touch.start) && entry.button->isInButton(touch.location);
    });
    closeIconBar(tapped == _entries.end() ? Callback{} : tapped->open);
}

void IconBarSprite::closeIconBar(Callback endFunc) {
    // A tap on the plus button while unfolded can arrive both from the button and from the
    // listener. The first call empties _entries, so the second stops here.
    if (_entries.empty()) return;
    // The farthest entry leaves first: three wait 0.06, 0.03 and 0 seconds, in the order they were
    // added. The max guards against rounding to just below 0.
    float wait = kEntryOutDelay * static_cast<float>(_entries.size());
    for (const Entry& entry : std::exchange(_entries, {})) {
        wait -= kEntryOutDelay;
        entry.button->closeBtn([button = entry.button] { button->removeFromParent(); }, std::max(wait, 0.F));
    }
    turn(*_icon.getSpriteNode(), kQuarterTurn, -kQuarterTurn);

    const auto finish = [this, endFunc = std::move(endFunc)] {
        _backBar = nullptr;
        // The gate is read when the folding ends: if taps have been switched off meanwhile, as the
        // cloud curtain does, the screen is not opened.
        if (endFunc && services().gates.touchEnabled) endFunc();
    };
    // An unfolding still under way would work on the same scale as the folding.
    _backBar->stopAllActions();
    _backBar->run(sequence(easeBackIn(scaleTo(kFoldSeconds, 0)), removeSelf(), call(finish)));
}

}  // namespace screens
