// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// The Linux desktops: on X11 the window manager is asked through libxcb; on Wayland, which
// lets a client ask none of these things, nothing is asked.
#include "WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <xcb/xcb.h>

namespace kestrine::windowSystem {

namespace {

// Replies from the X server are allocated by libxcb and freed with free().
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

// None unless the program runs on X11.
xcb_connection_t* x11Connection() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const auto answer = reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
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

bool windowManagerSupports(xcb_connection_t* x, xcb_window_t root, xcb_atom_t feature) {
    const auto supported = values(x, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// The frame extents set on a window, in the window's own pixels; none if they are not set, or
// set to nothing: mutter from 48 on draws frames in a process of its own and sets zeros until
// that has framed the window.
std::optional<QMargins> frameExtents(xcb_connection_t* x, QWidget* window) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::vector<std::uint32_t> sides =
        values(x, id, atom(x, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (sides.size() != 4 ||
        std::all_of(sides.begin(), sides.end(), [](auto side) { return side == 0; })) {
        return std::nullopt;
    }
    // Left, right, top, bottom, in the screen's pixels.
    const qreal ratio = window->devicePixelRatioF();
    const auto scaled = [ratio](std::uint32_t side) { return qRound(side / ratio); };
    return QMargins(scaled(sides[0]), scaled(sides[2]), scaled(sides[1]), scaled(sides[3]));
}

// Watches the X events for the window manager setting a window's frame extents, which it does
// when it frames the window, and hands them on once.
class FrameWatch final : public QAbstractNativeEventFilter {
public:
    FrameWatch(xcb_connection_t* x, QWidget* window, std::function<void(const QMargins&)> framed)
        : x_(x), window_(window), id_(static_cast<xcb_window_t>(window->winId())),
          extents_(atom(x, "_NET_FRAME_EXTENTS")), framed_(std::move(framed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != id_ || change->atom != extents_ ||
            change->state != XCB_PROPERTY_NEW_VALUE) {
            return false;
        }
        const std::optional<QMargins> frame = window_ ? frameExtents(x_, window_) : std::nullopt;
        if (window_ && !frame) {
            return false; // not framed yet: the frame comes later
        }
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (frame) {
            framed_(*frame);
        }
        delete this; // after its last use of its members
        return false;
    }

private:
    xcb_connection_t* x_;
    QPointer<QWidget> window_;
    xcb_window_t id_;
    xcb_atom_t extents_;
    std::function<void(const QMargins&)> framed_;
};

} // namespace

bool clientsPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepOutOfTaskbar(QWidget* window) {
    xcb_connection_t* x = x11Connection();
    if (!x) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(x, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(x, "_NET_WM_STATE_SKIP_TASKBAR");
    // Qt adds its own states to what is set here when it maps the window.
    std::vector<std::uint32_t> states = values(x, id, state, XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), skipTaskbar) == states.end()) {
        states.push_back(skipTaskbar);
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
        xcb_flush(x);
    }
}

std::optional<QMargins> frameBeforeMapping(QWidget* window) {
    xcb_connection_t* x = x11Connection();
    if (!x) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(x, id);
    if (!windowManagerRuns(x, root)) {
        return QMargins(); // nobody frames the window
    }
    const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(x, root, request)) {
        return std::nullopt;
    }
    // The window manager answers by setting the extents on the window; any it set before is
    // removed first, so that an answer is not mistaken for an old one.
    const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    xcb_delete_property(x, id, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);

    // A window manager answers within a few milliseconds; one that does not answer within a
    // fifth of a second is not waited for any longer.
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 200ms;
    do {
        if (const std::optional<QMargins> frame = frameExtents(x, window)) {
            return frame;
        }
        std::this_thread::sleep_for(1ms);
    } while (std::chrono::steady_clock::now() < giveUp);
    return std::nullopt;
}

void onceFramed(QWidget* window, std::function<void(const QMargins&)> framed) {
    xcb_connection_t* x = x11Connection();
    if (!x) {
        return;
    }
    new FrameWatch(x, window, std::move(framed)); // deletes itself once it has told
}

} // namespace kestrine::windowSystem
