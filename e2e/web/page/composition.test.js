// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Text being composed by an input method is converted once composed.
'use strict';
const assert = require('node:assert/strict');
const { browserName, expected, textOf, waitForText, withNamed } = require('../harness');
const { useEngine, casesIn, only, typeRoad } = require('../browsing');

const { describe, it } = casesIn({});

const { INCHES, MILLIMETRES_RESULT } = expected;
const chromium = browserName === 'chromium';
const { fresh } = useEngine();

describe('text being composed', () => {
  // Composes the texts one after the other into the entry, over its selection, then commits
  // the last: by Chromium's own input method, or by the events Firefox and WebKit send for one.
  async function compose(page, entry, texts, { afterEach }) {
    const inEntry = (fn) => withNamed(`(wanted, ...rest) => (${fn})(named(wanted), ...rest)`);
    await page.evaluate(inEntry((node) => {
      node.focus();
      node.select();
    }), entry);
    if (chromium) {
      const session = await page.createCDPSession();
      for (const text of texts) {
        await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
        await afterEach(text);
      }
      await session.send('Input.insertText', { text: texts.at(-1) });
      return;
    }
    await page.evaluate(inEntry((node) => node.dispatchEvent(new CompositionEvent('compositionstart', { bubbles: true, data: '' }))), entry);
    for (const text of texts) {
      await page.evaluate(inEntry((node, composed) => {
        node.dispatchEvent(new CompositionEvent('compositionupdate', { bubbles: true, data: composed }));
        node.value = composed;
        node.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: true, inputType: 'insertCompositionText', data: composed }));
      }), entry, text);
      await afterEach(text);
    }
    await page.evaluate(inEntry((node, composed) => node.dispatchEvent(new CompositionEvent('compositionend', { bubbles: true, data: composed }))), entry, texts.at(-1));
  }

  for (const [texts, result] of [
      [
        ['3', '3.', '3./', '3./8'], null
      ],
      [
        ['1', '1.', '1.1', '1.1/', '1.1/2'], '38.1'
      ],
    ]) {
    const composed = texts.at(-1);
    it(`"${composed}" is converted once composed, not before`, async () => {
      const page = await fresh();
      await typeRoad(page, INCHES, [...'2.75']);
      const unchanged = async (text) => {
        await page.waitFor((wanted) => document.activeElement.value === wanted, text);
        const open = await page.evaluate(() => document.querySelector('dialog').open);
        assert.deepEqual([await textOf(page, MILLIMETRES_RESULT), open], ['69.85', false], `while "${text}" is composed`);
      };
      await compose(page, INCHES, texts, { afterEach: unchanged });
      if (result === null) {
        await page.waitFor(() => document.querySelector('dialog').open);
        assert.equal(await textOf(page, INCHES), composed);
      } else {
        await waitForText(page, MILLIMETRES_RESULT, result);
      }
    });
  }
});
