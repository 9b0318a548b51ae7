# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the -posix compilers, whose C++
# library has std::thread and friends), and runs what it builds under wine. CMakePresets.json
# uses it for every Windows build (`cmake --preset test-windows`).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TILEWRIGHT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TILEWRIGHT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TILEWRIGHT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TILEWRIGHT_MINGW_TRIPLE}-windres)

# Headers and libraries come from the target's tree only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TILEWRIGHT_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe with nothing beside it: the C++ runtime and winpthreads are linked in, so a user
# copies a single file and needs no DLLs from the compiler.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs built here run under wine, in a prefix of their own inside the build folder, so a
# test run neither reads nor changes the user's ~/.wine; quiet, and without offering to install
# wine's .NET and browser engine, which no test needs. ctest and gtest_discover_tests go through
# this emulator. Debian's wine starts the 64-bit loader (package wine64) when there is no
# 32-bit one.
find_program(TILEWRIGHT_WINE wine)
if(TILEWRIGHT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
      ${TILEWRIGHT_WINE})
  # Debian's wine has no preloader to keep the fixed address of Windows' shared user data free:
  # with the address space randomised, about one start in a thousand finds it taken and exits at
  # once ("failed to map the shared user data"). Started without randomisation, the layout is the
  # same every time. Where the sandbox forbids that, wine runs as it is.
  find_program(TILEWRIGHT_SETARCH setarch)
  if(TILEWRIGHT_SETARCH)
    execute_process(COMMAND ${TILEWRIGHT_SETARCH} x86_64 -R true
                    RESULT_VARIABLE tilewright_setarch_result OUTPUT_QUIET ERROR_QUIET)
    if(tilewright_setarch_result EQUAL 0)
      list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR ${TILEWRIGHT_SETARCH} x86_64 -R)
    endif()
  endif()
endif()
# The tests are listed when ctest starts, not after each link, so building needs no wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
