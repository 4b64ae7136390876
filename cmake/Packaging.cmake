# Install rules for the desktop (entry, AppStream metainfo, icons, manual page, Debian
# copyright) and the Debian package that CPack builds from all install rules:
#   cpack -G DEB            in a build folder (scripts/package.sh does it for Release)
# The program's own install rules (executable, translations) stay beside their targets.
include(GNUInstallDirs)

set(BRENNIC_HOMEPAGE_URL "https://brennic.example.org" CACHE STRING
  "Where the project is published: the package's and the metainfo's homepage")
set(BRENNIC_SCREENSHOT_URL "${BRENNIC_HOMEPAGE_URL}/screenshots" CACHE STRING
  "Where the published copies of docs/screenshots/*.png lie, for software centres")
set(BRENNIC_MAINTAINER "The Brennic developers <brennic@example.org>" CACHE STRING
  "The Debian package's Maintainer field")

# Desktop entry and AppStream metainfo: the desktop entry's file name is the metainfo's
# launchable, so software centres tie the two together.
install(FILES resources/brennic.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(resources/org.brennic.brennic.metainfo.xml.in
  "${CMAKE_BINARY_DIR}/share/org.brennic.brennic.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/share/org.brennic.brennic.metainfo.xml"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: every size under resources/hicolor goes into the icon theme as it lies there,
# so a size added later is installed without a change here.
install(DIRECTORY resources/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
  FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
install(FILES resources/icons/microscope.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME brennic.svg)

# The manual page and the package's change log, compressed the way Debian's policy
# asks (gzip -9n: no name or time in the header, so the same text gives the same file).
find_program(BRENNIC_GZIP gzip REQUIRED)
set(BRENNIC_MAN_PAGE "${CMAKE_BINARY_DIR}/share/man/brennic.1")
set(BRENNIC_CHANGELOG "${CMAKE_BINARY_DIR}/share/doc/changelog")
foreach(pair "resources/brennic.1|${BRENNIC_MAN_PAGE}" "cmake/debian/changelog|${BRENNIC_CHANGELOG}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT "${target}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/${source}" "${target}"
    COMMAND "${BRENNIC_GZIP}" -9nf "${target}"
    DEPENDS "${source}"
    COMMENT "Compressing ${source}"
    VERBATIM)
endforeach()
add_custom_target(brennic_compressed_docs ALL DEPENDS "${BRENNIC_MAN_PAGE}.gz" "${BRENNIC_CHANGELOG}.gz")
install(FILES "${BRENNIC_MAN_PAGE}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(cmake/debian/copyright.in "${CMAKE_BINARY_DIR}/share/doc/copyright" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/share/doc/copyright" "${BRENNIC_CHANGELOG}.gz"
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brennic)

# cpack installs without first walking the whole build (a minute of make on a busy CI
# machine): the package is made from a finished build, as scripts/package.sh and the
# test run do.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brennic)
set(CPACK_PACKAGE_VENDOR "The Brennic developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live view, photos and videos for USB digital microscope cameras")
# Lines of at most 80 characters, as the control file's description wants them.
set(CPACK_PACKAGE_DESCRIPTION
  "Brennic shows the live picture of a USB digital microscope camera, optionally
stamped with the date and time and overlaid with a crosshair. It takes JPEG
photos and records H.264 MP4 videos in real time, runs timed series of photos
or recordings, lists photos and videos as thumbnails, annotates photos with
lines, arrows, freehand strokes, rectangles and text notes, and plays the
recordings. It speaks fifteen languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRENNIC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRENNIC_HOMEPAGE_URL}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The linked libraries come from dpkg-shlibdeps; what is loaded at run time without
# being linked is named here: the GStreamer elements of recording (appsrc,
# rawvideoparse, x264enc, h264parse, mp4mux) and of playback (playbin, qtdemux,
# avdec_h264), Qt's media service and image format plugins (TIFF, SVG), and the
# fonts that draw Chinese, Japanese and Korean.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, \
libqt5multimedia5-plugins, qt5-image-formats-plugins, libqt5svg5, fonts-noto-cjk")
# Metric-compatible stand-ins for the interface's "Arial" and "Courier New".
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

# The version is settled when the package is made, so that a package made from a
# tree with changes not yet committed says so whenever it was configured.
find_package(Git QUIET)
set(CPACK_BRENNIC_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
set(CPACK_BRENNIC_PROGRAM_VERSION "${PROJECT_VERSION}")
set(CPACK_BRENNIC_GIT "${GIT_EXECUTABLE}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_SOURCE_DIR}/cmake/CPackProjectConfig.cmake")
include(CPack)
