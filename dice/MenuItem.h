// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kestrine {

// The two check marks of the Options menu.
enum class MenuItem : std::uint8_t { ShowActual, QuickRolling };

} // namespace kestrine
