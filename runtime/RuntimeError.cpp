// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/RuntimeError.h"

namespace kestrine {

// The texts are literals, so the pointer outlives the error object.
const char* RuntimeError::what() const noexcept {
    switch (number_) {
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    case ErrorNumber::Overflow:
        return "Overflow";
    }
    // Reached only when number_ holds a value that is no enumerator, as a cast can make.
    return "Unknown error";
}

void raiseOverflow() {
    throw RuntimeError(ErrorNumber::Overflow);
}

void raiseTypeMismatch() {
    throw RuntimeError(ErrorNumber::TypeMismatch);
}

} // namespace kestrine
