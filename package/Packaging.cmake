# `cpack` in a shared build: the Debian packages split as distributions split a library, and
# one .tar.gz of the whole installation (no sources); libdates-dev carries the static archives
# too (DATES_STATIC_ARCHIVES). A static build makes the .tar.gz alone.
#
#   libdatesN     the versioned shared libraries (N: the SOVERSION, the major version)
#   libdates-dev  headers, the unversioned .so links, static archives, CMake and pkg-config packages
#   dates         the program and its manual page
set(CPACK_PACKAGE_NAME dates)
set(CPACK_PACKAGE_VENDOR "The dates authors")
set(CPACK_PACKAGE_CONTACT "The dates authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(BUILD_SHARED_LIBS)
  set(CPACK_GENERATOR DEB TGZ)
else()
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libdates${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libdates-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME dates)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
# dpkg-shlibdeps finds the program's own libraries where they were built (their folders'), and
# the component dependencies below name their package, at this exact version.
get_target_property(dateDir dates_date BINARY_DIR)
get_target_property(sequenceDir dates_sequence BINARY_DIR)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${dateDir} ${sequenceDir})

set(CPACK_COMPONENTS_ALL runtime development program)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${PROJECT_DESCRIPTION}: shared libraries")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "${PROJECT_DESCRIPTION}: development files")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "Merge two date lists and sort a third, at the console")
set(CPACK_COMPONENT_PROGRAM_DEPENDS runtime)
include(CPack)
