// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// An actual rolls line taken apart: "3d6: 4 + 2 + 6 = 12" has count 3, faces 6, dice 4, 2
// and 6, and total 12; "1d20: 17 " has no total, nor has a line cut short by an overflow.
struct ParsedLine {
    int count = 0;
    int faces = 0;
    std::vector<int> dice;
    std::optional<int> total;
    // The last die is followed by "+ ": the line of a roll that stopped at that die.
    bool endsInPlus = false;
};

namespace parsedLineDetail {

inline bool readNumber(std::u16string_view& rest, int& value) {
    std::size_t at = 0;
    bool negative = false;
    if (at < rest.size() && rest[at] == u'-') {
        negative = true;
        ++at;
    }
    const std::size_t digits = at;
    long long magnitude = 0;
    while (at < rest.size() && rest[at] >= u'0' && rest[at] <= u'9' && at - digits < 7) {
        magnitude = magnitude * 10 + (rest[at] - u'0');
        ++at;
    }
    if (at == digits) {
        return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    rest.remove_prefix(at);
    return true;
}

inline bool readText(std::u16string_view& rest, std::u16string_view text) {
    if (!rest.starts_with(text)) {
        return false;
    }
    rest.remove_prefix(text.size());
    return true;
}

} // namespace parsedLineDetail

// The line taken apart, or nothing when it is not exactly in the program's form: count, "d",
// faces, ": ", then each die followed by one blank, "+ " between dice, and "= " and the total
// after more than one. A line cut short by an overflow ends in a die's blank or its "+ ".
inline std::optional<ParsedLine> parseDiceLine(std::u16string_view line) {
    using namespace parsedLineDetail;
    ParsedLine parsed;
    if (!readNumber(line, parsed.count) || !readText(line, u"d") ||
        !readNumber(line, parsed.faces) || !readText(line, u": ")) {
        return std::nullopt;
    }
    while (!line.empty() && !line.starts_with(u"=")) {
        int die = 0;
        if (!readNumber(line, die) || !readText(line, u" ")) {
            return std::nullopt;
        }
        parsed.dice.push_back(die);
        parsed.endsInPlus = readText(line, u"+ ");
        if (!parsed.endsInPlus) {
            break;
        }
    }
    if (readText(line, u"= ")) {
        int total = 0;
        if (parsed.endsInPlus || !readNumber(line, total)) {
            return std::nullopt;
        }
        parsed.total = total;
    }
    if (!line.empty()) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace kestrine
