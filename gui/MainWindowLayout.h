// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/DieSlot.h"

#include <array>
#include <cstdint>

namespace kestrine {

// Where a control stands, in twips relative to the client area below the menu bar.
struct Placement {
    int left, top, width, height;
};

inline constexpr int clientWidthTwips = 8295;
inline constexpr int clientHeightTwips = 3240;

// Every control of the main window: what it is, its name, where it stands and its place in the
// tab order (0 first; -1 takes no focus). The columns' controls name their die slot; the boxes
// take their names from the dice logic's table of die slots, which has them once.
struct Control {
    enum class Kind : std::uint8_t { CountBox, Picture, ResultBox, Clear, ActualRolls, Exit };
    Kind kind;
    int slot; // the die slot of a column's control, -1 for the others
    const char* name;
    Placement at;
    int tabIndex;
};

inline constexpr std::array<Control, 21> mainWindowControls{{
    {Control::Kind::CountBox, 0, boxName(Box::count(0)), {240, 120, 1215, 450}, 7},
    {Control::Kind::CountBox, 1, boxName(Box::count(1)), {1560, 120, 1215, 450}, 12},
    {Control::Kind::CountBox, 2, boxName(Box::count(2)), {2880, 120, 1215, 450}, 8},
    {Control::Kind::CountBox, 3, boxName(Box::count(3)), {4200, 120, 1215, 450}, 9},
    {Control::Kind::CountBox, 4, boxName(Box::count(4)), {5520, 120, 1215, 450}, 10},
    {Control::Kind::CountBox, 5, boxName(Box::count(5)), {6840, 120, 1215, 450}, 11},
    {Control::Kind::Picture, 0, "Die4", {240, 600, 1200, 1155}, -1},
    {Control::Kind::Picture, 1, "die6", {1560, 600, 1200, 1155}, -1},
    {Control::Kind::Picture, 2, "die8", {2880, 600, 1200, 1155}, -1},
    {Control::Kind::Picture, 3, "die10", {4200, 600, 1200, 1155}, -1},
    {Control::Kind::Picture, 4, "die12", {5520, 600, 1200, 1155}, -1},
    {Control::Kind::Picture, 5, "die20", {6840, 600, 1200, 1155}, -1},
    {Control::Kind::ResultBox, 0, boxName(Box::result(0)), {240, 1920, 1215, 495}, 1},
    {Control::Kind::ResultBox, 1, boxName(Box::result(1)), {1560, 1920, 1215, 495}, 2},
    {Control::Kind::ResultBox, 2, boxName(Box::result(2)), {2880, 1920, 1215, 495}, 3},
    {Control::Kind::ResultBox, 3, boxName(Box::result(3)), {4200, 1920, 1215, 495}, 4},
    {Control::Kind::ResultBox, 4, boxName(Box::result(4)), {5520, 1920, 1215, 495}, 5},
    {Control::Kind::ResultBox, 5, boxName(Box::result(5)), {6840, 1920, 1215, 495}, 6},
    {Control::Kind::Clear, -1, "Clear", {240, 2640, 1215, 375}, 13},
    {Control::Kind::ActualRolls, -1, boxName(Box::actualRolls()), {1560, 2640, 5175, 360}, 14},
    {Control::Kind::Exit, -1, "OK", {6840, 2640, 1215, 375}, 0},
}};

} // namespace kestrine
