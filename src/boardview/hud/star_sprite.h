#pragma once

#include <array>

#include "boardview/vocabulary.h"
#include "engine/animation/animation.h"

namespace boardview {

/// A star of the result popups, 150 points wide. Its movement "play" slams it into place, with the frame event "lizi"
/// as it lands.
class StarSprite : public Animation {
public:
    StarSprite();

    /// It sparkles from now on.
    void startShine();

private:
    void relightOne();

    std::array<Sprite*, 5> _light{};
};

}  // namespace boardview
