#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/support/words.h"

namespace assets {

struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Pair centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

/// The shape of some glyphs, in SVG's terms: y runs down.
class Outline {
public:
    /// Adds a path command (M, L, Q, C or Z) with its points.
    void add(char command, std::vector<Pair> points);
    void append(const Outline& other);

    void transform(const std::function<Pair(Pair)>& mapping);
    void move(double x, double y);
    void scale(double x, double y);

    Bounds bounds() const;
    std::string pathData() const;

private:
    struct Segment {
        char command;
        std::vector<Pair> points;
    };

    std::vector<Segment> _segments;
};

}  // namespace assets
