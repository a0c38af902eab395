/*
 * Integer addition that raises the overflow error instead of wrapping.
 */
#include "Integer.h"

#include "RuntimeError.h"

#include <limits>

namespace kestrine {

Integer addChecked(Integer a, Integer b) {
    // Widened to int, 32767 + 1 is 32768 and fails the check below.
    const int sum = int{a} + int{b};
    if (sum < std::numeric_limits<Integer>::min() || sum > std::numeric_limits<Integer>::max()) {
        raiseOverflow();
    }
    return static_cast<Integer>(sum);
}

} // namespace kestrine
