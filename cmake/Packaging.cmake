# The Debian package: `scripts/package` configures an optimised build with
# Debian's hardening flags and runs CPack's DEB generator on it. What goes in
# is whatever the install rules name: the binary (app/), the desktop file,
# metainfo and icons (assets/), and the manual page, bash completion,
# copyright and changelog (dist/).
add_subdirectory(${PROJECT_SOURCE_DIR}/dist ${PROJECT_BINARY_DIR}/dist)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quillory)
set(CPACK_PACKAGE_CONTACT "Quillory <orbelle@quillory.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sun-sign reading tools under one launcher")
set(CPACK_PACKAGE_DESCRIPTION "\
Orbelle gathers sun-sign reading tools under one launcher: Health Astrology,
Food Astrology, Fruit Astrology, Zodiac Yoga and Zodiac Healing Sign. Enter a
name and a date of birth, pick a tool, and read, print or save the reading.
The same readings can be made without a display from the command line, as
text, HTML or PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.quillory.example)
# Libraries the binary links come from dpkg-shlibdeps. What Qt loads at run
# time does not show there: the platform plugins come with libqt6gui6, which is
# linked anyway, but the SVG image plugin the pictures are read with (libqt6svg6,
# no longer linked) and the font the windows fall back to must be named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")
# Most desktops run a Wayland session, where this lets the suite run as a
# native client instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
