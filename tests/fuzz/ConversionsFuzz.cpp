// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the conversions that read what people type into count boxes. The
// input bytes are taken as 16-bit characters, as the windows hand them over.
#include "runtime/Conversions.h"
#include "runtime/RuntimeError.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kestrine;

namespace {

[[noreturn]] void failure(const char* what) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Text text(size / 2, u'\0');
    if (!text.empty()) {
        std::memcpy(text.data(), data, text.size() * 2);
    }

    bool integerMismatch = false;
    bool integerRead = false;
    Integer integer = 0;
    try {
        integer = parseInteger(text);
        integerRead = true;
    } catch (const RuntimeError& error) {
        integerMismatch = error.number() == ErrorNumber::TypeMismatch;
    }

    bool doubleMismatch = false;
    bool doubleRead = false;
    double value = 0;
    try {
        value = parseDouble(text);
        doubleRead = true;
    } catch (const RuntimeError& error) {
        doubleMismatch = error.number() == ErrorNumber::TypeMismatch;
    }

    // One syntax for both: a text is a number to both or to neither.
    if (integerMismatch != doubleMismatch) {
        failure("the two conversions disagree on what is a number");
    }
    if (doubleRead) {
        if (!std::isfinite(value)) {
            failure("a number read as infinite or NaN");
        }
        // Whatever a count step writes reads back as the same Double.
        if (parseDouble(doubleToText(value)) != value) {
            failure("doubleToText does not read back");
        }
        // The Integer is the value rounded: never more than a half away (the Double itself
        // may be a rounding of the written digits, hence the small allowance).
        if (integerRead && std::fabs(value - integer) > 0.5 + 1e-9 * std::fabs(value)) {
            failure("parseInteger is more than a half from parseDouble");
        }
        if (integerRead != (std::fabs(value) < 32769)) {
            // Near the ends of the range the exact digits decide; far from them, the
            // magnitude alone does.
            if (std::fabs(value) < 32767 || std::fabs(value) > 32769) {
                failure("parseInteger's range disagrees with the value");
            }
        }
    }
    if (integerRead) {
        if (parseInteger(integerToText(integer)) != integer) {
            failure("integerToText does not read back");
        }
    }
    return 0;
}
