#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace kestrine::bench {

// PCG32 (O'Neill): a small fast generator of good quality, independent of the program's own.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed)
        : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
    }

private:
    std::uint64_t state_;
};

// The least work rolling a die and writing it down can cost: draw one value, make it a face
// and append its decimal text to a string.
// GCC 12 warns wrongly about std::string::append here (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
inline void floorRoll(Pcg32& generator, std::string& out, int dice, int faces) {
    char digits[8];
    for (int i = 0; i < dice; ++i) {
        const auto value = static_cast<int>((std::uint64_t{generator.next()} * faces) >> 32) + 1;
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    }
}
#pragma GCC diagnostic pop

} // namespace kestrine::bench
