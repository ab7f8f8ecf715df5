#pragma once

#include <vector>

#include "core/json.h"
#include "engine/graphics/draw_list.h"
#include "harness/harness.h"

namespace bench {

/// Runs frames of a game that has a renderer, and notes what each costs.
class FrameMeter {
public:
    explicit FrameMeter(harness::Harness& game) : _game(game) {}

    /// Times the update and the building of the draw list, in CPU time, and in wall time, which also holds what waits
    /// for the disk. Now and then it also rasterises, untimed.
    void step();

    /// Takes over the frames of another meter.
    void add(const FrameMeter& other);
    /// The figures, as an object.
    core::Json report() const;

private:
    harness::Harness& _game;
    engine::DrawList _list;
    std::vector<double> _frameMillis;
    std::size_t _drawCallsMax = 0;
    std::size_t _quadsMax = 0;
    double _wallMillisMax = 0;
};

/// The processor time of this thread so far.
double cpuMillis();
/// The most memory that this process has held.
double peakRssMib();

}  // namespace bench
