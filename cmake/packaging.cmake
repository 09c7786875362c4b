# SPDX-License-Identifier: MIT
# `cmake --install` and the Debian package: the game under bin/, its data under
# share/spirit-quest/ (where an installed game finds it: app/main.cpp), the desktop entry, the
# icon (drawn by tools/icon) in the icon theme, the AppStream metadata and the man page.
# Package: cmake --preset release && cmake --build --preset release && (cd build/release && cpack)
include(GNUInstallDirs)
set(SQ_APP_ID example.spiritquest.SpiritQuest)

install(TARGETS spirit-quest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/catalogues ${PROJECT_SOURCE_DIR}/assets/replays
        DESTINATION ${CMAKE_INSTALL_DATADIR}/spirit-quest)
# The levels without the editor's project files.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/levels DESTINATION ${CMAKE_INSTALL_DATADIR}/spirit-quest
        PATTERN "*.tiled-project" EXCLUDE PATTERN "objecttypes.xml" EXCLUDE PATTERN "plan.json" EXCLUDE)
install(DIRECTORY ${SQ_AUDIO_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/spirit-quest/audio)
install(DIRECTORY ${SQ_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SQ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${SQ_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${SQ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SQ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, compressed as Debian wants it.
configure_file(${PROJECT_SOURCE_DIR}/packaging/spirit-quest.6 ${CMAKE_BINARY_DIR}/packaging/spirit-quest.6 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/spirit-quest.6.gz
                   COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/spirit-quest.6
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/spirit-quest.6 VERBATIM)
add_custom_target(sq_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/spirit-quest.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/spirit-quest.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spirit-quest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Spirit Quest developers")
set(CPACK_PACKAGE_CONTACT "The Spirit Quest developers <games@spirit-quest.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view action platformer with a floating spirit companion")
set(CPACK_PACKAGE_DESCRIPTION "Run, jump and shoot through meadows, canyons and crystal caves with a glowing spirit at your side.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://spirit-quest.example/)
# Libraries from what the binary links (dpkg-shlibdeps); the fonts it opens by path; and the GL
# library, which SDL and libepoxy load at run time, so the linked libraries do not name it.
# scripts/check_deb_clean.sh installs the package on a fresh system to show that this is enough.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-quicksand, fonts-material-design-icons-iconfont, libgl1")
set(CPACK_STRIP_FILES ON)
include(CPack)
