// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What no one should type: the longest pastes, and NUL bytes.
'use strict';
const assert = require('node:assert/strict');
const { expected, textOf, waitForText, paste, pasteFromClipboard, linuxResults } = require('../harness');
const { useEngine, casesIn, only, under } = require('../browsing');

const { describe, it } = casesIn({
  'the longest pastes': only(['chromium', 'firefox'], "WebKit lets no script of the tests' write to its clipboard"),
});

const { INCHES, MILLIMETRES, RESULT_OF } = expected;
const { fresh } = useEngine();

describe('the longest pastes', () => {
  const limit = expected.PAGE.entryLimit;
  const atMost = '1'.repeat(limit);
  const beyond = '1'.repeat(1 << 20);
  const cases = [
    // the most an entry holds, pasted whole; more, cut at that and said
    [INCHES, 'I', atMost, atMost, ''],
    [MILLIMETRES, 'M', atMost, atMost, ''],
    [INCHES, 'I', beyond, atMost, expected.PAGE.pasteCut],
    [MILLIMETRES, 'M', `${atMost.slice(1)}.25`, `${atMost.slice(1)}.`, expected.PAGE.pasteCut],
    // an entry the echo shows whole, longer than its box
    [INCHES, 'I', `${'1'.repeat(limit - 1)}/`, `${'1'.repeat(limit - 1)}/`, ''],
  ];
  const results = linuxResults(cases.map(([, column, , kept]) => `${column}\t${kept}`));
  const shorter = linuxResults(cases.map(([, column, , kept]) => `${column}\t${kept.slice(0, -1)}`));
  cases.forEach(([entry, , text, kept, notice], index) => {
    it(`a paste of ${text.length} characters into ${entry} keeps ${kept.length}`, async () => {
      const page = await fresh();
      await pasteFromClipboard(page, entry, text);
      await waitForText(page, RESULT_OF[entry], results[index]);
      assert.equal(await textOf(page, entry), kept);
      // what the page says of the paste, beneath the entry
      const said = () => under(page, entry, '.notice');
      assert.equal(await said(), notice);
      // the page still answers the next key, and what the paste said goes with it
      await page.press('End');
      await page.press('Backspace');
      await waitForText(page, RESULT_OF[entry], shorter[index]);
      assert.equal(await said(), '');
      assert.deepEqual(page.errors, []);
    });
  });
});

describe('NUL bytes', () => {

  const withNul = [
    [INCHES, 'I', '1\u00002'],
    [MILLIMETRES, 'M', '38\u0000.1'],
  ];
  const nulResults = linuxResults(withNul.map(([, column, text]) => `${column}\t${text}`));
  withNul.forEach(([entry, , text], index) => {
    it(`${JSON.stringify(text)} into ${entry} converts whole`, async () => {
      const page = await fresh();
      await paste(page, entry, text);
      await waitForText(page, RESULT_OF[entry], nulResults[index]);
      // where the engine reports the page's errors (WebKitWebDriver does not)
      if (page.errors) assert.deepEqual(page.errors, []);
    });
  });
});
