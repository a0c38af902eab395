// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <limits>

#include <QElapsedTimer>

namespace kestrine::bench {

// The fastest of several timed runs, in nanoseconds. On a shared machine interference only
// ever slows a run down, so the fastest run is the nearest to what the code itself costs.
class MinimumTime {
public:
    template <typename Work> void time(Work&& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        best_ = std::min(best_, static_cast<double>(timer.nsecsElapsed()));
    }
    double nanoseconds() const { return best_; }

private:
    double best_ = std::numeric_limits<double>::infinity();
};

} // namespace kestrine::bench
