// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// When the core cannot be loaded: the page says so, and tries again.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { coreFile, expected, site, waitForText } = require('../harness');
const { useEngine, casesIn, drivable, only, holdCore, violations } = require('../browsing');

const { describe, it } = casesIn({
  'when the core cannot be loaded': only(['chromium', 'firefox'], 'WebKitWebDriver holds back no request and answers none'),
});

const { MILLIMETRES_RESULT } = expected;
const browsing = useEngine();
const { freshContext } = browsing;

describe('when the core cannot be loaded', () => {
  const core = fs.readFileSync(path.join(site, coreFile));
  const failures = {
    'answered 404': { status: 404, contentType: 'text/html', body: '<h1>Not Found</h1>' },
    'answered 500': { status: 500, contentType: 'text/html', body: '<h1>Internal Server Error</h1>' },
    'cut short': { status: 200, contentType: 'text/javascript', body: core.subarray(0, core.length >> 1) },
  };
  for (const [failure, answer] of Object.entries(failures)) {
    it(`${failure}: the page says so, and converts what was typed once a try succeeds`, async () => {
      const page = drivable(await (await freshContext()).newPage());
      const errors = [];
      page.on('pageerror', (error) => errors.push(`${error.message} ${error.stack}`));
      let failing = true;
      const release = await holdCore(page, () => failing && answer);
      const loaded = page.goto(browsing.url);
      await (await page.waitForSelector('input')).type('2.3/4');
      release();
      const alert = await page.waitForFunction((text) => [...document.querySelectorAll('[role=alert]')]
        .find((node) => node.textContent === text && node.checkVisibility()), {}, expected.PAGE.coreUnavailable);
      assert.equal(await alert.evaluate((node) => node.closest('[lang]').lang), 'en');
      const entries = () => page.$$eval('input', (nodes) => nodes.map((node) => [node.value, node.getAttribute('aria-disabled'), node.readOnly]));
      assert.deepEqual(await entries(), [
        ['2.3/4', 'true', true],
        ['', 'true', true]
      ]);
      assert.deepEqual(await violations(page), []);

      failing = false;
      const retry = await page.waitForFunction((text) => [...document.querySelectorAll('button')].find((node) => node.textContent === text && node.checkVisibility()), {}, expected.PAGE.retry);
      await retry.click();
      await page.waitForSelector('html[data-ready]');
      await waitForText(page, MILLIMETRES_RESULT, '69.85');
      assert.deepEqual(await entries(), [
        ['2.3/4', null, false],
        ['', null, false]
      ]);
      assert.equal(await alert.evaluate((node) => node.checkVisibility()), false);
      await loaded;
      // the browser may report the core's file it refused or could not parse, from no script's
      // line: a script of the page's throws nothing
      assert.deepEqual(errors.filter((error) => /\.js:\d+:\d+/.test(error)), []);
    });
  }
});
