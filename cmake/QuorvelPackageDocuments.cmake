# Run by CPack on its staging tree before it builds the package: Debian keeps the licence in
# the copyright file, so the plain install's LICENSE gives way to it, and the Debian changelog
# joins them.
set(Documents ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QUORVEL_DOCUMENTS_DIR})
if(NOT EXISTS ${Documents}/LICENSE)
  message(FATAL_ERROR "no LICENSE in the package's staging tree at ${Documents}")
endif()
file(REMOVE ${Documents}/LICENSE)
file(COPY ${CPACK_QUORVEL_COPYRIGHT} ${CPACK_QUORVEL_CHANGELOG} DESTINATION ${Documents})
