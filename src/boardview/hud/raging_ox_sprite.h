#pragma once

#include <functional>

#include "boardview/vocabulary.h"

namespace engine {
class Progress;
}

namespace boardview {

/// The ox whose meter fills with the oxen cleared, and who then has one fire to spend. Placed by the ox's centre.
class RagingOxSprite : public Node {
public:
    /// `onTap` hears of taps on the angry ox.
    explicit RagingOxSprite(std::function<void()> onTap = {});

    /// An ox has arrived, which brings the meter to `percent`; at 100 he is angry.
    void play(float percent);
    /// With a full meter.
    void beAngry();
    /// With an empty one.
    void beNormal();
    /// Starts the look of being aimed, or with `done` ends it.
    void finishOperation(bool done);
    bool isAngry() const { return static_cast<bool>(_fire); }

protected:
    void update(float seconds) override;

private:
    void addMeter();
    void changeOx(std::string_view name);
    void tap(const std::function<void()>& onTap);

    Handle<Animation> _contentNode;
    Handle<Animation> _fire;
    engine::Progress* _bar = nullptr;
    float _percent = 0;
    float _currentPercent = 0;
    /// False while he changes his mood.
    bool _isUseable = true;
};

}  // namespace boardview
