# The installed game: the program with its built content beside it, where it looks for it, a command on the
# path, a desktop entry and an icon. Fonts and libraries come from their packages.
include(GNUInstallDirs)
set(MORAINE_HOME lib/moraine)

install(TARGETS moraine RUNTIME DESTINATION ${MORAINE_HOME})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${MORAINE_HOME}/content)
# The program finds its content through its own real path, so a link runs it from anywhere.
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${MORAINE_HOME}/moraine\")
    message(STATUS \"Linking: \${bin}/moraine -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\${bin}/moraine\" SYMBOLIC)")
install(FILES cmake/moraine.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES content/icon.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME moraine.svg)
install(FILES ${PROJECT_BINARY_DIR}/content/icon.png DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps
        RENAME moraine.png)
