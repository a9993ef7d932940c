# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The unit tests cross-built for Windows and run under Wine, one Wine process a program, in a
# prefix of the build tree whose server a fixture starts and ends.
set(INCHMM_WINE_DIR "${PROJECT_BINARY_DIR}/wine" CACHE INTERNAL "")
set(INCHMM_WINE_PREFIX "${INCHMM_WINE_DIR}/prefix" CACHE INTERNAL "")
set(wine_server "${CMAKE_CURRENT_LIST_DIR}/wineserver.sh")
add_test(NAME wine_start COMMAND sh "${wine_server}" start "${INCHMM_WINE_DIR}")
add_test(NAME wine_stop COMMAND sh "${wine_server}" stop "${INCHMM_WINE_DIR}")
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

function(inchmm_wine_test test)
  set(home "${INCHMM_WINE_DIR}/home")
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT
    "WINEPREFIX=${INCHMM_WINE_PREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=\;winemenubuilder.exe=d;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache")
endfunction()

add_executable(textnum_test "${CMAKE_CURRENT_LIST_DIR}/../textnum/textnum_test.cpp")
target_link_libraries(textnum_test PRIVATE inchmm::textnum GTest::gtest_main inchmm::x87_precision)
target_include_directories(textnum_test PRIVATE "${PROJECT_SOURCE_DIR}/fuzz")
inchmm_target(textnum_test)
add_test(NAME textnum_test COMMAND textnum_test)
inchmm_wine_test(textnum_test)

add_executable(conversion_test "${CMAKE_CURRENT_LIST_DIR}/../conversion/conversion_test.cpp")
target_link_libraries(conversion_test
  PRIVATE inchmm::conversion inchmm::textnum GTest::gtest_main inchmm::x87_precision)
inchmm_target(conversion_test)
add_test(NAME conversion_test COMMAND conversion_test)
inchmm_wine_test(conversion_test)

add_executable(windowdesign_test "${CMAKE_CURRENT_LIST_DIR}/../app/windowdesign_test.cpp")
target_link_libraries(windowdesign_test PRIVATE inchmm::window_design inchmm::expected_window
                                                GTest::gtest_main inchmm::x87_precision)
inchmm_target(windowdesign_test)
add_test(NAME windowdesign_test COMMAND windowdesign_test)
inchmm_wine_test(windowdesign_test)

add_executable(convert_list "${CMAKE_CURRENT_LIST_DIR}/../conversion/convert_list.cpp")
target_link_libraries(convert_list PRIVATE inchmm::conversion inchmm::x87_precision)
inchmm_target(convert_list)
set(INCHMM_LINUX_BUILD "${PROJECT_SOURCE_DIR}/build/dev" CACHE PATH
  "A Linux build tree whose tests/convert_list the Windows results are compared with")
add_test(NAME same_results_as_linux
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/compare_with_linux.sh"
          "${CMAKE_CURRENT_LIST_DIR}/../conversion/generate_entries.py"
          "${INCHMM_LINUX_BUILD}/tests/convert_list" "$<TARGET_FILE:convert_list>"
          "${CMAKE_CURRENT_BINARY_DIR}/compare" 300000)
inchmm_wine_test(same_results_as_linux)

add_subdirectory("${CMAKE_CURRENT_LIST_DIR}/../app/win32" "${CMAKE_CURRENT_BINARY_DIR}/app/win32")

find_program(MINGW_OBJDUMP ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-objdump REQUIRED)
add_test(NAME windows_package
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/check_windows_package.sh" "${PROJECT_SOURCE_DIR}"
          "${PROJECT_BINARY_DIR}" "$<TARGET_FILE:inchmm>" "${MINGW_OBJDUMP}"
          "${CMAKE_TOOLCHAIN_FILE}" "${CMAKE_GENERATOR}")
set_tests_properties(windows_package PROPERTIES TIMEOUT 300)
