// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/RuntimeError.h"

namespace kestrine {

namespace {

std::string describe(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    case ErrorNumber::Overflow:
        return "Overflow";
    }
    return "Unknown error";
}

} // namespace

RuntimeError::RuntimeError(ErrorNumber number) : number_(number), description_(describe(number)) {}

void raiseOverflow() {
    throw RuntimeError(ErrorNumber::Overflow);
}

void raiseTypeMismatch() {
    throw RuntimeError(ErrorNumber::TypeMismatch);
}

} // namespace kestrine
