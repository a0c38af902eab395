// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/dice/FakeWindow.h"

#include <cstdio>

namespace kestrine {

namespace {

// At least six upper-case digits, padded with zeros: 0xFF gives "0000FF".
std::string hex(Colour colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(colour));
    return buffer;
}

// Any item but ShowActual counts as QuickRolling, the same split setChecked makes when it picks
// the flag.
const char* itemName(MenuItem item) {
    return item == MenuItem::ShowActual ? "ShowActual" : "QuickRolling";
}

} // namespace

std::string narrow(TextView text) {
    std::string result;
    for (char16_t c : text) {
        result.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return result;
}

FakeWindow::FakeWindow() {
    // As the window is designed: counts "1", results empty and yellow, the line empty.
    for (int slot = 0; slot < dieSlotCount; ++slot) {
        // Written straight to the arrays, not through setText, so that the starting state adds
        // nothing to the log.
        texts[Box::count(slot).index()].assign(1, u'1');
        colours[Box::count(slot).index()] = countTextColour;
        colours[Box::result(slot).index()] = settledColour;
    }
    colours[Box::actualRolls().index()] = lineTextColour;
}

void FakeWindow::setText(Box box, TextView text) {
    // The box keeps the full text; only the log entry is narrowed.
    texts[box.index()] = Text(text);
    log.push_back(std::string("text ") + boxName(box) + " " + narrow(text));
}

void FakeWindow::setTextColour(Box box, Colour colour) {
    colours[box.index()] = colour;
    log.push_back(std::string("colour ") + boxName(box) + " " + hex(colour));
}

// Changes no state: it logs the text and colour the box holds at this moment, so anything set
// after the repaint is missing from the entry.
void FakeWindow::repaintNow(Box box) {
    log.push_back(std::string("repaint ") + boxName(box) + " " + narrow(text(box)) + " " +
                  hex(colour(box)));
}

void FakeWindow::setActualRollsVisible(bool visible) {
    actualRollsVisible = visible;
    log.push_back(visible ? "show line" : "hide line");
}

void FakeWindow::setChecked(MenuItem item, bool checked) {
    (item == MenuItem::ShowActual ? showActualChecked : quickRollingChecked) = checked;
    log.push_back(std::string(checked ? "check " : "uncheck ") + itemName(item));
}

void FakeWindow::focusExitButton() {
    ++exitFocusMoves;
    log.emplace_back("focus OK");
}

void FakeWindow::unload() {
    unloaded = true;
    log.emplace_back("unload");
}

void FakeWindow::rollStarted(Box result) {
    log.push_back(std::string("started ") + boxName(result));
}

// A settled entry reads the box's current text, so the final value must be set before this call; a
// stopped one leaves the text out.
void FakeWindow::rollEnded(Box result, RollEnd how) {
    if (how == RollEnd::Settled) {
        log.push_back(std::string("settled ") + boxName(result) + " " + narrow(text(result)));
    } else {
        log.push_back(std::string("stopped ") + boxName(result));
    }
}

void FakeWindow::reportError(const Text& message) {
    // Kept apart from the log, so takeLog does not clear it.
    errors.push_back(message);
    log.push_back("error " + narrow(message));
}

FakeWindow::Screen FakeWindow::screen() const {
    // Filled by position, so the order must match Screen's. Errors, focus moves, unloading and the
    // log are not part of it.
    return {texts, colours, actualRollsVisible, showActualChecked, quickRollingChecked};
}

std::vector<std::string> FakeWindow::takeLog() {
    std::vector<std::string> taken;
    // The swap leaves the log empty, so each call returns just the entries added since the last
    // one.
    taken.swap(log);
    return taken;
}

} // namespace kestrine
