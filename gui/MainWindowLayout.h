// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrine {

// Where the main window's controls stand, in twips relative to the client area below the
// menu bar, and their places in the tab order (0 first; -1 takes no focus).
struct Placement {
    int left, top, width, height;
};

inline constexpr int clientWidthTwips = 8295;
inline constexpr int clientHeightTwips = 3240;

// One column per die slot, from left to right, each holding a count box, a picture and a
// result box (the slots themselves are listed in DieSlot.h).
inline constexpr int firstColumnLeft = 240;
inline constexpr int columnStep = 1320;
inline constexpr Placement countBoxInColumn{0, 120, 1215, 450};
inline constexpr Placement pictureInColumn{0, 600, 1200, 1155};
inline constexpr Placement resultBoxInColumn{0, 1920, 1215, 495};
// The result boxes follow Exit in the tab order, from left to right.
inline constexpr int firstResultTabIndex = 1;

constexpr Placement inColumn(const Placement& part, int slot) {
    return {firstColumnLeft + slot * columnStep, part.top, part.width, part.height};
}

// The controls below the columns.
inline constexpr Placement clearButton{240, 2640, 1215, 375};
inline constexpr int clearTabIndex = 13;
inline constexpr Placement actualRollsLine{1560, 2640, 5175, 360};
inline constexpr int actualRollsTabIndex = 14;
inline constexpr Placement exitButton{6840, 2640, 1215, 375};
inline constexpr int exitTabIndex = 0;

} // namespace kestrine
