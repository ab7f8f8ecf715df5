/*
 * Logs how long a stopwatch has run, but only beyond a threshold.
 */
#include "ui/time_counter.h"

#include "core/log.h"

namespace ui {

void TimeCounter::printDiff(std::string_view label) const {
    if (const core::Milliseconds elapsed = getDiff(); elapsed > _threshold) core::log("{}\t{}", label, elapsed);
}

}  // namespace ui
