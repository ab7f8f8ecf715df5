#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace screens {

/// The card of one of the fish adventure's prizes: a heading, room for the prize, and under it the fish to catch and
/// what counts. It is placed by its centre.
class PrizeFrame : public engine::Node {
public:
    static constexpr engine::Size kSize{272, 296};
    /// The middle of the room for the prize.
    static constexpr engine::Vec2 kPrizePlace{0, 32};

    PrizeFrame();

    void setHeading(std::string_view words);
    void setTarget(int fish);
    void setNote(std::string_view words);
    /// The prize goes in here, its middle at `kPrizePlace`.
    engine::Node& room() const { return *_room; }

private:
    engine::Node* _room = nullptr;
    engine::Node* _heading = nullptr;
    engine::Node* _target = nullptr;
    engine::Node* _note = nullptr;
};

/// An arrow that bobs towards the corner of a prize that can be claimed.
engine::Node& addClaimArrow(engine::Node& parent, engine::Vec2 at);

}  // namespace screens
