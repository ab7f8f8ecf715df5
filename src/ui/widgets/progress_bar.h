#pragma once

#include <string_view>

#include "engine/scene/nine_slice.h"

namespace ui {

class MyLabel;

/// A bar with round ends and a caption on it, empty at first. Placed by its centre.
class ProgressBar : public engine::Node {
public:
    /// `fill` is one of the `BAR_` pictures.
    ProgressBar(engine::Size size, std::string_view fill);

    /// From 0 to 1.
    void setFraction(float fraction);
    void setCaption(std::string_view caption);
    /// Sets both, the caption to "done/total".
    void setProgress(int done, int total);

private:
    engine::NineSlice* _fill;
    MyLabel* _caption;
};

}  // namespace ui
