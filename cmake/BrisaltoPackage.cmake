# What an installation of the program holds, and its Debian package.
#
# Everything the program reads is installed where it looks for it: the data
# under share/brisalto (QIniSettings::getBundledDataPath), the desktop entry,
# icons and file type where desktops find them. `cpack -G DEB` in the build
# tree (scripts/package.sh) turns the installation into brisalto_<version>_<arch>.deb.
include(GNUInstallDirs)
set(BRISALTO_DATA_DIR ${CMAKE_INSTALL_DATADIR}/brisalto)

# The program's translations: the .ts files of the tree (kept up to date with
# scripts/update-translations.sh) compiled beside the program, as the build
# tree's program reads them, and installed with the other data.
find_program(BRISALTO_LRELEASE NAMES lrelease lrelease-qt5 HINTS /usr/lib/qt5/bin REQUIRED)
file(GLOB _brisalto_ts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/*.ts)
set(_brisalto_qm "")
foreach(_ts IN LISTS _brisalto_ts)
  get_filename_component(_lang ${_ts} NAME_WE)
  set(_qm ${CMAKE_BINARY_DIR}/src/translations/${_lang}.qm)
  add_custom_command(OUTPUT ${_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/src/translations
    COMMAND ${BRISALTO_LRELEASE} -silent ${_ts} -qm ${_qm}
    DEPENDS ${_ts} VERBATIM)
  list(APPEND _brisalto_qm ${_qm})
endforeach()
add_custom_target(brisalto_translations ALL DEPENDS ${_brisalto_qm})
install(FILES ${_brisalto_qm} DESTINATION ${BRISALTO_DATA_DIR}/translations)

# The IR code database the user's folder is first filled from (none is
# shipped: the folder is there, so the first start copies it instead of
# reporting it missing), and the remote-support description.
install(DIRECTORY DESTINATION "${BRISALTO_DATA_DIR}/Ir database")
# The folder the module firmware files are read from: none is shipped yet,
# the folder is there so an installed program finds it without making it.
install(DIRECTORY DESTINATION ${BRISALTO_DATA_DIR}/firmware)
install(FILES ${PROJECT_SOURCE_DIR}/resources/vnc/vnc.ini DESTINATION ${BRISALTO_DATA_DIR}/vnc)
# The example installation (examples/demo.oif), for a first look:
#     brisalto /usr/share/brisalto/examples/demo.oif
install(FILES ${PROJECT_SOURCE_DIR}/examples/demo.oif DESTINATION ${BRISALTO_DATA_DIR}/examples)

# The installer's guide, with the help pages' stylesheet, where Debian keeps a
# package's documentation.
file(GLOB _brisalto_guide CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide-*.html)
install(FILES ${_brisalto_guide} ${PROJECT_SOURCE_DIR}/docs/help.css
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brisalto/guide)

# Desktop integration: the menu entry, the icon at the usual sizes, and the
# file type of installation files with the program as its handler.
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/brisalto.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/brisalto.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/brisalto.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
file(GLOB _brisalto_icon_sizes RELATIVE ${PROJECT_SOURCE_DIR}/resources/desktop/icons
  ${PROJECT_SOURCE_DIR}/resources/desktop/icons/*)
foreach(_size IN LISTS _brisalto_icon_sizes)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/icons/${_size}/brisalto.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# Everything an installation holds, built by one target, so that packaging
# needs neither the tests nor the benchmarks (scripts/package.sh).
add_custom_target(brisalto_installed)
add_dependencies(brisalto_installed brisalto brisalto_translations)
# The program started from the build tree lists its languages too.
add_dependencies(brisalto brisalto_translations)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The package. Its shared-library dependencies are computed by
# dpkg-shlibdeps (libqt5keychain1 among them, which itself recommends a
# secret store, gnome-keyring or KWallet, for the custom ports' passwords);
# what the program loads as plug-ins or looks up by name is named here: the
# SQLite driver of the images database, the DNS-SD library of the master
# search (libdns_sd.so.1), the SVG image and icon plug-ins, and the icon theme
# of the standard actions. Qt's own translations are welcome, not required,
# and so is xdg-utils, through which the desktop opens the help
# documents (without it the program shows them in a window of its own).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisalto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "Brisalto developers <brisalto@orvanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration program of the Orvanta2 home-automation bus")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brisalto builds the configuration of one Orvanta2 installation:
its modules, inputs and outputs, links, scenes, clocks, rooms, screens and
parameters. It saves it as an installation file (*.oif), sends it to the bus
master and reads it back, scans the bus, drives outputs live, updates module
firmware and imports Modbus devices.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-sqlite, libavahi-compat-libdnssd1, libqt5svg5, adwaita-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
