# The Debian package, made after the build by `cpack` in the build folder.
# Its dependencies are the shared libraries the programs link, found by
# dpkg-shlibdeps, the Japanese face the window's texts need and Qt's own
# translations, which put its dialogs into the window's language.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The vorlane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the five regular polyhedra (正多面体)")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop viewer of the five regular polyhedra for teachers and students of
solid geometry: the tetrahedron, the cube, the octahedron, the dodecahedron
and the icosahedron, in central projection, alone or with their inscribed
dual, the semi-regular figure through their edge midpoints or their truncated
figure. Two bars, or a drag on the picture, turn the view. The window's texts
are Japanese, or English when asked for.
.
The picture's menu copies the picture (as an image and as SVG), saves it as
PNG, SVG or PDF on a paper of choice, and prints it, on white or transparent.
vorlane-render writes the window's picture for any view to a PNG, SVG or PDF
file, or a turning video of it as MP4, WebM or GIF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
include(CPack)
