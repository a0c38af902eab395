// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/RuntimeError.h"

namespace kestrine {

// The overflow error of the roll routine, with which of its two checked additions raised it
// and at which die, so that the message can name what actually overflowed.
class RollOverflow final : public RuntimeError {
public:
    enum class Addition { Total, DieCounter };

    RollOverflow(Addition addition, int die)
        : RuntimeError(ErrorNumber::Overflow), addition_(addition), die_(die) {}

    Addition addition() const noexcept { return addition_; }
    int die() const noexcept { return die_; } // counted from 1

private:
    Addition addition_;
    int die_;
};

} // namespace kestrine
