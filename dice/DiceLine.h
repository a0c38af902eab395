#pragma once

#include "Conversions.h"
#include "Integer.h"
#include "Text.h"

#include <cstddef>
#include <vector>

namespace kestrine {

// The actual rolls line, "3d6: 4 + 2 + 6 = 12", written piece by piece into scratch space
// that is kept from one roll to the next, so that writing allocates nothing once it has grown.
// The roll routine hands it to the window whole: appending to the box's own text die by die
// would cost time growing with the square of the count.
class DiceLine {
public:
    // Starts a line of count dice with the given faces: "3d6: ".
    void start(Integer count, Integer faces) {
        // The head "-32768d-32768: " is 15 characters, each die at most "-32768 + " (9), the
        // tail at most "= -32768" (8).
        const std::size_t dice = count > 0 ? static_cast<std::size_t>(count) : 0;
        chars_.resize(15 + 9 * dice + 8);
        end_ = writeIntegerText(chars_.data(), count);
        put(u'd');
        end_ = writeIntegerText(end_, faces);
        put(u':');
        put(u' ');
    }
    // "4 ": a die and its blank. At most count of them after start.
    void appendDie(Integer value) {
        end_ = writeIntegerText(end_, value);
        put(u' ');
    }
    void appendPlus() {
        put(u'+');
        put(u' ');
    }
    // "= 12".
    void appendTotal(Integer total) {
        put(u'=');
        put(u' ');
        end_ = writeIntegerText(end_, total);
    }

    TextView text() const {
        return {chars_.data(), static_cast<std::size_t>(end_ - chars_.data())};
    }

private:
    void put(char16_t c) { *end_++ = c; }

    std::vector<char16_t> chars_;
    char16_t* end_ = nullptr;
};

} // namespace kestrine
