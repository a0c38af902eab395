/*
 * Describes the main window as a table of controls that the window walks once while it is built,
 * making a widget for each row by its kind and scaling its twips to pixels. Tab stops are gathered
 * on the way and sorted afterwards, so row order does not set focus order.
 */
#pragma once

#include <array>

namespace kestrine {

// The main window's controls, placed in twips relative to the client area below the menu bar.
enum class ControlKind { CountBox, Picture, ResultBox, ClearButton, ActualRollsLine, ExitButton };

struct ControlPlacement {
    // Becomes the widget's object name, by which the text boxes are found again.
    const char* name;
    ControlKind kind;
    int faces; // the die slot a count box, picture or result box belongs to; 0 for none
    int left, top, width, height;
    int tabIndex; // -1: takes no focus
};

// At 96 dots per inch 15 twips make a pixel, so the client area is 553 by 216.
inline constexpr int clientWidthTwips = 8295;
inline constexpr int clientHeightTwips = 3240;

// At that scale die6num lands at 104, 8 and measures 81 by 30. The size must equal the number of
// rows: a missing row would be zeroed, a CountBox with a null name.
inline constexpr std::array<ControlPlacement, 21> mainWindowControls{{
    {"die4num", ControlKind::CountBox, 4, 240, 120, 1215, 450, 7},
    {"die6num", ControlKind::CountBox, 6, 1560, 120, 1215, 450, 12},
    {"die8num", ControlKind::CountBox, 8, 2880, 120, 1215, 450, 8},
    {"die10num", ControlKind::CountBox, 10, 4200, 120, 1215, 450, 9},
    {"die12num", ControlKind::CountBox, 12, 5520, 120, 1215, 450, 10},
    {"die20num", ControlKind::CountBox, 20, 6840, 120, 1215, 450, 11},
    {"Die4", ControlKind::Picture, 4, 240, 600, 1200, 1155, -1},
    {"die6", ControlKind::Picture, 6, 1560, 600, 1200, 1155, -1},
    {"die8", ControlKind::Picture, 8, 2880, 600, 1200, 1155, -1},
    {"die10", ControlKind::Picture, 10, 4200, 600, 1200, 1155, -1},
    {"die12", ControlKind::Picture, 12, 5520, 600, 1200, 1155, -1},
    {"die20", ControlKind::Picture, 20, 6840, 600, 1200, 1155, -1},
    {"die4result", ControlKind::ResultBox, 4, 240, 1920, 1215, 495, 1},
    {"die6result", ControlKind::ResultBox, 6, 1560, 1920, 1215, 495, 2},
    {"die8result", ControlKind::ResultBox, 8, 2880, 1920, 1215, 495, 3},
    {"die10result", ControlKind::ResultBox, 10, 4200, 1920, 1215, 495, 4},
    {"die12result", ControlKind::ResultBox, 12, 5520, 1920, 1215, 495, 5},
    {"die20result", ControlKind::ResultBox, 20, 6840, 1920, 1215, 495, 6},
    {"Clear", ControlKind::ClearButton, 0, 240, 2640, 1215, 375, 13},
    {"ActualDiceRollsText", ControlKind::ActualRollsLine, 0, 1560, 2640, 5175, 360, 14},
    {"OK", ControlKind::ExitButton, 0, 6840, 2640, 1215, 375, 0},
}};

} // namespace kestrine
