# The package version: the program's version, with "+dirty.<UTC time>.g<commit>"
# appended when the source tree is a git checkout with changes not yet committed
# (modified, staged, deleted or new files that are not ignored: the build globs the
# source folders, so a new file is part of what gets built).
#
# Included by the CPack project configuration, or run on its own:
#   cmake -DSOURCE_DIR=<tree> -DPROGRAM_VERSION=<x.y.z> [-DGIT=<git>] -P PackageVersion.cmake
# which prints the version.

function(brennic_package_version out source_dir program_version git)
  set(version "${program_version}")
  if(git AND EXISTS "${source_dir}")
    # Another user's checkout is still read (a build as root in a user's tree).
    execute_process(COMMAND "${git}" -c safe.directory=* -C "${source_dir}" status --porcelain
      RESULT_VARIABLE status_result OUTPUT_VARIABLE changes ERROR_QUIET)
    if(status_result EQUAL 0 AND NOT changes STREQUAL "")
      execute_process(COMMAND "${git}" -c safe.directory=* -C "${source_dir}" rev-parse --short HEAD
        RESULT_VARIABLE head_result OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(TIMESTAMP now "%Y%m%d%H%M%S" UTC)
      set(version "${program_version}+dirty.${now}")
      if(head_result EQUAL 0 AND NOT commit STREQUAL "")
        string(APPEND version ".g${commit}")
      endif()
    endif()
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT GIT)
    find_program(GIT git)
  endif()
  brennic_package_version(version "${SOURCE_DIR}" "${PROGRAM_VERSION}" "${GIT}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version}")
endif()
