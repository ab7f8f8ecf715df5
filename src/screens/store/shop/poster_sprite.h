#pragma once

#include <memory>
#include <vector>

#include "engine/events/touch.h"
#include "engine/scene/node.h"
#include "ui/callback.h"

namespace ui {
class ScrollBar;
}

namespace screens {

struct ShopPoster {
    std::unique_ptr<engine::Node> picture;
    /// What a tap does, if anything.
    ui::Callback action{};
};

/// The shop's carousel. It goes to and fro through its posters by itself, and follows swipes. Placed by its centre.
class PosterSprite : public engine::Node {
public:
    static constexpr engine::Size kSize{480, 102};
    static constexpr float kSecondsPerPoster = 3;

    /// Needs at least one.
    explicit PosterSprite(std::vector<ShopPoster> posters);

    /// Counted from 0.
    int current() const { return _cur; }

protected:
    void update(float seconds) override;

private:
    int getPosterCount() const { return static_cast<int>(_actions.size()); }
    engine::Vec2 dotPlace(int index) const;
    void addDots();
    void listenToTouches();
    void release(const engine::Touch& touch);
    /// Does nothing at that end.
    void changePoster(bool towardsFirst);

    ui::ScrollBar& _scroll;
    std::vector<ui::Callback> _actions;
    engine::Node* _redDot = nullptr;
    int _cur = 0;
    float _secondsToChange = kSecondsPerPoster;
    bool _isGoingBack = false;
    bool _hasTouchMoved = false;
};

}  // namespace screens
