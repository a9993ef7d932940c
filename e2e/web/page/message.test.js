// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The input-error message: what it shows, how it closes, and the keys typed at it and after it.
'use strict';
const assert = require('node:assert/strict');
const { expected, textOf, waitForText, paste, linuxResults, withNamed } = require('../harness');
const { useEngine, casesIn, only, typeRoad } = require('../browsing');

const { describe, it } = casesIn({});

const { INCHES, MILLIMETRES_RESULT } = expected;
const { fresh } = useEngine();

const closers = {
  Enter: (page) => page.press('Enter'),
  Escape: (page) => page.press('Escape'),
  'a click on OK': (page) => page.click('dialog button'),
  'a click on its text, then Enter': async (page) => {
    await page.click('dialog p');
    await page.press('Enter');
  },
};
const opened = (page) => page.waitFor(() => document.querySelector('dialog').open);
const closed = (page) => page.waitFor(() => !document.querySelector('dialog').open);

describe('the message', () => {
  for (const text of ['./', '3./8', '/2']) {
    for (const [closer, close] of Object.entries(closers)) {
      it(`"${text}", closed by ${closer}`, async () => {
        const page = await fresh();
        await typeRoad(page, INCHES, ['2', '.', '7', '5']);
        await waitForText(page, MILLIMETRES_RESULT, '69.85');
        await paste(page, INCHES, text);
        await opened(page);
        const shown = await page.evaluate(() => {
          const node = document.querySelector('dialog');
          return {
            title: node.querySelector('h2').textContent,
            lines: [...node.querySelectorAll('p:not([lang=en])')].map((line) => line.textContent),
            english: [...node.querySelectorAll('p[lang=en]')].map((line) => line.textContent),
            buttons: [...node.querySelectorAll('button')].map((button) => button.textContent),
            lang: node.closest('[lang]').getAttribute('lang'),
            modal: node.matches(':modal'),
            focused: node.contains(document.activeElement),
          };
        });
        assert.deepEqual(shown, {
          title: expected.MESSAGE_TITLE,
          lines: expected.MESSAGE_TEXT.split('\n'),
          english: [expected.PAGE.messageInEnglish],
          buttons: expected.MESSAGE_BUTTONS,
          lang: 'fr',
          modal: true,
          focused: true,
        });

        await close(page);
        await closed(page);
        assert.deepEqual(await page.evaluate(withNamed((wanted) => {
          const node = named(wanted);
          return { focused: document.activeElement === node, selection: [node.selectionStart, node.selectionEnd], text: node.value };
        }), INCHES), { focused: true, selection: [0, text.length], text });
        assert.equal(await textOf(page, MILLIMETRES_RESULT), '69.85');

        // still rejected after one more key: the message again
        assert.deepEqual(linuxResults([`I\t${text}9`]), ['(rejected)']);
        await page.press('End');
        await page.typeKeys('9');
        await opened(page);
        await page.press('Escape');
        await closed(page);
        // the next key replaces the whole entry
        await page.typeKeys('2');
        await waitForText(page, MILLIMETRES_RESULT, '50.8');
      });
    }
  }
});

describe('the message takes the keys', () => {
  // Each way to close the message with the key "2" typed right after it: pressed before the
  // closing key has been let go, as a quick typist does.
  const thenTwo = (key) => (page) => page.overlap(key, '2');
  const closeThenType = {
    Enter: thenTwo('Enter'),
    Escape: thenTwo('Escape'),
    'a click on OK': async (page) => {
      await page.click('dialog button');
      await page.typeKeys('2');
    },
    'a click on its text, then Enter': async (page) => {
      await page.click('dialog p');
      await thenTwo('Enter')(page);
    },
  };
  for (const [closer, closeAndType] of Object.entries(closeThenType)) {
    it(`typed while it is open, and the key typed at once after ${closer} replaces the entry`, async () => {
      const page = await fresh();
      await typeRoad(page, INCHES, [...'2.75']);
      await paste(page, INCHES, '3./8');
      await opened(page);
      // Firefox would find in the page at "/" and "'", and take the focus away from it
      await page.typeKeys("/'x");
      assert.deepEqual(await page.evaluate(() => [document.hasFocus(), document.querySelector('dialog').open]), [true, true]);
      await closeAndType(page);
      await waitForText(page, MILLIMETRES_RESULT, '50.8');
      assert.equal(await textOf(page, INCHES), '2');
      assert.equal(await page.evaluate(() => document.querySelector('dialog').open), false);
    });
  }
});
