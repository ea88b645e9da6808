# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# A Debian package of the installed program: cpack -G DEB in the build tree.
set(CPACK_PACKAGE_NAME divisalix)
set(CPACK_PACKAGE_VENDOR "Divisalix developers")
set(CPACK_PACKAGE_CONTACT "Divisalix developers <equipo@divisalix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converter between Spanish pesetas and euros")
set(CPACK_PACKAGE_DESCRIPTION
    "A pocket-calculator converter between Spanish pesetas and euros at the fixed rate of 166.386 pesetas to the euro, with exact two-decimal rounding.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://divisalix.org")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugins at run time; no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
