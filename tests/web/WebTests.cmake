# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The core built as WebAssembly, run under node: its results against the Linux build's.
if(INCHMM_LINUX_BUILD)
  inchmm_compare_with_linux(WebAssembly ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:convert_list>")
endif()

if(INCHMM_BUILD_APP)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME site_size
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/check_site_size.py"
            "${INCHMM_SITE_DIR}" 102400)
endif()
