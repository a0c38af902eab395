/*
 * Keeps the window's control names for the boxes in one fixed table and hands them out as string
 * literals, which callers need not free.
 */
#include "DieRollWindow.h"

#include <array>

namespace kestrine {

const char* boxName(Box box) {
    // The entries follow the numbering of Box::index(): the result box of slot 1 has index 6 + 1 =
    // 7, and entry 7 is "die6result". The array's size comes from boxCount, so a name too many
    // fails to compile, but one too few leaves a null pointer at the end.
    static constexpr std::array<const char*, boxCount> names{"die4num",
                                                             "die6num",
                                                             "die8num",
                                                             "die10num",
                                                             "die12num",
                                                             "die20num",
                                                             "die4result",
                                                             "die6result",
                                                             "die8result",
                                                             "die10result",
                                                             "die12result",
                                                             "die20result",
                                                             "ActualDiceRollsText"};
    return names.at(static_cast<std::size_t>(box));
}

} // namespace kestrine
