# What `cmake --install build --prefix PREFIX` puts where, and the Debian package that
# `cpack -G DEB` makes of it (run in the build folder):
#
#   bin/zenka, bin/zenka-cli
#   share/zenka-logo-designer/       the data files of build/bin/data, the licences
#   share/applications/              the desktop entry
#   share/icons/hicolor/SIZE/apps/   the application icon
#   share/mime/packages/             the file types .zenka and .zkd
#   share/metainfo/                  the catalogue entry (AppStream)
#   share/man/man1/                  zenka.1, zenka-cli.1
#   share/bash-completion/completions/
#
# The executables find the data files from their own folder (src/frame/DataFiles.h).

set(ZENKA_DESKTOP ${CMAKE_SOURCE_DIR}/content/desktop)

install(TARGETS zenka zenka-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${ZENKA_DATA_FILES} DESTINATION ${ZENKA_SHARE_DIR})
install(FILES ${ZENKA_TEMPLATE_FILES} DESTINATION ${ZENKA_SHARE_DIR}/templates)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/fonts/licenses/ DESTINATION ${ZENKA_SHARE_DIR}/licenses/fonts)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/library/licenses/ DESTINATION ${ZENKA_SHARE_DIR}/licenses/shapes)
install(FILES ${CMAKE_SOURCE_DIR}/content/icons/LICENSE.silk DESTINATION ${ZENKA_SHARE_DIR}/licenses/icons)

install(FILES ${ZENKA_DESKTOP}/${ZENKA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENKA_DESKTOP}/${ZENKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZENKA_DESKTOP}/${ZENKA_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZENKA_APP_ID}.xml)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${ZENKA_DESKTOP}/completions/zenka ${ZENKA_DESKTOP}/completions/zenka-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/zenka.1 ${CMAKE_SOURCE_DIR}/docs/man/zenka-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# ---- the Debian package ----
set(CPACK_PACKAGE_NAME zenka-logo-designer)
set(CPACK_PACKAGE_VENDOR "The Zenka Logo Designer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logo editor: shapes, text and pictures with layer styles")
# The long description, wrapped as a package's control file wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Zenka Logo Designer composes logos from shapes, text and pictures. Every\n"
  "object carries a layer style (fill, stroke, drop shadow, glows, inner\n"
  "shadow, emboss, gloss, reflection) and a composition mode. Designs start\n"
  "from templates or from the shape and style libraries, are saved as project\n"
  "files and export to PNG, JPEG, WebP, SVG and PDF.\n"
  ".\n"
  "The package holds the desktop program zenka and the command-line tool\n"
  "zenka-cli, which converts, exports and packages designs without a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zenka-logo-designer.example.org/")
set(CPACK_PACKAGE_CONTACT "Zenka Logo Designer developers <maintainers@zenka-logo-designer.example.org>"
    CACHE STRING "The package's maintainer")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces that stand in for the usual desktop fonts the program's text offers
# (scripts/deps.sh), found through fontconfig.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2, fonts-croscore, fonts-comic-neue, fonts-urw-base35, fonts-dejavu-core")
include(CPack)
