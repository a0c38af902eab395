// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kestrine {

// A colour as 0x00BBGGRR: red in the lowest byte, blue in the third.
using Colour = std::uint32_t;
inline constexpr Colour rollingColour = 0x00C0C0C0; // light grey while a roll request runs
inline constexpr Colour settledColour = 0x0000FFFF; // yellow once it is done

} // namespace kestrine
