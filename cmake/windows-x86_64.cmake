# SPDX-FileCopyrightText: 2026 Лучевед authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiling for 64-bit Windows on Debian with MinGW-w64's POSIX-threads compilers (the
# win32-threads ones have no std::thread or std::mutex, which the journal's writer uses).
#
# For this program: scripts/build-windows. For a CMake project that adds this one as a
# subdirectory, the same way:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=<this file> \
#         -DCMAKE_PREFIX_PATH="<cache>/qt;<cache>/sodium" -DQT_HOST_PATH=/usr
# with <cache> the folder scripts/build-windows prints (Qt and libsodium built statically there).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUCHEVED_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUCHEVED_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUCHEVED_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUCHEVED_MINGW}-windres)

# Headers and libraries come from the MinGW tree and the prefixes given; programs (moc, rcc, the
# compilers) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LUCHEVED_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# No DLLs of the compiler's own to carry beside the program: its C++ runtime, libgcc and the
# threads library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
