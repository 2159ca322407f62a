# SPDX-FileCopyrightText: 2026 Лучевед authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of the program for the school's computers: `cpack -G DEB` in a Release build
# configured with the prefix /usr (scripts/package does all of it). The package carries what the
# install rules install: the program, its desktop entry, metainfo and icons, the manual page, the
# copyright file and the changelog. dpkg-shlibdeps finds the shared libraries the program links;
# what Qt loads only at run time is listed here by hand, since no tool can see it:
#  - qt6-translations-l10n: Qt's own texts in Russian (dialog buttons, the file dialog, --help);
#  - a font with Cyrillic letters: the windows ask for DejaVu Sans or Liberation Sans by name.
# libsodium23, which checks the teacher's master code against its hash, is found by dpkg-shlibdeps
# too; it is named here as well so that the package states it whatever the build links.
# The platform plugins a desktop needs (xcb, and offscreen for CI) come with libqt6gui6 on
# Debian 12, which dpkg-shlibdeps already names.

set(LUCHEVED_PACKAGE_MAINTAINER "The Lucheved authors <maintainers@lucheved.example.org>"
  CACHE STRING "The Maintainer field of the Debian package (a school may put its own contact)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lucheved)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lucheved authors")
set(CPACK_PACKAGE_CONTACT ${LUCHEVED_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LUCHEVED_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsodium23, qt6-translations-l10n, fonts-dejavu-core | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# lucheved_<version>_<arch>.deb, the architecture from dpkg --print-architecture.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The synopsis, then the extended description (an empty line becomes " .").
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program on optics for school physics (in Russian)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lucheved demonstrates the diffraction and interference of light, shows the
emission and absorption spectra of gases and guides pupils of grades 9 to 11
through lab works on the refraction of light and the wavelength of light,
with problem sets, a picture test on spectra and a class journal of marks.
The interface is in Russian.

Лучевед — учебная программа по оптике для 9–11 классов.")

include(CPack)
