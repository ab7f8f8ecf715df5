#pragma once

#include <array>

#include "boardview/vocabulary.h"
#include "engine/scene/progress.h"

namespace boardview {

/// The score ring: it fills anticlockwise with the score, and lights a star at each threshold.
class MyProgressBar : public engine::Progress {
public:
    /// The scores of one, two and three stars. With a 0 among them the ring has no marks and stays empty.
    explicit MyProgressBar(std::array<int, 3> starScore);

    /// A mark lights only once the score is above its threshold.
    void updateScore(int score);
    int getLitStars() const { return _litStars; }

protected:
    void update(float seconds) override;

private:
    bool hasThresholds() const;
    float percentOf(int score) const;
    Vec2 markPlace(int star, float outwards) const;
    void initStarWithStarLine();
    void runStar(int star);

    std::array<int, 3> _starScore;
    int _litStars = 0;
    /// Where the ring is climbing to, and how far it gets in the next tick.
    float _localPercent;
    float _step = 1;
};

}  // namespace boardview
