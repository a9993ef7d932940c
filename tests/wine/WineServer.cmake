# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The programs cross-built for Windows run under Wine, one Wine process a program, in a prefix
# of the build tree whose server a fixture starts and ends.
inchmm_require_program(WINE wine "wine and wine32:i386" BUILD_TESTING)
set(wine_prefix "${INCHMM_WINE_DIR}/prefix")
set(wine_server "${CMAKE_CURRENT_LIST_DIR}/wineserver.sh")
add_test(NAME wine_start COMMAND sh "${wine_server}" start "${INCHMM_WINE_DIR}")
add_test(NAME wine_stop COMMAND sh "${wine_server}" stop "${INCHMM_WINE_DIR}")
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

function(inchmm_wine_test test)
  set(home "${INCHMM_WINE_DIR}/home")
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT
    "WINEPREFIX=${wine_prefix};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=\;winemenubuilder.exe=d;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache")
endfunction()
