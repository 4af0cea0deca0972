# Debian package of everything `cmake --install` puts in place: `cpack` in the build folder makes it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velunar)
set(CPACK_PACKAGE_VENDOR "Orvalis Apps")
set(CPACK_PACKAGE_CONTACT "Orvalis Apps <support@orvalis.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The Tandemo web client with an app lock of its own")
set(CPACK_PACKAGE_DESCRIPTION "Velunar hosts the Tandemo web client in a window of its own and adds an app lock,
quick actions, screenshots, full-screen media, a dark or light theme and a settings pane.
It fits desktops and Linux phones alike.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orvalis.app")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Runtime dependencies come from the libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The binary has its install paths (translations) compiled in, so the package must use the same prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include(CPack)
