#include "Integer.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

namespace kestrine {
namespace {

TEST(IntegerAddition, StaysExactInsideTheRange) {
    EXPECT_EQ(addChecked(32766, 1), 32767);
    EXPECT_EQ(addChecked(-32767, -1), -32768);
    EXPECT_EQ(addChecked(32767, -32768), -1);
}

TEST(IntegerAddition, RaisesOverflowInsteadOfWrapping) {
    const struct {
        Integer a, b;
    } outside[] = {{32767, 1}, {-32768, -1}, {20000, 20000}, {-20000, -20000}};
    for (const auto& sum : outside) {
        try {
            addChecked(sum.a, sum.b);
            ADD_FAILURE() << sum.a << " + " << sum.b << " did not overflow";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::Overflow);
            EXPECT_EQ(error.description(), "Overflow");
        }
    }
}

} // namespace
} // namespace kestrine
