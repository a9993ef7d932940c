// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the inch reading left out, said beside the result.
'use strict';
const assert = require('node:assert/strict');
const { afterLines, expected, waitForText } = require('../harness');
const { useEngine, casesIn, only, typeRoad, under } = require('../browsing');

const { describe, it } = casesIn({});

const { INCHES, MILLIMETRES_RESULT } = expected;
const { fresh } = useEngine();

describe('what the inch reading left out', () => {
  for (const { typed, result, note } of expected.PAGE.readAs) {
    it(`"${typed}" gives ${result} mm, ${note ? 'and says what was read' : 'and says nothing more'}`, async () => {
      const page = await fresh();
      await typeRoad(page, INCHES, [...typed]);
      await waitForText(page, MILLIMETRES_RESULT, result);
      await page.evaluate(afterLines);
      assert.equal(await under(page, INCHES, '.read-as'), note);
    });
  }
});
