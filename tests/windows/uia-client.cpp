// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader's first contact with a window, made as UI Automation clients make it: the
// window's element is asked for by its handle (which sends the window WM_GETOBJECT for its UI
// Automation root), then its name. A program that builds its accessibility on demand, as Qt
// does, switches it on at that first request.
//   uia-client.exe TITLE     prints the name of the element of the window with that title;
//                            exits 0 when the window answered with an element and a name
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>

namespace {

int fail(const char* what, HRESULT result) {
    std::fprintf(stderr, "uia-client: %s (0x%08lx)\n", what, static_cast<unsigned long>(result));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia-client.exe TITLE\n");
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) {
        return fail("no window has that title", HRESULT_FROM_WIN32(GetLastError()));
    }
    HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result)) {
        return fail("COM did not start", result);
    }
    IUIAutomation* automation = nullptr;
    result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IUIAutomation, reinterpret_cast<void**>(&automation));
    if (FAILED(result)) {
        return fail("UI Automation is not there", result);
    }
    IUIAutomationElement* element = nullptr;
    result = automation->ElementFromHandle(window, &element);
    if (FAILED(result) || element == nullptr) {
        return fail("the window has no element", result);
    }
    BSTR name = nullptr;
    result = element->get_CurrentName(&name);
    if (FAILED(result) || name == nullptr) {
        return fail("the window's element has no name", result);
    }
    std::printf("%ls\n", name);
    SysFreeString(name);
    element->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
