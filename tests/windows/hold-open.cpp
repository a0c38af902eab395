// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a file open as a program that has it open does, sharing it for reading only, so that
// nobody can remove it, until its standard input ends: the installer test's uninstaller must
// say that it could not remove such a file, not pretend it did.
//   hold-open.exe FILE     prints "held" once it holds FILE; exits 0 when its input ends
#include <cstdio>
#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hold-open.exe FILE\n");
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold-open: %s could not be opened (error %lu)\n", argv[1],
                     GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char byte;
    DWORD read = 0;
    while (ReadFile(input, &byte, 1, &read, nullptr) && read != 0) {
    }
    CloseHandle(file);
    return 0;
}
