# The Linux download: a Debian package made by cpack (scripts/package.sh, `cpack --preset
# package-deb`), holding what `cmake --install` installs, with the documentation Debian's policy
# asks for: the licence in its machine-readable copyright form and a changelog, both in
# /usr/share/doc/tilewright. A plain `cmake --install` puts them in the same place.
set(tilewright_maintainer "Tilewright maintainers <maintainers@tilewright.example>")
set(tilewright_debian ${PROJECT_SOURCE_DIR}/packaging/debian)

# The copyright file carries the licence of LICENSE itself, so the two never differ: its
# copyright line, then its text as a field's continuation lines (an empty line becomes " .").
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
set(TILEWRIGHT_COPYRIGHT "")
set(TILEWRIGHT_LICENCE_TEXT "")
set(tilewright_in_text FALSE)
foreach(line IN LISTS licence_lines)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(TILEWRIGHT_COPYRIGHT "${CMAKE_MATCH_1}")
    set(tilewright_in_text TRUE)
  elseif(tilewright_in_text AND line STREQUAL "")
    if(NOT TILEWRIGHT_LICENCE_TEXT STREQUAL "")
      string(APPEND TILEWRIGHT_LICENCE_TEXT " .\n")
    endif()
  elseif(tilewright_in_text)
    string(APPEND TILEWRIGHT_LICENCE_TEXT " ${line}\n")
  endif()
endforeach()
if(TILEWRIGHT_COPYRIGHT STREQUAL "" OR TILEWRIGHT_LICENCE_TEXT STREQUAL "")
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER' followed by the licence's text")
endif()
string(STRIP "${TILEWRIGHT_LICENCE_TEXT}" TILEWRIGHT_LICENCE_TEXT)
set(TILEWRIGHT_LICENCE_TEXT " ${TILEWRIGHT_LICENCE_TEXT}")
set(TILEWRIGHT_MAINTAINER "${tilewright_maintainer}")
configure_file(${tilewright_debian}/copyright.in copyright @ONLY)

# The newest entry of the changelog is the version being built: a new version needs its entry.
file(STRINGS ${tilewright_debian}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tilewright \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${changelog_head}': "
                      "add an entry for version ${PROJECT_VERSION} at its top")
endif()

# Named after the package, as Debian's policy has it (the project's DOCDIR would be Tilewright).
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tilewright)
tilewright_install_compressed(${tilewright_debian}/changelog ${CMAKE_INSTALL_DATAROOTDIR}/doc/tilewright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilewright)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${tilewright_maintainer}")
# A utility for a game, not a game: Debian's games section is for programs in /usr/games.
# Desktop menus list it under Games, from its desktop entry.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile improvement editor for Civilization II savegames and scenarios")
# Lines of at most 79 characters, as they are shown.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Tilewright opens a Civilization II savegame or scenario (format versions 39,
40, 44, 49 and 50) and, map by map, adds tile improvements such as irrigation,
roads or pollution to all tiles of the kinds chosen, or removes them. It writes
the changed improvements straight back into the same file, in place, and
touches nothing else in it.

The package holds the window program, tilewright, with its desktop entry and
the file type of Civilization II savegames and scenarios, and tilewright-cli,
which does the same from the command line on many files at once, reports what
a file holds and draws its maps as PNG pictures.]])
# The libraries the programs link, worked out by dpkg-shlibdeps. (Qt's plugin for the X display,
# loaded when the window starts, is in libqt6gui6, which Qt's widgets depend on.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# cpack installs into its staging folder through DESTDIR, as distribution packages do, which
# tells the install step not to refresh the system's caches of file types and desktop entries
# (src/app/CMakeLists.txt): on the user's system the package's triggers do.
set(CPACK_SET_DESTDIR ON)
include(CPack)
