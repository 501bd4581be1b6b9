# cmake --install [--prefix <prefix>] (DESTDIR is honoured): every program
# goes into the program folder <prefix>/lib/vexa (vexa_program), the utilities
# stay there (grep and strip never shadow the system's own), and the commands
# a user types are reached from <prefix>/bin through relative links, each with
# its manual page.
set(VEXA_COMMANDS vexa32 qmi)

get_property(vexa_programs GLOBAL PROPERTY VEXA_PROGRAMS)
foreach(name IN LISTS VEXA_COMMANDS)
  if(NOT name IN_LIST vexa_programs)
    continue()  # not built yet
  endif()
  file(RELATIVE_PATH target /${CMAKE_INSTALL_BINDIR} /${VEXA_INSTALL_PROGRAM_DIR}/${name})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    message(STATUS \"Installing: \${bin}/${name} -> ${target}\")
    file(CREATE_LINK \"${target}\" \"\${bin}/${name}\" SYMBOLIC)")
  install(FILES ${CMAKE_SOURCE_DIR}/docs/man/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The editor's desktop entry and icon, so desktops offer it for the sources it opens
# (the user's choice of default application is left alone).
if(vexa32 IN_LIST vexa_programs)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/vexa32.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/images/vexa32.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endif()
