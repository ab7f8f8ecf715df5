#pragma once

#include "engine/scene/sprite.h"

namespace ui {

class MyLabel;

/// The red bubble that counts what waits behind an icon. It hides itself at 0.
class CircleSprite : public engine::Sprite {
public:
    explicit CircleSprite(int count = 0);

    void setInfoNum(int count);

private:
    MyLabel& _label;
};

}  // namespace ui
