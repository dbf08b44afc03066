# Installing the game as a desktop application: the programs, the menu entry, the software-centre
# listing in every language the game speaks, the icon, the manual pages and the shell completion.
# The Debian package is made from this install by debian/rules.
include(GNUInstallDirs)

set(QB_APP_ID com.dorvane.Quillbee)

# The programs people start are on the PATH; the companion service is the game's own helper,
# started by it alone, so it lies in the game's libexec folder (companion/ServicePath.h).
foreach(program quillbee quillbee-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(TARGET quillbee-companion)
  install(TARGETS quillbee-companion RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quillbee)
endif()

# The sound layer's module, a private one: it lies in the game's own folder under the library
# folder (media/AudioLoader.cpp), off the linker's path, and has no soname.
if(TARGET quillbee-audio)
  install(TARGETS quillbee-audio LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillbee)
endif()

install(FILES ${CMAKE_SOURCE_DIR}/data/${QB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The listing is written in English; msgfmt merges the translations of data/po into it, with
# the AppStream rules of what is translated (the ITS file the appstream package installs).
find_program(QB_MSGFMT msgfmt REQUIRED)
set(QB_METAINFO ${CMAKE_BINARY_DIR}/data/${QB_APP_ID}.metainfo.xml)
file(GLOB QB_METAINFO_PO CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/po/*.po)
add_custom_command(OUTPUT ${QB_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND ${QB_MSGFMT} --xml --template=${CMAKE_SOURCE_DIR}/data/${QB_APP_ID}.metainfo.xml
          -d ${CMAKE_SOURCE_DIR}/data/po -o ${QB_METAINFO}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/${QB_APP_ID}.metainfo.xml ${CMAKE_SOURCE_DIR}/data/po/LINGUAS
          ${QB_METAINFO_PO}
  COMMENT "Translating the software-centre listing"
  VERBATIM)
add_custom_target(quillbee-metainfo ALL DEPENDS ${QB_METAINFO})
install(FILES ${QB_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the PNGs drawn at build time by quillbee-render-icon, and the SVG itself as the scalable one.
if(TARGET quillbee-icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "*.png")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/128.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QB_APP_ID}.svg)

# The manual pages (the game is in section 6, the report program in 1) and bash's completion
# of the report program's options, in the folder bash-completion loads it from on demand.
install(FILES ${CMAKE_SOURCE_DIR}/data/man/quillbee.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/quillbee-report.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/data/completion/quillbee-report
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
