# GoogleTest built from source with the project's own compiler, for a target (such as Windows,
# cross-compiled) for which no GoogleTest library is installed. Debian's googletest package
# ships the sources in /usr/src/googletest.
set(TILEWRIGHT_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the target")
if(NOT EXISTS ${TILEWRIGHT_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${TILEWRIGHT_GOOGLETEST_SOURCE}: install Debian's googletest "
                      "package (scripts/setup.sh does) or set TILEWRIGHT_GOOGLETEST_SOURCE")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# SYSTEM: its headers are not ours, so our warnings and -Werror do not apply to them, just as
# for an installed GoogleTest.
add_subdirectory(${TILEWRIGHT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# It names its targets GTest::gtest, GTest::gtest_main and so on, as an installed GoogleTest
# does, so the test folders link the same either way.
