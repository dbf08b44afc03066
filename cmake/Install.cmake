# Installing the game as a desktop application, and the Debian package made from that install.
include(GNUInstallDirs)

set(QB_APP_ID com.dorvane.Quillbee)

# The game starts its companion service from the folder its own executable lies in, so both go to bin;
# the teacher's report program goes beside them.
foreach(program quillbee quillbee-companion quillbee-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The sound layer's module, which the game looks for in its own folder under the library folder.
if(TARGET quillbee-audio)
  install(TARGETS quillbee-audio LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillbee)
endif()

install(FILES ${CMAKE_SOURCE_DIR}/data/${QB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${QB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the PNGs drawn at build time by quillbee-render-icon, and the SVG itself as the scalable one.
if(TARGET quillbee-icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "*.png")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/128.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QB_APP_ID}.svg)

# The Debian package. The libraries come from dpkg-shlibdeps; the data the game opens at run time
# by path (the General MIDI SoundFont, the fonts its screens are drawn in, the voice data) does not
# show up there, so it is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbee)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Dorvane)
set(CPACK_PACKAGE_CONTACT "Dorvane <quillbee@dorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "times-tables flash-card game for children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dorvane <quillbee@dorvane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation, fonts-sil-andika, fonts-dejavu-core, fonts-wqy-microhei, espeak-ng-data")
# Qt's own texts (its dialogs' buttons, the print dialog) in the player's language; the game's
# own translations are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The long description below the summary; CPack indents it and marks the empty line as a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION "Quillbee drills the multiplication tables from 0 x 0 to 12 x 12 with flash
cards. A parent or teacher chooses the real-world rewards on offer and what
each one is called; the child picks one at the start of every round and
earns it by learning the round's facts. Cards are answered with four buttons
or, once a fact is well known, by typing the answer. Review questions, tips,
an animated bee, sound effects and music come along, and a progress report
shows the adult every fact's score.

Each child has a profile of their own under ~/.local/share/Quillbee/players,
chosen on the start screen; a parent's PIN can keep the settings from the
children. A Player.plr of an earlier version in the home folder is copied into
the first profile once.")
include(CPack)
