// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kestrine {

// Text is a counted string of 16-bit characters; the empty text is valid. It is what the
// windows hold, so it crosses to them without any re-encoding.
using Text = std::u16string;
using TextView = std::u16string_view;

} // namespace kestrine
