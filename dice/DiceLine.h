// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Conversions.h"
#include "runtime/Integer.h"
#include "runtime/Text.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace kestrine {

// The actual rolls line, "3d6: 4 + 2 + 6 = 12", built by the roll routine before it goes to
// its box whole: appending to the box's own text die by die would copy the whole line once per
// die. Its room is set once, for the longest line count dice can make, so that no append has
// to look for room.
class DiceLine {
public:
    // The head "3d6: ".
    DiceLine(Integer count, Integer faces)
        : chars_(std::make_unique_for_overwrite<char16_t[]>(roomFor(count))) {
        append(count);
        append(std::u16string_view(u"d"));
        append(faces);
        append(std::u16string_view(u": "));
    }

    void append(TextView piece) { end_ = std::copy(piece.begin(), piece.end(), end_); }
    // The decimal digits of value, "-" before negatives.
    void append(Integer value) { end_ = writeIntegerText(end_, value); }

    TextView text() const { return {chars_.get(), static_cast<std::size_t>(end_ - chars_.get())}; }

private:
    // The head "-32768d-32768: " is 15 characters, each die at most "-32768 + " (9), the sum
    // at most "= -32768" (8).
    static std::size_t roomFor(Integer count) {
        return 15 + 9 * static_cast<std::size_t>(std::max<int>(count, 0)) + 8;
    }

    std::unique_ptr<char16_t[]> chars_;
    char16_t* end_ = chars_.get();
};

} // namespace kestrine
