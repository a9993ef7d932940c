// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What a screen reader is given: the results as live regions, and the accessibility tree.
'use strict';
const assert = require('node:assert/strict');
const { expected, waitForText, paste } = require('../harness');
const { useEngine, casesIn, only, typeRoad, nodesOf } = require('../browsing');

const { describe, it } = casesIn({
  'the accessibility tree of the results and the message': only(['chromium'], 'Chromium alone gives the driver its accessibility tree'),
});

const { INCHES, MILLIMETRES, MILLIMETRES_RESULT } = expected;
const { fresh } = useEngine();

describe('what a screen reader is given', () => {
  it('the results as live regions, and a key that changes nothing changes no region', async () => {
    const page = await fresh();
    const regions = await page.evaluate((names) => names.map((name) => {
      const node = document.querySelector(`[aria-label="${name}"]`);
      return node && { role: node.getAttribute('role'), described: node.getAttribute('aria-describedby') !== null };
    }), [MILLIMETRES_RESULT, expected.INCHES_RESULT]);
    assert.deepEqual(regions, [{ role: 'status', described: true }, { role: 'status', described: true }]);
    // each change a live region's text makes is what a screen reader says
    await page.evaluate(() => {
      window.changes = [];
      for (const node of document.querySelectorAll('output[role=status]')) {
        new MutationObserver(() => window.changes.push(node.textContent))
          .observe(node, { childList: true, characterData: true, subtree: true });
      }
    });
    await typeRoad(page, INCHES, [...'1.1/2']);
    await waitForText(page, MILLIMETRES_RESULT, '38.1');
    const said = await page.evaluate(() => window.changes);
    // what the road announces: "1" and "1." give 25.4 once
    const road = expected.ROADS.find(({ entry }) => entry === INCHES);
    assert.deepEqual(said, road.announced.filter((result) => result !== null));
  });

  it('the accessibility tree of the results and the message', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'2.75']);
    await typeRoad(page, MILLIMETRES, [...'38.1']);
    const nodes = nodesOf(await page.accessibility.snapshot({ interestingOnly: false }));
    const region = (name) => {
      const node = nodes.find((candidate) => candidate.role === 'status' && candidate.name === name);
      return node && {
        role: node.role,
        name: node.name,
        description: node.description,
        text: nodesOf(node).filter((child) => child.role === 'StaticText').map((child) => child.name).join('')
      };
    };
    const results = [region(MILLIMETRES_RESULT), region(expected.INCHES_RESULT)];
    console.log('accessibility tree of the results:', JSON.stringify(results));
    assert.deepEqual(results.map((node) => node && [node.role, node.name, node.text]), [
      ['status', MILLIMETRES_RESULT, '69.85'],
      ['status', expected.INCHES_RESULT, '1.1/2']
    ]);
    for (const [entry, description] of Object.entries(expected.DESCRIPTION)) {
      const node = nodes.find((candidate) => candidate.role === 'textbox' && candidate.name === entry);
      assert.equal(node?.description, `${description} ${expected.EXAMPLES[entry]}`, entry);
    }

    await paste(page, INCHES, '3./8');
    await page.waitForSelector('dialog[open]');
    const tree = nodesOf(await page.accessibility.snapshot({ interestingOnly: false }));
    const dialog = tree.find((node) => node.role === 'dialog');
    console.log('accessibility tree of the message:', JSON.stringify(dialog));
    assert.equal(dialog?.name, expected.MESSAGE_TITLE);
    assert.equal(dialog?.modal, true);
    assert.equal(dialog?.description, `${expected.MESSAGE_TEXT} ${expected.PAGE.messageInEnglish}`.replace('\n', ' ').replace(/ +/g, ' '));
    const buttons = nodesOf(dialog).filter((node) => node.role === 'button').map((node) => node.name);
    assert.deepEqual(buttons, expected.MESSAGE_BUTTONS);
    // while the message is open, nothing else of the page is there to be read
    assert.equal(tree.some((node) => node.role === 'textbox'), false);
  });
});
