// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Typing key by key, the entries of both columns, the core fetched once, and what is typed before the core loads.
'use strict';
const assert = require('node:assert/strict');
const { isCore, expected, textOf, waitForText, withNamed } = require('../harness');
const { casesIn, drivable, only, typeRoad, useEngine } = require('../browsing');

const { describe, it } = casesIn({
  'what was typed before the core loaded': only(['chromium', 'firefox'], 'WebKitWebDriver holds back no request'),
});
const { INCHES, MILLIMETRES_RESULT, RESULT_OF } = expected;
const browsing = useEngine();
const { fresh, freshContext } = browsing;

describe('typing', () => {
  for (const { entry, typed, shown } of expected.ROADS) {
    it(`${typed} into ${entry}, key by key`, async () => {
      const page = await fresh();
      assert.deepEqual(await typeRoad(page, entry, [...typed]), shown);
      // where the engine reports the page's errors (WebKitWebDriver does not)
      if (page.errors) assert.deepEqual(page.errors, []);
    });
  }

  it('the entries of both columns', async () => {
    const page = await fresh();
    for (const { entry, text, result } of expected.ENTRIES) {
      await page.evaluate(withNamed((wanted) => named(wanted).select()), entry);
      await page.press('Backspace');
      await typeRoad(page, entry, [...text]);
      await waitForText(page, RESULT_OF[entry], result);
    }
  });

  it('the core fetched once', async () => {
    const page = await fresh();
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    assert.equal(fetched.filter(isCore).length, 1);
  });

  it('what was typed before the core loaded', async () => {
    const page = drivable(await (await freshContext()).newPage());
    // the page's own script arrives last: the entry has its text by then
    await page.setRequestInterception(true);
    let typed;
    const ready = new Promise((resolve) => { typed = resolve; });
    page.on('request', async (request) => {
      if (request.url().endsWith('/inchmm.js')) await ready;
      request.continue();
    });
    // the page's own script holds up the end of its loading: it is not waited for
    const loaded = page.goto(browsing.url);
    await page.waitForSelector('input');
    await page.type('input', '2.3/4');
    assert.equal(await textOf(page, MILLIMETRES_RESULT), '');
    typed();
    await loaded;
    await page.waitForSelector('html[data-ready]');
    await waitForText(page, MILLIMETRES_RESULT, '69.85');
  });
});
