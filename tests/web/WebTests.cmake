# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The core built as WebAssembly, run under node: its results against the Linux build's.
if(INCHMM_LINUX_BUILD)
  add_test(NAME same_results_as_linux
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/../support/compare_with_linux.sh"
            "${CMAKE_CURRENT_LIST_DIR}/../conversion/generate_entries.py"
            "${INCHMM_LINUX_BUILD}/tests/convert_list" "${CMAKE_CURRENT_BINARY_DIR}/compare" 300000
            WebAssembly ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:convert_list>")
  set_tests_properties(same_results_as_linux PROPERTIES TIMEOUT 600)
endif()

if(INCHMM_BUILD_APP)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME site_size
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/check_site_size.py"
            "${INCHMM_SITE_DIR}" 102400)
endif()
