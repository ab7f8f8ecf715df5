#pragma once

#include "boardview/vocabulary.h"

namespace boardview {

/// The icon of a target with its count beside it, or the egg counter. It is placed by the middle of its icon.
class TargetSprite : public Node {
public:
    TargetSprite(Obs type, int count);

    void showNumber(int count);
    /// The tick takes the place of the count.
    void showCheck();
    /// The flash of something collected.
    void play();
    bool isChecked() const { return !_numSprite; }

private:
    void explainMixture() const;

    Obs _type;
    int _num;
    Sprite& _icon;
    Sprite& _copy;
    Handle<engine::AtlasLabel> _numSprite;
};

}  // namespace boardview
