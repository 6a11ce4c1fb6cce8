# Cross-build for 64-bit Windows with Debian's mingw-w64 (the -posix thread model, so that
# std::thread and std::mutex exist), with the C and C++ runtimes linked in: the command line and
# the tests need no DLL beside them, the window only Qt's (with the runtime Qt was built with).
# Qt for Windows (scripts/windows-qt) is found in FLOKK_QT_WINDOWS. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Appended, not set: a root path list without Qt's folder hides it from find_package.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{FLOKK_QT_WINDOWS})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{FLOKK_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(FLOKK_WINE NAMES wine REQUIRED)
find_program(FLOKK_WINESERVER NAMES wineserver REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine)
