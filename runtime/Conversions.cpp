// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Conversions.h"

#include "runtime/RuntimeError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrine {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A number as written: its sign, its significant digits and where the decimal point falls
// among them once the exponent is applied. The value is 0.d1d2d3... * 10^pointPosition.
struct DecimalNumber {
    bool negative = false;
    std::string digits;     // ASCII digits without leading zeros; empty for zero
    long pointPosition = 0; // digits before the point, after applying the exponent
    std::string ascii;      // the number itself, trimmed and without a leading '+'
};

// Exponents beyond this bound already put every value far outside any range we convert to;
// clamping keeps the arithmetic on huge written exponents from overflowing.
constexpr long exponentBound = 100000;

DecimalNumber scanNumber(const Text& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }

    DecimalNumber number;
    std::size_t i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    const std::size_t mantissaBegin = i;

    std::size_t mantissaDigits = 0;
    long digitsBeforePoint = 0;
    bool seenPoint = false;
    for (; i < end; ++i) {
        const char16_t c = text[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            if (number.digits.empty() && c == u'0') {
                // A leading zero shifts nothing before the point and is not significant; after
                // the point it moves the significant digits one place to the right.
                if (seenPoint) {
                    --digitsBeforePoint;
                }
                continue;
            }
            number.digits.push_back(static_cast<char>(c));
            if (!seenPoint) {
                ++digitsBeforePoint;
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        raiseTypeMismatch();
    }

    long exponent = 0;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ++i;
        }
        const std::size_t exponentBegin = i;
        for (; i < end && isDigit(text[i]); ++i) {
            if (exponent < exponentBound) {
                exponent = exponent * 10 + (text[i] - u'0');
            }
        }
        if (i == exponentBegin) {
            raiseTypeMismatch();
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (i != end) {
        raiseTypeMismatch();
    }

    // Trailing zeros are not significant either; dropping them keeps the digit string short.
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    number.pointPosition = number.digits.empty() ? 0 : digitsBeforePoint + exponent;

    number.ascii.reserve(end - mantissaBegin + 1);
    if (number.negative) {
        number.ascii.push_back('-');
    }
    for (std::size_t k = mantissaBegin; k < end; ++k) {
        number.ascii.push_back(static_cast<char>(text[k]));
    }
    return number;
}

// A whole value as plain digits: the shortest digits that read back as the same Double, then
// as many zeros as its exponent asks for. 1e23 gives a 1 and 23 zeros rather than the exact
// binary value, 99999999999999991611392, which nobody typed.
Text wholeToText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), result.ptr); // "-1.2345e+20"
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    Text text;
    int digits = 0;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            text.push_back(static_cast<char16_t>(c));
            digits += c == '-' ? 0 : 1;
        }
    }
    // The shortest digits of a whole Double do not reach past its point: below 2^53 every
    // whole number is a Double of its own, and above it the digits before the point suffice.
    // Should that ever fail, the exact value is still plain digits.
    if (exponent < digits - 1) {
        std::array<char, 400> whole{}; // up to 1e308: 309 digits and a sign
        const auto exact = std::to_chars(whole.data(), whole.data() + whole.size(), value,
                                         std::chars_format::fixed, 0);
        return Text(whole.data(), exact.ptr);
    }
    text.append(static_cast<std::size_t>(exponent - (digits - 1)), u'0');
    return text;
}

} // namespace

Integer parseInteger(const Text& text) {
    const DecimalNumber number = scanNumber(text);
    const std::string& d = number.digits;
    const long point = number.pointPosition;
    if (d.empty()) {
        return 0;
    }
    // Six or more digits before the point is at least 100000: out of range whatever the sign.
    if (point > 5) {
        raiseOverflow();
    }

    long magnitude = 0;
    for (long k = 0; k < point; ++k) {
        magnitude = magnitude * 10 + (k < static_cast<long>(d.size()) ? d[k] - '0' : 0);
    }

    // Round half to even on the exact decimal fraction that follows the point.
    if (point >= 0 && point < static_cast<long>(d.size())) {
        const int firstFractionDigit = d[point] - '0';
        const bool moreAfterFirst = point + 1 < static_cast<long>(d.size()); // never zeros
        if (firstFractionDigit > 5 || (firstFractionDigit == 5 && moreAfterFirst) ||
            (firstFractionDigit == 5 && magnitude % 2 == 1)) {
            ++magnitude;
        }
    }
    // A point left of the first significant digit means a value below 0.1: it rounds to 0.

    const long value = number.negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<Integer>::min() ||
        value > std::numeric_limits<Integer>::max()) {
        raiseOverflow();
    }
    return static_cast<Integer>(value);
}

double parseDouble(const Text& text) {
    const DecimalNumber number = scanNumber(text);
    if (number.digits.empty()) {
        return number.negative ? -0.0 : 0.0;
    }
    double value = 0;
    const char* first = number.ascii.data();
    const char* last = first + number.ascii.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too far from zero to hold, or too close to zero: the written exponent tells which.
        if (number.pointPosition > 0) {
            raiseOverflow();
        }
        return number.negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        raiseOverflow();
    }
    return value;
}

void appendIntegerText(Text& text, Integer value) {
    std::array<char, 6> digits{}; // "-32768" at most
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), written.ptr);
}

Text integerToText(Integer value) {
    Text text;
    appendIntegerText(text, value);
    return text;
}

Text doubleToText(double value) {
    if (!std::isfinite(value)) {
        raiseOverflow();
    }
    if (value == 0) {
        return u"0"; // also for -0: a count never shows a minus sign without digits behind it
    }
    if (std::floor(value) == value) {
        return wholeToText(value);
    }
    // A fraction as the shortest text that reads back the same: at most 24 characters.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return Text(buffer.data(), result.ptr);
}

Text characterToText(Integer code) {
    return Text(1, static_cast<char16_t>(static_cast<std::uint16_t>(code)));
}

} // namespace kestrine
