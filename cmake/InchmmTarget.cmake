# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Settings every target of the project's own code gets: the language level, warnings, the
# sanitizers when INCHMM_SANITIZE is on, and fuzzing coverage when INCHMM_FUZZ is. Warnings
# stop the build only where CMAKE_COMPILE_WARNING_AS_ERROR is on, as the project's presets set it.
function(inchmm_target target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
  if(MINGW)
    # As a release review checks a Windows program: a stack protector (its canary comes from
    # ADVAPI32), no structured exception handlers (the i686 run-time unwinds with DWARF tables
    # and installs none), Vista as the oldest system, and no time stamped in, so that two
    # builds are the same file. Each function in a section of its own, and the sections no one
    # calls left out: the static run-time's and the libraries' functions the program never calls.
    target_compile_options(${target} PRIVATE -fstack-protector-strong
      -ffunction-sections -fdata-sections
      "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
    target_link_options(${target} PRIVATE -fstack-protector-strong LINKER:--no-seh
      LINKER:--gc-sections
      LINKER:--major-subsystem-version,6 LINKER:--minor-subsystem-version,0
      LINKER:--major-os-version,6 LINKER:--minor-os-version,0 LINKER:--no-insert-timestamp)
  endif()
  if(EMSCRIPTEN)
    # Emscripten's -Os also stops the compiler inlining all but the functions marked inline,
    # which slows every conversion and the browser's compile of the first. The strings' members
    # are compiled into the project's own code, not called in the prebuilt library, so that they
    # can be inlined: the browser compiles each function at its first call.
    target_compile_options(${target} PRIVATE -sINLINING_LIMIT=0)
    target_link_options(${target} PRIVATE -sINLINING_LIMIT=0)
    target_compile_definitions(${target} PRIVATE _LIBCPP_DISABLE_EXTERN_TEMPLATE)
  endif()
  if(INCHMM_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(INCHMM_SANITIZE OR INCHMM_FUZZ)
    set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} PRIVATE ${sanitize})
    target_link_options(${target} PUBLIC ${sanitize})
  endif()
endfunction()

# A test whose programs may write caches and settings finds its home in the build tree (the
# folder HOME, test-home unless named), so that running it leaves the user's own folders as
# they were.
# inchmm_private_home(TEST [HOME])
function(inchmm_private_home test)
  set(home "${PROJECT_BINARY_DIR}/test-home")
  if(ARGC GREATER 1)
    set(home "${ARGV1}")
  endif()
  file(MAKE_DIRECTORY "${home}")
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "HOME=${home}" "XDG_CACHE_HOME=${home}/.cache" "XDG_CONFIG_HOME=${home}/.config"
    "XDG_DATA_HOME=${home}/.local/share" "XDG_STATE_HOME=${home}/.local/state")
endfunction()

# A tool that a check switched on by OPTION needs: found, or the configure stops and names the
# Debian package that has it. Further arguments go to find_program.
function(inchmm_require_program variable program package option)
  find_program(${variable} ${program} ${ARGN})
  if(NOT ${variable})
    message(FATAL_ERROR "${option} needs ${program}: install the Debian package ${package}, "
      "or set ${option}=OFF")
  endif()
endfunction()

# A Python module that what OPTION switches on needs in that Python: there, or the configure
# stops and names the Debian package that has it.
# inchmm_require_python_module(PYTHON MODULE PACKAGE OPTION)
function(inchmm_require_python_module python module package option)
  execute_process(COMMAND "${python}" -c "import ${module}" RESULT_VARIABLE missing
                  OUTPUT_QUIET ERROR_QUIET)
  if(missing)
    message(FATAL_ERROR "${option} needs the Python module ${module}: install the Debian "
      "package ${package}, or set ${option}=OFF")
  endif()
endfunction()
