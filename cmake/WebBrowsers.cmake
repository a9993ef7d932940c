# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# What the page's tests and its benchmark run with: node, npm, Debian's Chromium, Firefox and
# WebKit, and the environment that tells the tests where the site, the browsers, the node
# modules (in the build tree) and the Linux build's results are.
inchmm_require_program(NODE node nodejs INCHMM_TEST_END_TO_END)
inchmm_require_program(NPM npm npm INCHMM_TEST_END_TO_END)
inchmm_require_program(CHROMIUM chromium chromium INCHMM_TEST_END_TO_END)
inchmm_require_program(FIREFOX firefox-esr firefox-esr INCHMM_TEST_END_TO_END)
# WebKit, the engine of every browser on an iPhone: its MiniBrowser through its driver, on a
# display of its own with a window manager
inchmm_require_program(WEBKIT_DRIVER WebKitWebDriver webkit2gtk-driver INCHMM_TEST_END_TO_END)
inchmm_require_program(WEB_XVFB Xvfb xvfb INCHMM_TEST_END_TO_END)
inchmm_require_program(WEB_OPENBOX openbox openbox INCHMM_TEST_END_TO_END)
if(NOT INCHMM_LINUX_BUILD)
  message(FATAL_ERROR "the page's tests compare with a Linux build's results: set "
    "INCHMM_LINUX_BUILD")
endif()
set(INCHMM_NODE_MODULES_DIR "${PROJECT_BINARY_DIR}/e2e/web/node_modules")
set(INCHMM_WEB_TEST_ENVIRONMENT
  "NODE_PATH=${INCHMM_NODE_MODULES_DIR}"
  "INCHMM_SITE=${INCHMM_SITE_DIR}"
  # the settings the credits must name, as the program has them
  "INCHMM_SETTING_PROGRAM=${PROJECT_NAME}"
  "INCHMM_SETTING_VERSION=${PROJECT_VERSION}"
  "INCHMM_SETTING_YEARS=${INCHMM_COPYRIGHT_YEARS}"
  "INCHMM_SETTING_MAKERS=${INCHMM_MAKERS}"
  "INCHMM_SETTING_HOMEPAGE=${INCHMM_HOMEPAGE}"
  "INCHMM_SETTING_REPORT_ADDRESS=${INCHMM_REPORT_ADDRESS}"
  "INCHMM_CHROMIUM=${CHROMIUM}"
  "INCHMM_FIREFOX_ESR=${FIREFOX}"
  "INCHMM_WEBKIT_DRIVER=${WEBKIT_DRIVER}"
  "INCHMM_XVFB=${WEB_XVFB}"
  "INCHMM_OPENBOX=${WEB_OPENBOX}"
  "INCHMM_CONVERT_LIST=${INCHMM_LINUX_BUILD}/tests/convert_list"
  "INCHMM_MAKE_SERVICE_WORKER=${PROJECT_SOURCE_DIR}/app/web/make_service_worker.py"
  "INCHMM_SERVICE_WORKER_TEMPLATE=${PROJECT_SOURCE_DIR}/app/web/serviceworker.js.in"
  "TMPDIR=${PROJECT_BINARY_DIR}/web-tmp"
  "HOME=${PROJECT_BINARY_DIR}/web-home")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/web-tmp" "${PROJECT_BINARY_DIR}/web-home")
