// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace kestrine::bench {

// The least that rolling one line of dice can cost, written here on its own from nothing of
// the program: the same visible work (a roll re-seeded from the clock, each die drawn from a
// generator of the same quality, the line "3d6: 4 + 2 + 6 = 12" in UTF-16 and its total), done
// the fastest known way. One 64-bit draw of xoshiro256** makes two dice, each the top of a
// 32-bit half multiplied by the faces (Lemire's multiply-shift, no division); a one-digit die
// and its " + " go out in one 64-bit store; there is no interface, no window and no check.
class RollFloor {
public:
    struct Line {
        char16_t* end;
        int total;
    };

    explicit RollFloor(std::uint64_t seed) {
        for (std::uint64_t& word : state_) {
            word = splitMix(seed);
        }
    }

    // out has room for 15 + 9 x count + 8 characters; faces are 1..99.
    Line roll(char16_t* out, int count, int faces) {
        out = number(out, count);
        *out++ = u'd';
        out = number(out, faces);
        *out++ = u':';
        *out++ = u' ';
        reseedFromClock();
        Line line = faces <= 9 ? dice<true>(out, count, faces) : dice<false>(out, count, faces);
        if (count > 0) {
            line.end -= 2; // the last die's "+ "
        }
        if (count > 1) {
            *line.end++ = u'=';
            *line.end++ = u' ';
            line.end = number(line.end, line.total);
        }
        return line;
    }

private:
    template <bool oneDigit> Line dice(char16_t* out, int count, int faces) {
        std::uint64_t s0 = state_[0], s1 = state_[1], s2 = state_[2], s3 = state_[3];
        const auto next = [&] {
            const std::uint64_t result = std::rotl(s1 * 5, 7) * 9;
            const std::uint64_t t = s1 << 17;
            s2 ^= s0;
            s3 ^= s1;
            s1 ^= s2;
            s0 ^= s3;
            s2 ^= t;
            s3 = std::rotl(s3, 45);
            return result;
        };
        const auto faceOf = [faces](std::uint64_t bits32) {
            return static_cast<int>((bits32 * static_cast<std::uint64_t>(faces)) >> 32) + 1;
        };
        int total = 0;
        const auto put = [&](int die) {
            total += die;
            if (oneDigit) {
                const std::uint64_t units = static_cast<std::uint64_t>(u'0' + die) |
                                            (std::uint64_t{u' '} << 16) |
                                            (std::uint64_t{u'+'} << 32) |
                                            (std::uint64_t{u' '} << 48);
                std::memcpy(out, &units, sizeof units);
                out += 4;
            } else {
                out = number(out, die);
                out[0] = u' ';
                out[1] = u'+';
                out[2] = u' ';
                out += 3;
            }
        };
        int i = 0;
        for (; i + 1 < count; i += 2) {
            const std::uint64_t bits = next();
            put(faceOf(bits >> 32));
            put(faceOf(bits & 0xFFFFFFFFU));
        }
        if (i < count) {
            put(faceOf(next() >> 32));
        }
        state_[0] = s0;
        state_[1] = s1;
        state_[2] = s2;
        state_[3] = s3;
        return {out, total};
    }

    // The clock and a count of re-seeds, mixed into one word: never the same twice.
    void reseedFromClock() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        std::uint64_t mixer = static_cast<std::uint64_t>(now.tv_nsec) ^ ++reseeds_;
        state_[0] ^= splitMix(mixer);
    }

    static std::uint64_t splitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Decimal digits of a non-negative number.
    static char16_t* number(char16_t* out, int value) {
        char16_t digits[10];
        int n = 0;
        do {
            digits[n++] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n > 0) {
            *out++ = digits[--n];
        }
        return out;
    }

    std::uint64_t state_[4];
    std::uint64_t reseeds_ = 0;
};

} // namespace kestrine::bench
