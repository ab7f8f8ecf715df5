/*
 * Works out where the parts of a rig are and adds their pictures to a draw list. `rest` comes
 * first, as it sizes the list of parts; `apply` then lays a movement over it, and a second `apply`
 * replaces what both movements have tracks for. `draw` combines each part with its parent.
 */
#include "engine/animation/pose.h"

namespace engine {
namespace {

using Keys = std::vector<Track::Key>;

// `next` is the first key later than `time`. Before the first key and after the last one, the
// nearest key's value holds.
Track::Value valueAt(const Keys& keys, Keys::const_iterator next, float time) {
    if (next == keys.begin()) return next->value;
    const Track::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // `last` is not later than `time` and `next` is later, so the divisor is above zero even when
    // keys share a time. Between 10 at 1 s and 20 at 3 s, a linear ease gives 15 at 2 s.
    const float t = next->ease((time - last.time) / (next->time - last.time));
    return {mix(last.value[0], next->value[0], t), mix(last.value[1], next->value[1], t),
            mix(last.value[2], next->value[2], t)};
}

// Movement and rotation are added to the rest pose and scale multiplies it, while opacity, colour
// and picture replace what was there.
void applyTrack(const Track& track, float time, const PartPose& rest, PartPose& pose) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Track::Key::time);
    const auto [x, y, z] = valueAt(track.keys, next, time);
    // Eases overshoot, which a colour can't.
    const auto unit = [](float value) { return std::clamp(value, 0.F, 1.F); };
    switch (track.property) {
        case Track::Property::move: pose.position = rest.position + Vec2{x, y}; break;
        case Track::Property::scale: pose.scale = {rest.scale.x * x, rest.scale.y * y}; break;
        case Track::Property::rotate: pose.rotation = rest.rotation + x; break;
        case Track::Property::opacity: pose.tint.a = unit(x); break;
        // The alpha is kept, so colour and opacity tracks can come in either order.
        case Track::Property::color: pose.tint = {unit(x), unit(y), unit(z), pose.tint.a}; break;
        case Track::Property::picture:
            // Pictures switch without blending. Before the first key the part keeps the picture it
            // already has, unlike the other properties.
            if (next != track.keys.begin()) pose.picture = static_cast<int>((next - 1)->value[0]);
            break;
    }
}

float timeOfTrack(const Track& track, const Movement& movement, float time) {
    if (track.phase == 0 || movement.length == 0) return time;
    const float late = time - track.phase;
    // Rounding down also wraps negative times: with a length of 2 s and a phase of 0.5 s, time
    // 0.25 gives -0.25 and then 1.75.
    return late - movement.length * std::floor(late / movement.length);
}

}  // namespace

void Pose::rest(const AnimationData& data) {
    _parts.resize(data.parts.size());
    std::ranges::transform(data.parts, _parts.begin(), &AnimationPart::rest);
}

void Pose::apply(const AnimationData& data, const Movement& movement, float time) {
    for (const Track& track : movement.tracks) {
        applyTrack(track, timeOfTrack(track, movement, time), data.parts[track.part].rest, _parts[track.part]);
    }
}

void Pose::draw(const AnimationData& data, DrawList& list, const DrawState& state) {
    // Sized before the loop, because `outer` may refer to an element of this list.
    _states.resize(_parts.size());
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const AnimationPart& part = data.parts[i];
        const PartPose& pose = _parts[i];
        const DrawState& outer = part.parent == kNoPart ? state : _states[static_cast<std::size_t>(part.parent)];
        // Transform and tint build on the parent's, but the blend is the part's own.
        _states[i] = {
            outer.transform * Transform::of(pose.position + part.pivot, pose.rotation, pose.scale, part.pivot),
            outer.tint * pose.tint, state.shader, part.blend};
    }
    for (const std::size_t i : data.drawOrder) {
        // A part without a picture still had its state worked out above, since other parts may
        // hang from it.
        if (_parts[i].picture == kNoPicture) continue;
        const PlacedFrame& picture = (*data.pictures)[static_cast<std::size_t>(_parts[i].picture)];
        list.add(picture.frame, picture.area, _states[i]);
    }
}

}  // namespace engine
