# The Debian package, built by `cpack -G DEB` from the install rules. Depends is worked out by
# dpkg-shlibdeps from the program's libraries; two are named by hand, since nothing links them:
# the font, without which a substitute cuts off the Method 1 text, and Qt's platform plugins,
# which Qt's own package only recommends and without which no window opens.
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <quorvel@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compare ways of computing a polygon's area")
set(CPACK_PACKAGE_DESCRIPTION [=[
Polygon Quorvel shows and compares ways of computing the area of a plane
polygon, with its centroid and its orientation. Pick one of five built-in
shapes: a scalene triangle, a convex octagon, a regular N-gon or one of two
non-convex polygons. The window draws the shape, marks its centroid, numbers
its corners and reports the exact signed area from the corner coordinates
(the shoelace sum) with the orientation it implies, an estimate from counting
the cells of a rasterised outline, and for the triangle Heron's formula.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# Qt's Wayland platform, for a Wayland session without XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
