// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Conversions.h"

#include "runtime/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace kestrine {
namespace {

// What a conversion gives: a value, or the run-time error it raises.
template <typename T> using Outcome = std::variant<T, ErrorNumber>;
// Both names convert to an Outcome, so a cell of the table below can hold either a number or one
// of these errors.
constexpr ErrorNumber mismatch = ErrorNumber::TypeMismatch;
constexpr ErrorNumber overflow = ErrorNumber::Overflow;

// T must be named by the caller, as it cannot be deduced; the other two types are. Only a
// RuntimeError becomes an outcome, and any other exception escapes and fails the test. For
// example, floorToInteger with 32768.0 gives Overflow here instead of throwing.
template <typename T, typename Convert, typename Argument>
Outcome<T> outcomeOf(Convert convert, const Argument& argument) {
    try {
        return convert(argument);
    } catch (const RuntimeError& error) {
        return error.number();
    }
}

// One text with the result expected from each conversion. The table fills the members by position,
// so their order must match the rows.
struct NumberSyntaxRow {
    // GoogleTest finds this through the argument's type and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const NumberSyntaxRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text text;
    // Rounded from the typed digits, not from the Double: 2.5000000000000000000001 gives 3,
    // although its nearest Double is 2.5, which would round to 2. The range is checked after
    // rounding, so 32767.5 becomes 32768 and overflows, while -32768.5 becomes -32768 and fits.
    Outcome<Integer> asInteger;
    // Too small a value is no error: 1e-400 gives 0, while 1e400 overflows.
    Outcome<double> asDouble;
};

// The number syntax people may type into a count box, and what each conversion makes of it.
// Integer conversion rounds half to even; Double conversion is correctly rounded.
const NumberSyntaxRow numberSyntax[] = {
    {"max_integer", u"32767", Integer{32767}, 32767.0},
    {"min_integer", u"-32768", Integer{-32768}, -32768.0},
    {"one_past_max", u"32768", overflow, 32768.0},
    {"one_past_min", u"-32769", overflow, -32769.0},
    {"far_past_max", u"123456789012345678901234567890", overflow, 123456789012345678901234567890.0},
    {"empty", u"", mismatch, mismatch},
    {"blank", u" ", mismatch, mismatch},
    {"letters", u"abc", mismatch, mismatch},
    {"exponent", u"1e3", Integer{1000}, 1000.0},
    {"exponent_capital_signed", u"25E-1", Integer{2}, 2.5},
    {"half_rounds_to_even_down", u"2.5", Integer{2}, 2.5},
    {"half_rounds_to_even_up", u"3.5", Integer{4}, 3.5},
    {"negative_half_to_even", u"-2.5", Integer{-2}, -2.5},
    {"just_above_half", u"2.5000000000000000000001", Integer{3}, 2.5},
    {"just_below_half", u"2.4999999999999999999999", Integer{2}, 2.5},
    {"half_below_one", u"0.5", Integer{0}, 0.5},
    {"max_plus_half_rounds_out", u"32767.5", overflow, 32767.5},
    {"min_minus_half_rounds_in", u"-32768.5", Integer{-32768}, -32768.5},
    {"negative_zero", u"-0", Integer{0}, -0.0},
    {"zero_with_huge_exponent", u"0e99999999999", Integer{0}, 0.0},
    {"tiny", u"1e-400", Integer{0}, 0.0},
    {"huge_exponent", u"1e400", overflow, overflow},
    {"blanks_around", u" \t12 \t", Integer{12}, 12.0},
    {"plus_sign", u"+7", Integer{7}, 7.0},
    {"leading_zeros", u"03", Integer{3}, 3.0},
    {"point_first", u".75", Integer{1}, 0.75},
    {"point_last", u"5.", Integer{5}, 5.0},
    {"lone_point", u".", mismatch, mismatch},
    {"lone_sign", u"-", mismatch, mismatch},
    {"two_signs", u"--1", mismatch, mismatch},
    {"blank_inside", u"1 2", mismatch, mismatch},
    {"exponent_without_digits", u"1e", mismatch, mismatch},
    {"infinity_word", u"inf", mismatch, mismatch},
    {"nan_word", u"nan", mismatch, mismatch},
    {"hexadecimal", u"0x10", mismatch, mismatch},
    {"digit_group", u"1,000", mismatch, mismatch},
    {"arabic_indic_digit", u"\u0663", mismatch, mismatch},
    {"fullwidth_digit", u"\uFF13", mismatch, mismatch},
    {"embedded_nul",
     Text(u"1\0"
          u"2",
          3),
     mismatch, mismatch},
};

class NumberSyntax : public testing::TestWithParam<NumberSyntaxRow> {};

TEST_P(NumberSyntax, TextToIntegerAndDouble) {
    const NumberSyntaxRow& row = GetParam();
    // Two variants are equal only when they hold the same alternative with equal values, so an
    // error never matches a number.
    EXPECT_EQ(outcomeOf<Integer>(parseInteger, row.text), row.asInteger);
    const Outcome<double> asDouble = outcomeOf<double>(parseDouble, row.text);
    EXPECT_EQ(asDouble, row.asDouble);
    // An error has no sign to compare, and std::get<double> would throw on it.
    if (std::holds_alternative<double>(asDouble)) {
        // -0 and 0 compare equal; the sign of zero must still come through.
        EXPECT_EQ(std::signbit(std::get<double>(asDouble)),
                  std::signbit(std::get<double>(row.asDouble)));
    }
}

// The names become part of the test names, so a new row needs a unique one made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, NumberSyntax, testing::ValuesIn(numberSyntax),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumbersToText, IntegerGivesPlainDigits) {
    EXPECT_EQ(integerToText(12), u"12");
    EXPECT_EQ(integerToText(0), u"0");
    EXPECT_EQ(integerToText(-7), u"-7");
    EXPECT_EQ(integerToText(32767), u"32767");
    // The lowest Integer has no positive counterpart in the range, so its digits cannot be had by
    // negating it as an Integer.
    EXPECT_EQ(integerToText(-32768), u"-32768");

    Text appended = u"x";
    // Adds after the text already there and keeps it.
    appendIntegerText(appended, -32768);
    EXPECT_EQ(appended, u"x-32768");
}

// Whole values are written out in full however large they are: the greatest Double takes 309
// digits. Negative zero loses its sign here, although parseDouble keeps it when reading.
TEST(NumbersToText, DoubleGivesWholeValuesAsPlainDigitsAndFractionsShortest) {
    EXPECT_EQ(doubleToText(2), u"2");
    EXPECT_EQ(doubleToText(-0.0), u"0");
    EXPECT_EQ(doubleToText(-1), u"-1");
    EXPECT_EQ(doubleToText(1e20), u"100000000000000000000");
    EXPECT_EQ(doubleToText(3.5), u"3.5");
    EXPECT_EQ(doubleToText(0.1 + 1), u"1.1");
    EXPECT_EQ(doubleToText(1e-7), u"1e-07");
    EXPECT_EQ(doubleToText(1.7976931348623157e308).size(), 309U);
}

// Exact equality is meant: the text must have enough digits to single out one Double, from the
// smallest above zero, 4.9e-324, to the greatest.
TEST(NumbersToText, DoubleTextReadsBackAsTheSameDouble) {
    for (double value : {2.5, 0.1, 1.0 / 3, -123.456, 1e-300, 4.9e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(parseDouble(doubleToText(value)), value) << value;
    }
}

// Rounds down, not towards zero, so -0.5 gives -1. The range applies to the result: 32767.99 fits
// as 32767, but -32768.01 would become -32769 and overflows.
TEST(DoubleToInteger, TakesTheLargestWholeNumberNotAbove) {
    EXPECT_EQ(floorToInteger(4.999999), 4);
    EXPECT_EQ(floorToInteger(-0.5), -1);
    EXPECT_EQ(floorToInteger(32767.99), 32767);
    EXPECT_EQ(floorToInteger(-32768.0), -32768);
    EXPECT_EQ(floorToInteger(-1.0), -1); // whole negatives stay as they are
    EXPECT_EQ(floorToInteger(-32767.5), -32768);
    // NaN compares false with every bound, so a check that only looks for values below or above
    // the range would let it through.
    for (double outside :
         {32768.0, -32768.01, 1e300, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(outcomeOf<Integer>(floorToInteger, outside), Outcome<Integer>(overflow))
            << outside;
    }
}

TEST(CharacterToText, GivesTheOneCharacter) {
    EXPECT_EQ(characterToText(u'3'), u"3");
    EXPECT_EQ(characterToText(u't'), u"t");
    // Built by count because a text made from a plain literal would stop at the null character and
    // be empty.
    EXPECT_EQ(characterToText(0), Text(1, u'\0'));
    // Codes above 32767 arrive as negative Integers and still name their character.
    EXPECT_EQ(characterToText(static_cast<Integer>(0xFF13)), u"\uFF13");
}

} // namespace
} // namespace kestrine
