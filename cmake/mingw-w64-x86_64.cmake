# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows on Debian with the mingw-w64 compilers that use POSIX
# threads (Qt needs std::thread and friends). Used for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the cross tree (and what CMAKE_PREFIX_PATH adds, such as the
# cross-built Qt); programs run at build time come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Where the trees lie is no part of what is built from them: paths in the objects (__FILE__ in
# Qt's warnings, unity sources included by absolute path) are written relative to the source and
# build trees, so builds in different folders give the same bytes.
string(APPEND CMAKE_C_FLAGS_INIT
    " -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=")
string(APPEND CMAKE_CXX_FLAGS_INIT
    " -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=")

# Qt's host tools (moc, rcc) are the build machine's, whose CMake files Debian keeps in its
# multiarch folder.
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake
        CACHE PATH "Where the build machine's Qt keeps its CMake files")
endif()
