// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// axe-core's WCAG 2.2 A and AA checks in each state of the page, light and dark, and the sizes a phone needs.
'use strict';
const assert = require('node:assert/strict');
const { expected, launchBrowser, openPage, waitForText, paste, allowClipboard } = require('../harness');
const { useEngine, casesIn, drivable, only, typeRoad, violations } = require('../browsing');

// 200 %: an 800 px window zoomed in, as 400 CSS px at twice the pixels
const sizes = [
  [800, 1, '800 px wide'],
  [320, 1, '320 px wide'],
  [400, 2, 'at 200 %'],
];
const states = ['at rest', 'with the message open', 'with the nearest fractions and what was read shown', 'after a copy', 'with the credits open'];
const unsized = only(['chromium', 'firefox'], "MiniBrowser's window is at least 447 px wide, and WebKitWebDriver sets no scale");
const { describe, it } = casesIn({
  ...Object.fromEntries(states.flatMap((state) => sizes.slice(1).map(([, , size]) => [`${state}, ${size}`, unsized]))),
  'in the dark colour scheme, at rest, with the message open, with the nearest fractions shown': only(['chromium', 'firefox'], 'WebKitWebDriver cannot ask for the dark colour scheme'),
  'entries and targets as a phone needs them': unsized,
});

const { INCHES, MILLIMETRES, MILLIMETRES_RESULT } = expected;
const browsing = useEngine();
const { fresh } = browsing;

describe('axe-core, WCAG 2.2 A and AA', () => {
  const reaching = {
    'at rest': async (page) => {
      await typeRoad(page, MILLIMETRES, [...'100']);
      await waitForText(page, expected.INCHES_RESULT, '3.937008');
    },
    'with the message open': async (page) => {
      await paste(page, INCHES, '3./8');
      await page.waitFor(() => document.querySelector('dialog').open);
    },
    'with the nearest fractions and what was read shown': async (page) => {
      await paste(page, MILLIMETRES, '100');
      // a nearest fraction for the inches, and a foot mark left out
      await paste(page, INCHES, "2.753'");
      await page.waitFor(() => [...document.querySelectorAll('.nearest-line, .read-as')].filter((node) => node.textContent).length === 3);
    },
    'after a copy': async (page) => {
      await allowClipboard(page);
      await paste(page, INCHES, '2.75');
      await waitForText(page, MILLIMETRES_RESULT, '69.85');
      const copy = `button[aria-label="${expected.COPY[MILLIMETRES_RESULT]}"]`;
      await page.click(copy);
      await page.waitFor((button) => document.querySelector(button).nextElementSibling.textContent !== '', copy);
    },
    'with the credits open': async (page) => {
      await page.click('summary');
      await page.waitFor(() => document.querySelector('details').open);
    },
  };
  for (const state of states) {
    for (const [width, scale, size] of sizes) {
      it(`${state}, ${size}`, async () => {
        const page = await fresh({ width, scale });
        await reaching[state](page);
        assert.deepEqual(await violations(page), []);
        // nothing wider than the window: no sideways scrolling
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
      });
    }
  }

  it('in the dark colour scheme, at rest, with the message open, with the nearest fractions shown', async () => {
    const dark = await launchBrowser({ dark: true });
    try {
      for (const state of states.slice(0, 3)) {
        const page = drivable(await openPage(await dark.createBrowserContext(), browsing.url));
        assert.equal(await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), true);
        await reaching[state](page);
        assert.deepEqual(await violations(page), []);
      }
    } finally {
      await dark.close();
    }
  });

  it('entries and targets as a phone needs them', async () => {
    const page = await fresh({ width: 320 });
    const sizes = await page.evaluate(() => [...document.querySelectorAll('input, select, button, summary')]
      .filter((node) => node.getClientRects().length)
      .map((node) => {
        const box = node.getBoundingClientRect();
        return {
          node: node.id || node.tagName,
          width: box.width,
          height: box.height,
          font: parseFloat(getComputedStyle(node).fontSize)
        };
      }));
    // both entries, the precision and the credits at least
    assert.ok(sizes.length >= 4, JSON.stringify(sizes));
    for (const size of sizes) {
      assert.ok(size.width >= 24 && size.height >= 24, `${size.node} is ${size.width} x ${size.height}`);
      if (size.node !== 'SUMMARY') assert.ok(size.font >= 16, `${size.node} has ${size.font} px text`);
    }
    const keyboards = await page.evaluate(() => [...document.querySelectorAll('input')].map((node) => [
      node.labels[0].textContent, node.inputMode, node.autocomplete, node.spellcheck,
      node.getAttribute('autocapitalize'), node.getAttribute('autocorrect')
    ]));
    assert.deepEqual(keyboards, [
      [INCHES, 'decimal', 'off', false, 'off', 'off'],
      [MILLIMETRES, 'decimal', 'off', false, 'off', 'off']
    ]);
  });
});
