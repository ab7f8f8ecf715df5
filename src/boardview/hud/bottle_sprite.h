#pragma once

#include <functional>

#include "boardview/vocabulary.h"

namespace boardview {

/// The bottle of the fish adventure, which fills with the drops of freed fish. Placed by its centre.
class BottleSprite : public Node {
public:
    /// `onTap` answers whether the tap poured the bottle. If not, the bottle wobbles and explains itself.
    explicit BottleSprite(std::function<bool()> onTap);

    /// From 0 to 1.
    void setPercent(float fraction);
    /// It is full: it glows, and its fish leaps to the middle of the screen and back.
    void playShine();
    /// It is being poured.
    void clear();

protected:
    void update(float seconds) override;

private:
    void addWater();
    void playShake();
    void leapFish();

    Node& _bottle;
    /// The water's surface, with the water hanging under it.
    Node* _streak = nullptr;
    Sprite* _fish = nullptr;
    Handle<Animation> _shine;
    /// How far the surface has flowed, in seconds.
    float _dx = 0;
};

}  // namespace boardview
