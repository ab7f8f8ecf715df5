#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/placed_frame.h"

namespace engine {

inline constexpr int kNoPart = -1;
inline constexpr int kNoPicture = -1;

/// What keys can change about a part.
struct PartPose {
    Vec2 position{};
    Vec2 scale{1, 1};
    float rotation = 0;
    Tint tint{};
    int picture = kNoPicture;
};

struct AnimationPart {
    /// Always an earlier part.
    int parent = kNoPart;
    Vec2 pivot{};
    PartPose rest{};
    Blend blend = Blend::normal;
};

/// The keys of one property of one part.
struct Track {
    enum class Property : std::uint8_t { move, scale, rotate, opacity, color, picture };
    using Value = std::array<float, 3>;

    struct Key {
        float time = 0;
        /// Shapes the way from the key before.
        float (*ease)(float) = nullptr;
        Value value{};
    };

    std::size_t part = 0;
    Property property = Property::move;
    /// How late the track runs within a looping movement.
    float phase = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys{};
};

struct FrameEvent {
    float time = 0;
    std::string name{};
};

struct Movement {
    std::string name{};
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks{};
    /// In order of time.
    std::vector<FrameEvent> events{};
};

/// A rig of pictures with its named movements, shared by all the nodes that show it.
struct AnimationData {
    std::string name{};
    Size size{};
    std::shared_ptr<const std::vector<PlacedFrame>> pictures{};
    std::vector<AnimationPart> parts{};
    /// Indexes of the parts, back to front.
    std::vector<std::size_t> drawOrder{};
    std::vector<Movement> movements{};

    /// Null when there is none of that name.
    const Movement* findMovement(std::string_view movement) const {
        const auto found = std::ranges::find(movements, movement, &Movement::name);
        return found == movements.end() ? nullptr : &*found;
    }
};

}  // namespace engine
