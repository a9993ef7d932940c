// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Each result: its unit, its copy button, and selected whole at a click.
'use strict';
const assert = require('node:assert/strict');
const { expected, focus, textOf, waitForText, allowClipboard, withNamed } = require('../harness');
const { useEngine, casesIn, only, typeRoad } = require('../browsing');

const { describe, it } = casesIn({});

const { INCHES, MILLIMETRES, MILLIMETRES_RESULT } = expected;
const { fresh } = useEngine();

describe('each result', () => {
  it('is selected whole at a click, to be copied', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'2.75']);
    await page.click(`[aria-label="${MILLIMETRES_RESULT}"]`);
    // WebKit's selection of a block ends with its line break
    assert.equal((await page.evaluate(() => window.getSelection().toString())).trimEnd(), '69.85');
  });

  it('shows its unit beside it, outside what is copied and said', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'2.75']);
    for (const [result, unit] of Object.entries(expected.UNIT)) {
      const shown = await page.evaluate(withNamed((wanted) => {
        const node = named(wanted);
        const unit = node.parentElement.querySelector('.unit');
        return { unit: unit.textContent, hidden: unit.getAttribute('aria-hidden'), inside: node.contains(unit) };
      }), result);
      assert.deepEqual(shown, { unit, hidden: 'true', inside: false }, result);
    }
    assert.equal(await textOf(page, MILLIMETRES_RESULT), '69.85');
    // the largest text of the page
    const sizes = await page.evaluate(() => {
      const size = (node) => parseFloat(getComputedStyle(node).fontSize);
      const result = document.querySelector('output');
      const others = [...document.querySelectorAll('body *')].filter((node) => node.getClientRects().length && !result.contains(node) && [...node.childNodes].some((child) => child.nodeType === Node.TEXT_NODE && child.textContent.trim()));
      return { result: size(result), largestOther: Math.max(...others.map(size)) };
    });
    assert.ok(sizes.result > sizes.largestOther, JSON.stringify(sizes));
  });

  it('is copied at its button, which says so, and pastes into the other entry', async () => {
    const page = await fresh();
    await allowClipboard(page);
    await typeRoad(page, INCHES, [...'2.75']);
    const copy = `button[aria-label="${expected.COPY[MILLIMETRES_RESULT]}"]`;
    await page.click(copy);
    await page.waitFor((button, text) => document.querySelector(button).nextElementSibling.textContent === text, copy, expected.PAGE.copied);
    assert.equal(await page.evaluate((button) => document.querySelector(button).nextElementSibling.getAttribute('role'), copy), 'status');
    await focus(page, MILLIMETRES);
    await page.pasteKeys();
    await waitForText(page, expected.INCHES_RESULT, '2.3/4');
    assert.equal(await textOf(page, MILLIMETRES), '69.85');
  });
});
