# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# A header-only library of the build machine's, for any toolchain, cross-building too: its
# folder alone is linked into the build tree, never the machine's whole include folder, whose
# headers are not the target's. The configure stops and names the Debian package where the
# header is missing.
# inchmm_header_library(TARGET FOLDER HEADER PACKAGE WHY)
function(inchmm_header_library target folder header package why)
  if(TARGET ${target})
    return()
  endif()
  find_path(INCHMM_${target}_INCLUDE_DIR "${folder}/${header}" PATHS /usr/local/include /usr/include
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT INCHMM_${target}_INCLUDE_DIR)
    message(FATAL_ERROR "${why}: install the Debian package ${package}")
  endif()
  set(include "${PROJECT_BINARY_DIR}/header-libraries/${target}")
  file(MAKE_DIRECTORY "${include}")
  file(CREATE_LINK "${INCHMM_${target}_INCLUDE_DIR}/${folder}" "${include}/${folder}" SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE "${include}")
endfunction()
