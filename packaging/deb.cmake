# The Debian package: korvel_<version>-<release>_<architecture>.deb, holding everything that
# `cmake --install` lays out, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvel developers")
set(CPACK_PACKAGE_CONTACT "The Korvel developers <developers@korvel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KORVEL_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Korvel prints blank music manuscript paper: pages ruled with staves, or
with systems of staves for piano, organ, guitar or bass tablature, choir
or percussion, with bar lines if wanted. The page is described once
(margins, the space between the lines of a stave and between staves, the
number of staves, the width of the lines), shown at true size, and printed
on any printer or to a PDF file. Lengths are in millimetres, centimetres or
inches; a help book comes with the program.
.
The command-line program korvel-export writes the same pages as PDF, SVG or
PNG files, without a display.")
# The libraries the programs link come from dpkg-shlibdeps; the plugins Qt loads at run time do
# not show in the binary: the SQLite driver the help engine reads its collection with, and the
# SVG plugins that draw the icons. The SVG plugins are libqt6svg6's, which dpkg-shlibdeps names
# already, since the window library links Qt Svg itself; naming it here too would list it twice.
# (Debian's libqt6gui6 carries the X11 and offscreen window system plugins and
# libqt6printsupport6 the CUPS one; qt6-qpa-plugins holds only VNC and TUIO touch, which Korvel
# does not use; Wayland's comes with qt6-wayland.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The clefs are drawn from the Emmentaler music font's outlines and the page texts' letters from
# DejaVu Sans, both read at run time from font files no binary links. FreeType, which reads them,
# and the paper library are loaded by the programs at their first use, not linked, so
# dpkg-shlibdeps cannot see them: they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, lilypond-fonts, fonts-dejavu-core, libfreetype6, libpaper1")
# Qt's own translations of its dialogs (Print, the buttons of message boxes), beside Korvel's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
