# Read by cpack when it makes a package: settles the package version from the source
# tree as it is now (see PackageVersion.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/PackageVersion.cmake")
brennic_package_version(CPACK_PACKAGE_VERSION "${CPACK_BRENNIC_SOURCE_DIR}" "${CPACK_BRENNIC_PROGRAM_VERSION}"
  "${CPACK_BRENNIC_GIT}")
set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}")
