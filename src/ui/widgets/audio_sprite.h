#pragma once

#include "engine/scene/node.h"

namespace ui {

class NodeButton;

/// The switch for the sound or the music, which shows its setting and changes it at once. Placed by its centre.
class AudioSprite : public engine::Node {
public:
    enum class Kind { sound, music };

    explicit AudioSprite(Kind kind);

    bool getState() const;
    void setState(bool on);

private:
    void show(bool on);

    Kind _kind;
    NodeButton& _face;
};

}  // namespace ui
