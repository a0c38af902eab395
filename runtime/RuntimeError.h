// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

namespace kestrine {

enum class ErrorNumber : int {
    TypeMismatch = 1, // text that is not a number where a number is needed
    Overflow = 2,     // a result outside the range of its type
};

// A run-time error abandons whatever handler is running. It carries a number that code can
// test; what() names it for people ("Overflow").
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(ErrorNumber number) : number_(number) {}

    ErrorNumber number() const noexcept { return number_; }
    const char* what() const noexcept override;

private:
    ErrorNumber number_;
};

[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseTypeMismatch();

} // namespace kestrine
