// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/platform/x11/X11Desktop.h"

#include "gui/platform/WindowSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QWidget>

namespace kestrine::x11 {

namespace {

// Replies from the X server are allocated by libxcb and freed with free().
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

// The names the program uses, interned once: the program has one connection for its life.
struct Atoms {
    xcb_atom_t supported;
    xcb_atom_t state;
    xcb_atom_t skipTaskbar;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t frameExtents;
};

const Atoms& atoms(xcb_connection_t* x) {
    static const Atoms interned = [x] {
        const std::array names{"_NET_SUPPORTED", "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
        // All asked first and then all answered: one round trip.
        std::array<xcb_intern_atom_cookie_t, names.size()> asked{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            asked[i] =
                xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
        }
        std::array<xcb_atom_t, names.size()> atom{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto answer = reply(xcb_intern_atom_reply(x, asked[i], nullptr));
            atom[i] = answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return Atoms{atom[0], atom[1], atom[2], atom[3], atom[4]};
    }();
    return interned;
}

xcb_window_t idOf(QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}

// The 32-bit values of a property, or none if it is not set with that type.
std::vector<std::uint32_t> values(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    const auto answer = reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr));
    if (!answer || answer->type != type || answer->format != 32) {
        return {};
    }
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
    return {first, first + xcb_get_property_value_length(answer.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* x, xcb_window_t window) {
    const auto geometry = reply(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager is whoever redirects the root window's structure requests.
bool windowManagerRuns(xcb_connection_t* x, xcb_window_t root) {
    const auto attributes =
        reply(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, root), nullptr));
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

bool windowManagerOffers(xcb_connection_t* x, xcb_window_t root, xcb_atom_t feature) {
    const auto supported = values(x, root, atoms(x).supported, XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// The frame extents set on a window, in the window's own pixels; none if they are not set, or
// set to nothing: mutter from 48 on draws frames in a process of its own and sets zeros until
// that has framed the window.
std::optional<QMargins> frameExtents(xcb_connection_t* x, QWidget* window) {
    const std::vector<std::uint32_t> sides =
        values(x, idOf(window), atoms(x).frameExtents, XCB_ATOM_CARDINAL);
    if (sides.size() != 4 ||
        std::all_of(sides.begin(), sides.end(), [](auto side) { return side == 0; })) {
        return std::nullopt;
    }
    // Left, right, top, bottom, in the screen's pixels.
    const qreal ratio = window->devicePixelRatioF();
    const auto scaled = [ratio](std::uint32_t side) { return qRound(side / ratio); };
    return QMargins(scaled(sides[0]), scaled(sides[2]), scaled(sides[1]), scaled(sides[3]));
}

// What a window has learnt of its frame. It lives as long as the window, as its child, and
// hears of every change the window manager makes to the window's frame extents: the first
// answer is awaited by nobody, and a window manager that never answers costs nothing.
class FrameWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(xcb_connection_t* x, QWidget* window) : QObject(window), x_(x), window_(window) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // The window's watch, made on first asking.
    static FrameWatch& of(xcb_connection_t* x, QWidget* window) {
        for (QObject* child : window->children()) {
            if (auto* watch = dynamic_cast<FrameWatch*>(child)) {
                return *watch;
            }
        }
        return *new FrameWatch(x, window);
    }

    const std::optional<QMargins>& frame() const { return frame_; }
    // The window is placed again when the frame is told, if it is still showing then.
    void placeWhenTold() { placeWhenTold_ = true; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != idOf(window_) || change->atom != atoms(x_).frameExtents ||
            change->state != XCB_PROPERTY_NEW_VALUE) {
            return false;
        }
        if (const std::optional<QMargins> told = frameExtents(x_, window_)) {
            frame_ = told;
            if (placeWhenTold_ && window_->isVisible()) {
                windowSystem::centreWithFrame(window_, *frame_);
            }
            placeWhenTold_ = false;
        }
        return false;
    }

private:
    xcb_connection_t* x_;
    QWidget* window_; // the parent, which outlives its child
    std::optional<QMargins> frame_;
    bool placeWhenTold_ = false;
};

} // namespace

xcb_connection_t* connection() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

void keepOutOfTaskbar(xcb_connection_t* x, QWidget* window) {
    const xcb_window_t id = idOf(window);
    const Atoms& atom = atoms(x);
    // Qt adds its own states to what is set here when it maps the window.
    std::vector<std::uint32_t> states = values(x, id, atom.state, XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), atom.skipTaskbar) == states.end()) {
        states.push_back(atom.skipTaskbar);
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, atom.state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
        xcb_flush(x);
    }
}

void placeCentredWithFrame(xcb_connection_t* x, QWidget* window) {
    const xcb_window_t id = idOf(window);
    const xcb_window_t root = rootOf(x, id);
    if (!windowManagerRuns(x, root)) {
        windowSystem::centreWithFrame(window, QMargins()); // nobody frames the window
        return;
    }
    FrameWatch& watch = FrameWatch::of(x, window);
    if (watch.frame()) {
        windowSystem::centreWithFrame(window, *watch.frame());
        return;
    }
    // Not known yet. A window manager that offers it is asked for the frame it is going to
    // put round the window, and answers by setting the extents, usually before it maps the
    // window; one that does not (KWin) sets them when it frames the window. Either way the
    // watch hears of it. Any extents set before are removed, so that an answer is not
    // mistaken for an old value.
    watch.placeWhenTold();
    const Atoms& atom = atoms(x);
    if (windowManagerOffers(x, root, atom.requestFrameExtents)) {
        xcb_delete_property(x, id, atom.frameExtents);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = atom.requestFrameExtents;
        xcb_send_event(x, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(x);
    }
    windowSystem::centreWithFrame(window, QMargins());
}

} // namespace kestrine::x11
