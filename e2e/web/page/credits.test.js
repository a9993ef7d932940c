// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The credits: opened from the keyboard and at a touch, where they stand, and how they close.
'use strict';
const assert = require('node:assert/strict');
const { expected, creditsLines } = require('../harness');
const { useEngine, casesIn, only } = require('../browsing');

const touch = only(['chromium', 'firefox'], 'WebKitWebDriver gives MiniBrowser no touch screen, and its window is at least 447 px wide');
const { describe, it } = casesIn({
  'the credits open at a touch': touch,
  'covers neither the title nor the entries, and closes by Escape and by a tap elsewhere': touch,
});

const { INCHES } = expected;
const { fresh } = useEngine();

describe('the credits', () => {
  it('the credits open from the keyboard, before the entries in the tab order', async () => {
    const page = await fresh();
    await page.press('Tab');
    const focused = await page.evaluate(() => [document.activeElement.tagName, document.activeElement.getAttribute('aria-label')]);
    assert.deepEqual(focused, ['SUMMARY', 'Credits']);
    await page.press('Enter');
    await page.waitFor(() => document.querySelector('details').open);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('details p')].map((line) => line.textContent)), creditsLines());
    await page.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.labels?.[0]?.textContent), INCHES);
  });

  it('the credits open at a touch', async () => {
    const page = await fresh({ width: 320 });
    await page.tap('summary');
    await page.waitForSelector('details[open]');
    // open, and its lines shown on the screen, each inside the window
    const lines = await page.$$eval('details p', (nodes) => nodes.map((node) => {
      const box = node.getBoundingClientRect();
      return {
        text: node.textContent,
        shown: box.width > 0 && box.height > 0 && box.left >= 0 && box.right <= window.innerWidth,
      };
    }));
    assert.deepEqual(lines, creditsLines().map((text) => ({ text, shown: true })));
  });
});

describe('the credits panel', () => {
  it('covers neither the title nor the entries, and closes by Escape and by a tap elsewhere', async () => {
    const page = await fresh({ width: 320 });
    await page.tap('summary');
    await page.waitForSelector('details[open]');
    const overlaps = await page.evaluate(() => {
      const panel = document.querySelector('details').getBoundingClientRect();
      return [document.querySelector('h1'), ...document.querySelectorAll('input')].map((node) => {
        const rect = node.getBoundingClientRect();
        return rect.bottom > panel.top && rect.top < panel.bottom;
      });
    });
    assert.deepEqual(overlaps, [false, false, false]);
    await page.keyboard.press('Escape');
    await page.waitForSelector('details:not([open])');
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'SUMMARY');
    await page.tap('summary');
    await page.waitForSelector('details[open]');
    await page.tap('h1');
    await page.waitForSelector('details:not([open])');
  });

  // a key or a tap that comes in the very task that opened the panel, before any later task
  const closers = [
    ['Escape', () => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))],
    ['a tap elsewhere', () => document.querySelector('h1').dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }))],
  ];
  for (const [what, close] of closers) {
    it(`closes by ${what} in the same task as the tap that opened it`, async () => {
      const page = await fresh();
      const states = await page.evaluate(new Function(`
        const credits = document.querySelector('details');
        credits.querySelector('summary').click();
        const opened = credits.open;
        (${close})();
        return [opened, credits.open];`));
      assert.deepEqual(states, [true, false]);
    });
  }
});
