// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The nearest fraction under each result: at the precision picked, said once, remembered.
'use strict';
const assert = require('node:assert/strict');
const { afterLines, expected, paste } = require('../harness');
const { useEngine, casesIn, drivable, only, pick, typeRoad, holdCore, unregisterWorkers, waitForLine, nearestOf } = require('../browsing');

const { describe, it } = casesIn({
  'the precision picked is remembered': only(['chromium', 'firefox'], "two pages of one browser's storage: a WebKitWebDriver session has one window"),
  'a precision picked while the core loads wins over the one remembered': only(['chromium', 'firefox'], 'WebKitWebDriver holds back no request'),
});

const { INCHES, MILLIMETRES } = expected;
const browsing = useEngine();
const { fresh, freshContext } = browsing;

describe('the nearest fraction', () => {
  it('under each result, at the precision picked', async () => {
    const page = await fresh();
    for (const { entry, typed, precision, line } of expected.NEAREST) {
      await pick(page, 'select', precision);
      await paste(page, entry, typed);
      await waitForLine(page, entry, line);
    }
  });

  it('said once after the result, at each change that changes it, and not at a key that changes neither', async () => {
    const page = await fresh();
    await page.evaluate(() => {
      window.changes = [];
      for (const node of document.querySelectorAll('[role=status]')) {
        new MutationObserver(() => window.changes.push([node.tagName, node.textContent]))
          .observe(node, { childList: true, characterData: true, subtree: true });
      }
    });
    await typeRoad(page, MILLIMETRES, [...'100']);
    // the lines follow the frame that shows the last result
    await waitForLine(page, MILLIMETRES, nearestOf('100').line);
    const changes = await page.evaluate(() => window.changes);
    // a result, then its nearest line, never the same text twice in a row
    const lines = changes.filter(([tag]) => tag === 'P').map(([, text]) => text);
    assert.equal(lines.at(-1), nearestOf('100').line);
    assert.deepEqual(lines.filter((text, index) => text === lines[index - 1]), []);
    changes.forEach(([tag], index) => {
      if (tag === 'P') assert.equal(changes[index - 1][0], 'OUTPUT', JSON.stringify(changes));
    });
    // "100." and "100.0" change neither: nothing is said
    await typeRoad(page, MILLIMETRES, [...'.0']);
    await page.evaluate(afterLines);
    assert.equal((await page.evaluate(() => window.changes)).length, changes.length);
  });

  it('a precision picked with a rejected inch entry changes the lines, and brings no message back', async () => {
    const page = await fresh();
    await paste(page, MILLIMETRES, '100');
    await paste(page, INCHES, '3./8');
    await page.waitFor(() => document.querySelector('dialog').open);
    await page.press('Escape');
    await page.waitFor(() => !document.querySelector('dialog').open);
    await pick(page, 'select', '8');
    const atEighths = expected.NEAREST.find((row) => row.typed === '100' && row.precision === '8');
    await waitForLine(page, MILLIMETRES, atEighths.line);
    assert.equal(await page.evaluate(() => document.querySelector('dialog').open), false);
  });

  it('the precision picked is remembered', async () => {
    const context = await freshContext();
    const page = await fresh({}, context);
    await page.select('select', '8');
    const again = await fresh({}, context);
    assert.equal(await again.$eval('select', (node) => node.value), '8');
  });

  it('a precision picked while the core loads wins over the one remembered', async () => {
    const context = await freshContext();
    const first = await fresh({}, context);
    await first.select('select', '32');
    await unregisterWorkers(first);
    await first.close();

    const page = drivable(await context.newPage());
    const release = await holdCore(page);
    const loaded = page.goto(browsing.url);
    await page.waitForSelector('select');
    await page.select('select', '8');
    release();
    await loaded;
    await page.waitForSelector('html[data-ready]');
    assert.equal(await page.$eval('select', (node) => node.value), '8');
    await typeRoad(page, MILLIMETRES, [...'100']);
    const atEighths = expected.NEAREST.find((row) => row.typed === '100' && row.precision === '8');
    await waitForLine(page, MILLIMETRES, atEighths.line);
    const again = await fresh({}, context);
    assert.equal(await again.$eval('select', (node) => node.value), '8');
  });
});
