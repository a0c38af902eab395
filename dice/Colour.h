// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kestrine {

// A colour as 0x00BBGGRR: red in the lowest byte, blue in the third.
using Colour = std::uint32_t;

// The text colours of the main window's boxes.
inline constexpr Colour lightGrey = 0x00C0C0C0; // red, green and blue 192
inline constexpr Colour countTextColour = lightGrey;
inline constexpr Colour rollingColour = lightGrey;   // a result box while a roll request runs
inline constexpr Colour settledColour = 0x0000FFFF;  // yellow, once it is done, and at start
inline constexpr Colour lineTextColour = 0x00E0E0E0; // the actual rolls line: 224 each

} // namespace kestrine
