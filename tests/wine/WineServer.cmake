# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The programs cross-built for Windows run under Wine, one Wine process a program, in a prefix
# of the build tree whose server a fixture starts and ends.
inchmm_require_program(WINE wine "wine and wine32:i386" BUILD_TESTING)
set(wine_prefix "${INCHMM_WINE_DIR}/prefix")
set(wine_server "${CMAKE_CURRENT_LIST_DIR}/wineserver.sh")
# What every Wine process of the tests gets: no Mono or Gecko installers, no menu entries or
# file types written into a home, and no debug channels.
function(inchmm_wine_settings test)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "WINEDEBUG=-all"
    "WINEDLLOVERRIDES=mscoree,mshtml=\;winemenubuilder.exe=d")
endfunction()

# The prefix's server and the Windows programs of the tests find their home in the build tree.
function(inchmm_wine_home test)
  inchmm_wine_settings(${test})
  inchmm_private_home(${test} "${INCHMM_WINE_DIR}/home")
endfunction()

# A test whose Windows programs run in the build tree's prefix.
function(inchmm_wine_test test)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "WINEPREFIX=${wine_prefix}")
  inchmm_wine_home(${test})
endfunction()

add_test(NAME wine_start COMMAND sh "${wine_server}" start "${INCHMM_WINE_DIR}")
add_test(NAME wine_stop COMMAND sh "${wine_server}" stop "${INCHMM_WINE_DIR}")
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
inchmm_wine_home(wine_start)
inchmm_wine_home(wine_stop)
