# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The Windows build's own checks: its results against the Linux build's, and the ZIP.
if(INCHMM_LINUX_BUILD)
  inchmm_compare_with_linux(Windows "${PROJECT_SOURCE_DIR}/cmake/wine-run.sh"
    "$<TARGET_FILE:convert_list>")
  inchmm_wine_test(same_results_as_linux)
endif()

if(INCHMM_TEST_PACKAGING)
  inchmm_require_program(MINGW_OBJDUMP ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-objdump
    binutils-mingw-w64-i686 INCHMM_TEST_PACKAGING)
  add_test(NAME windows_package
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/check_windows_package.sh" "${PROJECT_SOURCE_DIR}"
            "${PROJECT_BINARY_DIR}" "$<TARGET_FILE:inchmm>" "${MINGW_OBJDUMP}"
            "${CMAKE_TOOLCHAIN_FILE}" "${CMAKE_GENERATOR}")
  set_tests_properties(windows_package PROPERTIES TIMEOUT 300)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME windows_notices
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/check_notices.py"
            "$<TARGET_FILE_DIR:inchmm>/inchmm.map" "${PROJECT_SOURCE_DIR}/packaging/windows/NOTICES.txt")
endif()
