// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's view of a window on a real X server, for the end-to-end test:
//   xprobe pixels WINDOW RRGGBB   how many pixels of the window show about that colour
//   xprobe close WINDOW           asks the window to close, as its frame's close button does
//                                 (WM_DELETE_WINDOW, sent by the window manager)
//   xprobe wm-close WINDOW        asks the window manager to close the window, as a taskbar or
//                                 a session manager does (_NET_CLOSE_WINDOW)
//   xprobe dump WINDOW FILE       writes what the window shows to FILE, as a binary PPM image
//   xprobe ping WINDOW            succeeds once the window's program answers a window
//                                 manager's ping: its event loop has handled all before it
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

XImage* capture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return nullptr;
    }
    return XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                     ZPixmap);
}

int countPixels(Display* display, Window window, unsigned long rgb) {
    XImage* image = capture(display, window);
    if (!image) {
        return -1;
    }
    const auto near = [](unsigned long a, unsigned long b) {
        return std::labs(static_cast<long>(a) - static_cast<long>(b)) <= 40;
    };
    int count = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned long r = (pixel & image->red_mask) >> 16;
            const unsigned long g = (pixel & image->green_mask) >> 8;
            const unsigned long b = pixel & image->blue_mask;
            if (near(r, rgb >> 16) && near(g, (rgb >> 8) & 0xFF) && near(b, rgb & 0xFF)) {
                ++count;
            }
        }
    }
    XDestroyImage(image);
    return count;
}

bool dump(Display* display, Window window, const char* file) {
    XImage* image = capture(display, window);
    FILE* out = image ? std::fopen(file, "wb") : nullptr;
    if (!out) {
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {
                static_cast<unsigned char>((pixel & image->red_mask) >> 16),
                static_cast<unsigned char>((pixel & image->green_mask) >> 8),
                static_cast<unsigned char>(pixel & image->blue_mask)};
            std::fwrite(rgb, 1, 3, out);
        }
    }
    XDestroyImage(image);
    return std::fclose(out) == 0;
}

// Sends a 32-bit client message about a window, to the window itself or to the root window,
// where the window manager listens.
void sendMessage(Display* display, Window window, const char* type, long first, long second,
                 long third, bool toWindowManager) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    event.xclient.data.l[2] = third;
    if (toWindowManager) {
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFlush(display);
}

void askToClose(Display* display, Window window) {
    sendMessage(display, window, "WM_PROTOCOLS",
                static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False)), CurrentTime, 0,
                false);
}

// The window manager closes the window the way its frame's button does: it sends the window
// WM_DELETE_WINDOW. The request comes on behalf of the user, as a pager or taskbar asks (2).
void askWindowManagerToClose(Display* display, Window window) {
    sendMessage(display, window, "_NET_CLOSE_WINDOW", CurrentTime, 2, 0, true);
}

// _NET_WM_PING: the program answers by sending the message back to the root window, from its
// event loop, after everything that reached it before the ping.
bool ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    // Programs send the answer with one mask or the other (Qt: structure notify).
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    // 4242 stands for a timestamp, which comes back unchanged.
    sendMessage(display, window, "WM_PROTOCOLS", static_cast<long>(pingAtom), 4242,
                static_cast<long>(window), false);
    for (;;) {
        XEvent answer;
        XNextEvent(display, &answer); // the test's own time limit stops a program that hangs
        if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
            static_cast<Atom>(answer.xclient.data.l[0]) == pingAtom &&
            answer.xclient.data.l[1] == 4242 &&
            static_cast<Window>(answer.xclient.data.l[2]) == window) {
            return true;
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: xprobe pixels WINDOW RRGGBB | close WINDOW | wm-close WINDOW | "
                     "dump WINDOW FILE | "
                     "ping WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: no X display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const std::string command = argv[1];
    int status = 0;
    if (command == "pixels" && argc == 4) {
        std::printf("%d\n", countPixels(display, window, std::strtoul(argv[3], nullptr, 16)));
    } else if (command == "close") {
        askToClose(display, window);
    } else if (command == "wm-close") {
        askWindowManagerToClose(display, window);
    } else if (command == "ping") {
        status = ping(display, window) ? 0 : 1;
    } else if (command == "dump" && argc == 4) {
        status = dump(display, window, argv[3]) ? 0 : 1;
    } else {
        std::fprintf(stderr, "xprobe: unknown command\n");
        status = 2;
    }
    XCloseDisplay(display);
    return status;
}
