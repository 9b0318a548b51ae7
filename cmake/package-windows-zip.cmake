# The Windows download: a zip made by cpack (scripts/package.sh, `cpack --preset
# package-windows`) that a user unpacks and runs, the programs beside a read-me and the licence.
configure_file(src/app_win32/README-windows.txt.in README.txt NEWLINE_STYLE WIN32 @ONLY)
configure_file(LICENSE LICENSE.txt NEWLINE_STYLE WIN32 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "Tilewright-${PROJECT_VERSION}-windows-x64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
