#include "ui/kit/list.h"

#include "engine/actions/actions.h"
#include "engine/scene/handle.h"
#include "engine/scene/sprite.h"
#include "res/ui.h"
#include "ui/kit/placing.h"

namespace ui {
namespace {

/// Between the inset's edge and the cards, and between two cards.
constexpr float kSideMargin = 9;
constexpr float kEndMargin = 5;
constexpr float kCardGap = 6;
/// Less than this left below the view counts as the end.
constexpr float kEndSlack = 2;
constexpr float kHintSide = 40;
constexpr float kHintBob = 5;
constexpr float kHintBobSeconds = 0.5F;

/// A badge on the lower edge of a list, shown while more of it lies below, so that a cut row reads as one to scroll.
class MoreBelow : public engine::Node {
public:
    explicit MoreBelow(engine::TableView& list) : _list(&list) {
        engine::Sprite& badge = addPicture(*this, {}, res::MOREBELOW, kHintSide);
        using namespace engine::act;
        badge.run(forever(sequence(moveBy(kHintBobSeconds, {0, -kHintBob}), moveBy(kHintBobSeconds, {0, kHintBob}))));
        scheduleUpdate();
        update(0);
    }

protected:
    void update(float) override { setVisible(_list && _list->offset() < _list->maxOffset() - kEndSlack); }

private:
    engine::Handle<engine::TableView> _list;
};

}  // namespace

engine::TableView& addList(engine::Node& parent, engine::Vec2 at, engine::Size size, ListRows rows, Skin skin) {
    const engine::Size view{size.width, size.height - 2 * kEndMargin};
    const engine::Size card{size.width - 2 * kSideMargin, rows.height - kCardGap};
    const auto fillCell = [card, skin, fill = std::move(rows.fill)](engine::Node& cell, int index) {
        fill(addCard(cell, {}, card, skin), index);
    };
    const engine::TableSource source{std::move(rows.count), [height = rows.height](int) { return height; }, fillCell};
    engine::NineSlice& inset = addInset(parent, at, size, skin);
    auto& list = inset.add<engine::TableView>(view, engine::Axis::vertical, source);
    list.setPosition(0, kEndMargin);
    list.reload();
    placeAt(inset.addAt<MoreBelow>(1, list), {0, -size.height / 2});
    return list;
}

}  // namespace ui
