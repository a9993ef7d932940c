// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page asks for nothing from another host and runs no script its policy blocks.
'use strict';
const assert = require('node:assert/strict');
const { expected, paste } = require('../harness');
const { useEngine, casesIn, only, typeRoad } = require('../browsing');

const { describe, it } = casesIn({
  "the page's own files only": only(['chromium', 'firefox'], "WebKitWebDriver reports neither the page's requests nor what its policy blocks before the case can listen"),
});

const { INCHES, MILLIMETRES } = expected;
const browsing = useEngine();
const { fresh } = browsing;

describe("the page's own files only", () => {
  it('no request for another host, no inline script, nothing its policy blocks', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'1.1/2']);
    await typeRoad(page, MILLIMETRES, [...'100']);
    await paste(page, INCHES, '3./8');
    await page.waitForSelector('dialog[open]');
    await page.keyboard.press('Escape');
    const origin = new URL(browsing.url).origin;
    assert.deepEqual(page.requested.filter((address) => new URL(address).origin !== origin), []);
    assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
    // a script slipped into the page does not run
    const ran = await page.evaluate(() => {
      // an inline script runs as it is inserted; a blocked one is reported afterwards
      const reported = new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective), { once: true });
      });
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true;';
      document.head.append(script);
      return window.inlineRan === true ? 'ran' : reported;
    });
    assert.match(ran, /^script-src/);
  });
});
