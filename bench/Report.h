// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace kestrine::bench {

// One line per figure: what was measured, its floor from the same run, their ratio and
// whether the target holds. A floor is the least the same work can cost, so a figure below
// its floor shows a floor that is not one: the line says "FLOOR BEATEN", and the bench script
// counts those lines as defects of the bench, as it counts the lines that end in "holds" and
// "MISSED". Where the program does its work the floor's way, the two take the same time and
// the fastest runs of either differ by about one per cent from run to run: a figure up to
// two per cent below its floor is level with it, not ahead of it. Where a bench measures its
// floor twice and finds the two further apart than that, as a display server's turns make
// them, a figure is level with the floor down to the ratio of the two (level).
enum class Target { AtMost, AtLeast };
inline constexpr double levelWithFloor = 0.98;

inline bool reportFigure(const std::string& figure, double value, double floor,
                         const std::string& unit, Target kind, double target,
                         double level = levelWithFloor) {
    const double ratio = value / floor;
    const bool holds = kind == Target::AtMost ? ratio <= target : ratio >= target;
    const bool floorBeaten = kind == Target::AtMost && ratio < std::min(level, levelWithFloor);
    std::printf("%-44s %12.3f %-6s floor %12.3f %-6s ratio %7.3f  target %s %-5.2f %s%s\n",
                figure.c_str(), value, unit.c_str(), floor, unit.c_str(), ratio,
                kind == Target::AtMost ? "<=" : ">=", target, floorBeaten ? "FLOOR BEATEN " : "",
                holds ? "holds" : "MISSED");
    std::fflush(stdout);
    return holds;
}

// A figure shown for understanding, with no target of its own.
inline void reportInformation(const std::string& figure, double value, double floor,
                              const std::string& unit) {
    std::printf("%-44s %12.3f %-6s floor %12.3f %-6s ratio %7.3f  (no target)\n", figure.c_str(),
                value, unit.c_str(), floor, unit.c_str(), value / floor);
    std::fflush(stdout);
}

} // namespace kestrine::bench
