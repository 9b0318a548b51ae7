# tilewright_install_compressed(FILE DESTINATION): installs FILE as FILE's name with .gz, as
# Debian's policy wants manual pages and changelogs: compressed at most, and with no name or time
# in the gzip header, so that the same file always makes the same bytes.
find_program(TILEWRIGHT_GZIP gzip REQUIRED)
function(tilewright_install_compressed file destination)
  get_filename_component(name ${file} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${TILEWRIGHT_GZIP} -9 -n -c ${file} > ${compressed}
                     DEPENDS ${file}
                     COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "tilewright_compressed_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
