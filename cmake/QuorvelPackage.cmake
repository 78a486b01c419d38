# The Debian package built by `cpack -G DEB` from the install rules, described by debian/control's
# binary stanza and versioned by debian/changelog, as the package dpkg-buildpackage builds.
# Depends is worked out by dpkg-shlibdeps from the program's libraries beside the packages
# debian/control names by hand, which nothing links.

# The value of one field of the source stanza (Source) or the binary one (Package), its
# continuation lines joined by newlines.
function(quorvel_control_field stanza field variable)
  file(READ ${PROJECT_SOURCE_DIR}/debian/control Control)
  string(FIND "${Control}" "\nPackage: quorvel\n" BinaryStart)
  if(stanza STREQUAL Source)
    string(SUBSTRING "${Control}" 0 ${BinaryStart} Stanza)
  else()
    string(SUBSTRING "${Control}" ${BinaryStart} -1 Stanza)
  endif()
  if(NOT Stanza MATCHES "(^|\n)${field}: ([^\n]*(\n[ \t][^\n]*)*)")
    message(FATAL_ERROR "debian/control: no field ${field} in the ${stanza} stanza")
  endif()
  set(${variable} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# A relation field as CPack takes it: one line, without the ${...} substitutions dh fills in.
function(quorvel_control_relations field variable)
  quorvel_control_field(Package ${field} Value)
  string(REGEX REPLACE "\\\${[^}]*}," "" Value "${Value}")
  string(REGEX REPLACE "[ \t\n]+" " " Value "${Value}")
  string(STRIP "${Value}" Value)
  string(REGEX REPLACE ",$" "" Value "${Value}")
  set(${variable} "${Value}" PARENT_SCOPE)
endfunction()

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVEL_DEBIAN_REVISION})
# debian/control's description: the summary line, then the text indented by a space, with " ."
# for an empty line; CPack takes the two apart and plain, and indents the text itself.
quorvel_control_field(Package Description Description)
string(REGEX REPLACE "\n \\.(\n|$)" "\n\n" Description "${Description}")
string(REGEX REPLACE "\n " "\n" Description "${Description}")
string(FIND "${Description}" "\n" SummaryEnd)
string(SUBSTRING "${Description}" 0 ${SummaryEnd} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR TextStart "${SummaryEnd} + 1")
string(SUBSTRING "${Description}" ${TextStart} -1 CPACK_PACKAGE_DESCRIPTION)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})

quorvel_control_field(Source Maintainer CPACK_PACKAGE_CONTACT)
quorvel_control_field(Source Section CPACK_DEBIAN_PACKAGE_SECTION)
quorvel_control_field(Source Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
quorvel_control_field(Source Homepage CPACK_DEBIAN_PACKAGE_HOMEPAGE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
quorvel_control_relations(Depends CPACK_DEBIAN_PACKAGE_DEPENDS)
quorvel_control_relations(Recommends CPACK_DEBIAN_PACKAGE_RECOMMENDS)
quorvel_control_relations(Suggests CPACK_DEBIAN_PACKAGE_SUGGESTS)

# The package's documents are Debian's: the copyright file in place of the licence text, and
# the changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/QuorvelPackageDocuments.cmake)
set(CPACK_QUORVEL_DOCUMENTS_DIR ${QUORVEL_DOCUMENTS_DIR})
set(CPACK_QUORVEL_COPYRIGHT ${PROJECT_SOURCE_DIR}/debian/copyright)
set(CPACK_QUORVEL_CHANGELOG ${PROJECT_BINARY_DIR}/data/changelog.Debian.gz)

include(CPack)
