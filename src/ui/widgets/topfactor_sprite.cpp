/*
 * Builds a counter from a plate, an icon with a twinkling sparkle, a plus and either a number or
 * an unlimited mark. The balance is read from the profile when updateData runs, first at the end
 * of the constructor and later when a caller asks for it; in between, setNumber can show another
 * number. The time line differs, as it gets its text through a callback that asks the profile
 * itself.
 */
#include "ui/widgets/topfactor_sprite.h"

#include <array>

#include "engine/text/atlas_label.h"
#include "player/amounts.h"
#include "player/services.h"
#include "ui/kit.h"

namespace ui {
namespace {

using namespace engine::act;
using Kind = TopfactorSprite::Kind;

constexpr engine::Size kSize{186, 56};
constexpr engine::Size kPanelSize{160, 42};
constexpr engine::Vec2 kIconPlace{-68, 0};
constexpr float kIconSide = 54;
constexpr engine::Vec2 kPlusPlace{73, 0};
constexpr float kPlusSide = 40;
constexpr engine::Vec2 kNumberPlace{6, 0};
constexpr engine::Vec2 kTimePlace{6, -34};
constexpr engine::Size kDigitCell{26, 28};
constexpr float kDigitSpacing = -9;
constexpr int kLargestPlainNumber = 99999;

/// In the order of Kind.
constexpr std::array kIcons{res::MAINDIAMOND, res::LIGHTNING, res::MAINCOIN};

// A kind other than energy or coin falls through to diamonds, so a new Kind needs a branch here as
// well as an icon.
int balanceOf(Kind kind) {
    const player::UserData& userData = services().player.userData;
    if (kind == Kind::energy) return userData.energy.getHeart();
    return kind == Kind::coin ? userData.wallet.getCoin() : userData.wallet.getDiamond();
}

// Hands itself over as the last step of the sequence, so each round starts the next after a new
// random wait between 1 and 3. The two scale steps last 0.25 + 0.3 = 0.55, as long as the turn,
// and end at scale 0, which hides the sparkle during the wait.
void twinkle(engine::Node& sparkle) {
    sparkle.run(sequence(delay(services().random.real(1, 3)),
                         together(actionModel::getScaleSteps({{0.25F, 1}, {0.3F, 0}}), rotateBy(0.55F, 90)),
                         callWithNode(twinkle)));
}

}  // namespace

TopfactorSprite::TopfactorSprite(Kind kind) : _kind(kind) {
    setContentSize(kSize);
    setSwallow(true);
    addPill(*this, {4, 0}, res::PLATE, kPanelSize);
    _iconSprite = &addPicture(*this, kIconPlace, kIcons.at(static_cast<std::size_t>(kind)), kIconSide);
    addPicture(*this, kPlusPlace, res::ROUND_PLUS, kPlusSide);
    _label = &placeAt(add<engine::AtlasLabel>(res::TOPTIMENUM, "", kDigitCell), kNumberPlace);
    _label->setSpacing(kDigitSpacing);
    // Stands on the same spot as the number, so updateData must show one and hide the other.
    _unlimitMark = &addPicture(*this, kNumberPlace, res::UNLIMIT);

    auto& sparkle = addPicture(*_iconSprite, {-12, 14}, res::SPOTLIGHT);
    sparkle.setScale(0);
    twinkle(sparkle);
    // Needs both _label and _unlimitMark, so it has to come after they are set.
    updateData();
}

void TopfactorSprite::updateData() {
    setNumber(balanceOf(_kind));
    const bool isUnlimit = _kind == Kind::energy && services().player.userData.energy.isUnlimit();
    _unlimitMark->setVisible(isUnlimit);
    _label->setVisible(!isUnlimit);
}

void TopfactorSprite::setNumber(int number) {
    // The profile keeps what is past the counter's places; the counter stops where they do.
    _label->setText(getConvertNumber(player::shownBalance(number)));
}

void TopfactorSprite::bindTimeCounter() {
    addLiveText(
        *this, kTimePlace, [] { return services().player.userData.energy.getTime(); }, kOutlined.sized(20));
}

engine::Vec2 TopfactorSprite::getIconSpritePosition() const {
    return _iconSprite->worldPosition();
}

// Carries over the frame, size and place; the sparkle, a child of the icon, is not copied.
std::unique_ptr<engine::Node> TopfactorSprite::copyIcon() const {
    auto icon = std::make_unique<engine::Sprite>(_iconSprite->frame());
    icon->setContentSize(_iconSprite->contentSize());
    icon->setPosition(getIconSpritePosition());
    return icon;
}

// Whole-number division drops the rest: 99999 stays "99999", 100000 becomes "100;" and 123999
// becomes "123;".
std::string getConvertNumber(int number) {
    return number <= kLargestPlainNumber ? std::to_string(number) : std::to_string(number / 1000) + ";";
}

}  // namespace ui
