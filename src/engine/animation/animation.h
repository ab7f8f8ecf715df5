#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/playhead.h"
#include "engine/scene/node.h"

namespace engine {

class Pose;
struct AnimationData;

/// A rig of pictures that plays named movements. It is anchored at its centre, which is the rig's origin, and shows
/// the rest pose until something is played. A finished or stopped movement keeps showing its last pose.
///
/// The handlers run during the node's update, never from inside `play`. They stay from one movement to the next, and
/// may replace themselves, play something else or remove the node.
class Animation : public Node {
public:
    using MovementHandler = std::function<void(MovementEvent event, std::string_view movement)>;
    using FrameEventHandler = std::function<void(std::string_view event)>;

    /// An animation that is missing is reported, and the node draws nothing.
    explicit Animation(std::string_view name);
    explicit Animation(std::shared_ptr<const AnimationData> data);
    ~Animation() override;

    /// Starts a movement from its beginning, in place of all that plays; without `loop` its data decides.
    /// One that is missing is reported, and completes on the next tick so that nobody waits for it for ever.
    void play(std::string_view movement, std::optional<bool> loop = {});
    void play(int index, std::optional<bool> loop = {});
    /// Plays a second movement at the same time; where both have a track, this one counts.
    void playOver(std::string_view movement, std::optional<bool> loop = {});
    void stop();
    /// Jumps to that time of the movement, leaving out the frame events on the way.
    void seek(float seconds) { _main.seek(seconds); }
    /// 1 is the speed of the data. It stays from one movement to the next.
    void setSpeed(float speed) { _speed = std::max(speed, 0.F); }

    void onMovement(MovementHandler handler);
    /// Sets a movement handler that hears only of completions.
    void onComplete(std::function<void()> handler);
    void onFrameEvent(FrameEventHandler handler);

    const std::string& name() const;
    const AnimationData& data() const { return *_data; }
    bool hasMovement(std::string_view movement) const;
    /// The movement last played; empty before the first.
    std::string_view movement() const;
    bool isPlaying() const { return _main.isRunning(); }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    Playhead start(const Movement* movement, std::optional<bool> loop, std::string_view asked);
    bool deliverCues(Playhead& playhead);

    std::shared_ptr<const AnimationData> _data;
    std::unique_ptr<Pose> _pose;
    Playhead _main;
    Playhead _over;
    /// Counts the calls of `play` and `playOver`.
    unsigned _plays = 0;
    float _speed = 1;
    std::shared_ptr<const MovementHandler> _movementHandler;
    std::shared_ptr<const FrameEventHandler> _frameEventHandler;
};

}  // namespace engine
