// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// On a phone's screen with touch: the page's own keys, the answer kept in view above the keyboard.
'use strict';
const assert = require('node:assert/strict');
const { afterLines, expected, box, textOf, waitForText } = require('../harness');
const { useEngine, casesIn, drivable, only, violations, nodesOf, nearestOf, waitForLine } = require('../browsing');

const { describe, it } = casesIn({
  'on a phone': only(['chromium'], "touch and a phone's screen are emulated in Chromium alone"),
});

const { INCHES, MILLIMETRES, RESULT_OF } = expected;
const browsing = useEngine();
const { fresh, freshContext } = browsing;

describe('on a phone', () => {
  // A phone's screen, touch, and the pointer it reports; height is what the keyboard leaves.
  async function phone({ width = 360, height = 780, scale = 3 } = {}) {
    const page = drivable(await (await freshContext()).newPage());
    await page.emulate({
      viewport: { width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true },
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
    });
    await page.goto(browsing.url);
    await page.waitForSelector('html[data-ready]');
    return page;
  }
  // The page's own key of that name, in the entry's column.
  async function keyOf(page, entry, name) {
    return (await box(page, entry)).evaluateHandle((node, wanted) => node.closest('section').querySelector(`button[aria-label="${wanted}"]`), name);
  }

  it('its own keys, named, at least 44 px, for what a number pad lacks', async () => {
    const page = await phone();
    assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
    for (const [entry, names] of Object.entries(expected.KEYS)) {
      const keys = await (await box(page, entry)).evaluate((node) => [...node.closest('section').querySelectorAll('.keys button')].map((key) => {
        const rect = key.getBoundingClientRect();
        return { name: key.getAttribute('aria-label'), big: rect.width >= 44 && rect.height >= 44 };
      }));
      assert.deepEqual(keys, names.map((name) => ({ name, big: true })), entry);
    }
    // with a mouse, not there at all
    const desk = await fresh();
    assert.equal(await desk.evaluate(() => [...document.querySelectorAll('.keys button')].some((key) => key.getClientRects().length)), false);
  });

  it('the keys and the nearest line as a screen reader is given them', async () => {
    const page = await phone();
    await (await box(page, MILLIMETRES)).tap();
    await page.keyboard.type('100');
    // the line of the last key, not of one before it
    await waitForLine(page, MILLIMETRES, nearestOf('100').line);
    const nodes = nodesOf(await page.accessibility.snapshot({ interestingOnly: false }));
    const buttons = nodes.filter((node) => node.role === 'button').map((node) => node.name);
    for (const names of Object.values(expected.KEYS)) {
      for (const name of names) assert.ok(buttons.includes(name), `${name} in ${JSON.stringify(buttons)}`);
    }
    const regions = nodes.filter((node) => node.role === 'status').map((node) => ({
      name: node.name,
      text: nodesOf(node).filter((child) => child.role === 'StaticText').map((child) => child.name).join(''),
    })).filter((region) => region.text);
    console.log('accessibility tree of the results and their lines:', JSON.stringify(regions));
    assert.deepEqual(regions.slice(-2), [
      { name: expected.INCHES_RESULT, text: '3.937008' },
      { name: '', text: nearestOf('100').line },
    ]);
  });

  it('axe-core finds nothing with the keys shown, light and dark, at 320 px and at 200 %', async () => {
    // 200 %: a touch screen 800 px wide zoomed in, as 400 CSS px at twice the pixels
    for (const [width, scale, scheme] of [
        [360, 3, 'light'],
        [360, 3, 'dark'],
        [320, 3, 'light'],
        [320, 3, 'dark'],
        [400, 2, 'light'],
        [400, 2, 'dark']
      ]) {
      const page = await phone({ width, scale });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await (await box(page, INCHES)).tap();
      await page.keyboard.type('2.753');
      assert.equal(await (await keyOf(page, INCHES, expected.KEYS[INCHES][0])).evaluate((node) => node.checkVisibility()), true);
      assert.deepEqual(await violations(page), [], `${width} px at ${scale} x, ${scheme}`);
      await page.close();
    }
  });

  for (const { entry, keys, text, result } of expected.KEYS_TYPED) {
    it(`${text} typed with the pad's and the page's keys into ${entry}`, async () => {
      const page = await phone();
      const input = await box(page, entry);
      await input.tap();
      for (const key of keys) {
        if (expected.KEYS[entry].includes(key)) await (await keyOf(page, entry, key)).tap();
        else await page.keyboard.type(key);
        // the focus, and so the keyboard, stays in the entry
        assert.equal(await input.evaluate((node) => document.activeElement === node), true, key);
      }
      assert.equal(await textOf(page, entry), text);
      await waitForText(page, RESULT_OF[entry], result);
    });
  }

  for (const [orientation, width, height, below] of [
      ['upright', 360, 420, '.nearest-line'],
      ['on its side', 780, 360, '.answer']
    ]) {
    it(`${orientation}, with the keyboard up: the entry, its result${below === '.nearest-line' ? ' and its nearest fraction' : ''} in view`, async () => {
      const page = await phone({ width, height });
      // a line at the page's own precision, in each column
      const rows = [MILLIMETRES, INCHES].map((column) => expected.NEAREST.find((row) => row.entry === column && row.line && row.precision === '16'));
      for (const { entry, typed, line } of rows) {
        const input = await box(page, entry);
        await input.tap();
        await page.keyboard.type(typed);
        // the line of the last key, not of one before it
        await waitForLine(page, entry, line);
        // the page scrolls a line into view in the frame after it writes it: that frame first
        await page.evaluate(afterLines);
        const placed = await input.evaluate((node, last) => {
          const view = window.visualViewport;
          const section = node.closest('section');
          const inView = (element) => {
            const rect = element.getBoundingClientRect();
            return rect.top >= 0 && rect.bottom <= view.height;
          };
          return { entry: inView(node), result: inView(section.querySelector('.answer')), below: inView(section.querySelector(last)) };
        }, below);
        console.log(`${orientation}, ${width} x ${height}, ${entry}:`, JSON.stringify(await input.evaluate((node, last) => {
          const section = node.closest('section');
          const span = (element) => {
            const rect = element.getBoundingClientRect();
            return [Math.round(rect.top), Math.round(rect.bottom)];
          };
          return { viewport: [0, Math.round(window.visualViewport.height)], entry: span(node), result: span(section.querySelector('.answer')), below: span(section.querySelector(last)) };
        }, below)));
        assert.deepEqual(placed, { entry: true, result: true, below: true }, entry);
      }
    });
  }
});
