// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page in a real browser (INCHMM_BROWSER: chromium or firefox), each case on a fresh page:
// typed into key by key, read from its result boxes, its message, what a screen reader is
// given, axe-core's WCAG 2.2 A and AA checks, offline use and updates, the manifest, and
// entries no one should type.
'use strict';
const { describe, it, before, after, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const {
  afterLines,
  browserName,
  coreFile,
  isCore,
  expected,
  creditsLines,
  site,
  startServer,
  launchBrowser,
  openPage,
  box,
  textOf,
  waitForText,
  paste,
  allowClipboard,
  pressPaste,
  pasteFromClipboard,
  linuxResults,
} = require('./harness');

const chromium = browserName === 'chromium';
const { INCHES, MILLIMETRES, MILLIMETRES_RESULT, RESULT_OF } = expected;

let server;
let browser;
before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// Each case in a browser context of its own: its own storage, caches and service workers.
let contexts = [];
afterEach(async () => {
  await Promise.all(contexts.map((context) => context.close()));
  contexts = [];
});
async function freshContext() {
  const context = await browser.createBrowserContext();
  contexts.push(context);
  return context;
}
async function fresh(options, context) {
  return openPage(context || await freshContext(), server.url, options);
}

// Types the keys one at a time, reading the result once the entry holds each one.
async function typeRoad(page, entry, keys) {
  const shown = [];
  const input = await box(page, entry);
  await input.focus();
  let typed = await input.evaluate((node) => node.value);
  for (const key of keys) {
    await page.keyboard.type(key);
    typed += key;
    await page.waitForFunction((node, text) => node.value === text, {}, input, typed);
    shown.push(await textOf(page, RESULT_OF[entry]));
  }
  return shown;
}

// Holds the page's requests for its core until released; each is then answered as answer()
// says, or by the server where it says nothing.
async function holdCore(page, answer = () => null) {
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  page.on('request', async (request) => {
    if (isCore(request.url())) {
      await held;
      const response = answer();
      if (response) {
        await request.respond(response);
        return;
      }
    }
    await request.continue();
  });
  return release;
}

// No service worker left to answer for the server: the next page's requests reach it.
async function unregisterWorkers(page) {
  await page.evaluate(async () => {
    for (const registration of await navigator.serviceWorker.getRegistrations()) await registration.unregister();
  });
}

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// What axe-core finds against WCAG 2.2 A and AA.
async function violations(page) {
  // evaluated by the driver, which the page's Content-Security-Policy lets through
  await page.evaluate(axeSource);
  const results = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  }));
  return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
}

describe('typing', () => {
  for (const { entry, typed, shown } of expected.ROADS) {
    it(`${typed} into ${entry}, key by key`, async () => {
      const page = await fresh();
      assert.deepEqual(await typeRoad(page, entry, [...typed]), shown);
      assert.deepEqual(page.errors, []);
    });
  }

  it('the entries of both columns', async () => {
    const page = await fresh();
    for (const { entry, text, result } of expected.ENTRIES) {
      const input = await box(page, entry);
      await input.evaluate((node) => node.select());
      await page.keyboard.press('Backspace');
      await typeRoad(page, entry, [...text]);
      await waitForText(page, RESULT_OF[entry], result);
    }
  });

  it('the core fetched once', async () => {
    const page = await fresh();
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    assert.equal(fetched.filter(isCore).length, 1);
  });

  it('what was typed before the core loaded', async () => {
    const page = await (await freshContext()).newPage();
    // the page's own script arrives last: the entry has its text by then
    await page.setRequestInterception(true);
    let typed;
    const ready = new Promise((resolve) => { typed = resolve; });
    page.on('request', async (request) => {
      if (request.url().endsWith('/inchmm.js')) await ready;
      request.continue();
    });
    // the page's own script holds up the end of its loading: it is not waited for
    const loaded = page.goto(server.url);
    await page.waitForSelector('input');
    await (await box(page, INCHES)).type('2.3/4');
    assert.equal(await textOf(page, MILLIMETRES_RESULT), '');
    typed();
    await loaded;
    await page.waitForSelector('html[data-ready]');
    await waitForText(page, MILLIMETRES_RESULT, '69.85');
  });
});

describe("the page's own files only", () => {
  it('no request for another host, no inline script, nothing its policy blocks', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'1.1/2']);
    await typeRoad(page, MILLIMETRES, [...'100']);
    await paste(page, INCHES, '3./8');
    await page.waitForSelector('dialog[open]');
    await page.keyboard.press('Escape');
    const origin = new URL(server.url).origin;
    assert.deepEqual(page.requested.filter((address) => new URL(address).origin !== origin), []);
    assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
    // a script slipped into the page does not run
    const ran = await page.evaluate(() => {
      // an inline script runs as it is inserted; a blocked one is reported afterwards
      const reported = new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective), { once: true });
      });
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true;';
      document.head.append(script);
      return window.inlineRan === true ? 'ran' : reported;
    });
    assert.match(ran, /^script-src/);
  });
});

const closers = {
  Enter: (page) => page.keyboard.press('Enter'),
  Escape: (page) => page.keyboard.press('Escape'),
  'a click on OK': (page) => page.click('dialog button'),
  'a click on its text, then Enter': async (page) => {
    await page.click('dialog p');
    await page.keyboard.press('Enter');
  },
};
describe('the message', () => {
  for (const text of ['./', '3./8', '/2']) {
    for (const [closer, close] of Object.entries(closers)) {
      it(`"${text}", closed by ${closer}`, async () => {
        const page = await fresh();
        await typeRoad(page, INCHES, ['2', '.', '7', '5']);
        await waitForText(page, MILLIMETRES_RESULT, '69.85');
        await paste(page, INCHES, text);
        const dialog = await page.waitForSelector('dialog[open]');
        const shown = await dialog.evaluate((node) => ({
          title: node.querySelector('h2').textContent,
          lines: [...node.querySelectorAll('p:not([lang=en])')].map((line) => line.textContent),
          english: [...node.querySelectorAll('p[lang=en]')].map((line) => line.textContent),
          buttons: [...node.querySelectorAll('button')].map((button) => button.textContent),
          lang: node.closest('[lang]').getAttribute('lang'),
          modal: node.matches(':modal'),
          focused: node.contains(document.activeElement),
        }));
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
        await page.waitForSelector('dialog:not([open])');
        const entry = await box(page, INCHES);
        assert.deepEqual(await entry.evaluate((node) => ({
          focused: document.activeElement === node,
          selection: [node.selectionStart, node.selectionEnd],
          text: node.value,
        })), { focused: true, selection: [0, text.length], text });
        assert.equal(await textOf(page, MILLIMETRES_RESULT), '69.85');

        // still rejected after one more key: the message again
        assert.deepEqual(linuxResults([`I\t${text}9`]), ['(rejected)']);
        await page.keyboard.press('End');
        await page.keyboard.type('9');
        await page.waitForSelector('dialog[open]');
        await page.keyboard.press('Escape');
        await page.waitForSelector('dialog:not([open])');
        // the next key replaces the whole entry
        await page.keyboard.type('2');
        await waitForText(page, MILLIMETRES_RESULT, '50.8');
      });
    }
  }
});

describe('the message takes the keys', () => {
  // Each way to close the message with the key "2" typed right after it: a key's press sent
  // before the closing key has been let go, as a quick typist does.
  const thenTwo = (key) => (page) => Promise.all([page.keyboard.press(key), page.keyboard.type('2')]);
  const closeThenType = {
    Enter: thenTwo('Enter'),
    Escape: thenTwo('Escape'),
    'a click on OK': async (page) => {
      await page.click('dialog button');
      await page.keyboard.type('2');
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
      await page.waitForSelector('dialog[open]');
      // Firefox would find in the page at "/" and "'", and take the focus away from it
      await page.keyboard.type("/'x");
      assert.deepEqual(await page.evaluate(() => [document.hasFocus(), document.querySelector('dialog').open]), [true, true]);
      await closeAndType(page);
      await waitForText(page, MILLIMETRES_RESULT, '50.8');
      assert.equal(await textOf(page, INCHES), '2');
      assert.equal(await page.$('dialog[open]'), null);
    });
  }
});

// Every node of the accessibility tree, flattened.
function nodesOf(tree) {
  return tree ? [tree, ...(tree.children || []).flatMap(nodesOf)] : [];
}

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

  it('the accessibility tree of the results and the message', { skip: !chromium && 'Chromium exposes its tree to puppeteer' }, async () => {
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

describe('axe-core, WCAG 2.2 A and AA', () => {
  const states = {
    'at rest': async (page) => {
      await typeRoad(page, MILLIMETRES, [...'100']);
      await waitForText(page, expected.INCHES_RESULT, '3.937008');
    },
    'with the message open': async (page) => {
      await paste(page, INCHES, '3./8');
      await page.waitForSelector('dialog[open]');
    },
    'with the nearest fractions and what was read shown': async (page) => {
      await paste(page, MILLIMETRES, '100');
      // a nearest fraction for the inches, and a foot mark left out
      await paste(page, INCHES, "2.753'");
      await page.waitForFunction(() => [...document.querySelectorAll('.nearest-line, .read-as')].filter((node) => node.textContent).length === 3);
    },
    'after a copy': async (page) => {
      await allowClipboard(page);
      await paste(page, INCHES, '2.75');
      await waitForText(page, MILLIMETRES_RESULT, '69.85');
      const copy = await page.waitForSelector(`button[aria-label="${expected.COPY[MILLIMETRES_RESULT]}"]`);
      await copy.click();
      await page.waitForFunction((button) => button.nextElementSibling.textContent !== '', {}, copy);
    },
    'with the credits open': async (page) => {
      await page.click('summary');
      await page.waitForSelector('details[open]');
    },
  };
  for (const [state, reach] of Object.entries(states)) {
    // 200 %: an 800 px window zoomed in, as 400 CSS px at twice the pixels
    for (const [width, scale, size] of [
        [800, 1, '800 px wide'],
        [320, 1, '320 px wide'],
        [400, 2, 'at 200 %']
      ]) {
      it(`${state}, ${size}`, async () => {
        const page = await fresh({ width, scale });
        await reach(page);
        assert.deepEqual(await violations(page), []);
        // nothing wider than the window: no sideways scrolling
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
      });
    }
  }

  it('in the dark colour scheme, at rest, with the message open, with the nearest fractions shown', async () => {
    const dark = await launchBrowser({ dark: true });
    try {
      for (const reach of [states['at rest'], states['with the message open'], states['with the nearest fractions and what was read shown']]) {
        const page = await openPage(await dark.createBrowserContext(), server.url);
        assert.equal(await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), true);
        await reach(page);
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

describe('the credits and the results', () => {
  it('the credits open from the keyboard, before the entries in the tab order', async () => {
    const page = await fresh();
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => [document.activeElement.tagName, document.activeElement.getAttribute('aria-label')]);
    assert.deepEqual(focused, ['SUMMARY', 'Credits']);
    await page.keyboard.press('Enter');
    await page.waitForSelector('details[open]');
    assert.deepEqual(await page.$$eval('details p', (lines) => lines.map((line) => line.textContent)), creditsLines());
    await page.keyboard.press('Tab');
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

  it('a result is selected whole at a click, to be copied', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'2.75']);
    await (await box(page, MILLIMETRES_RESULT)).click();
    assert.equal(await page.evaluate(() => window.getSelection().toString()), '69.85');
  });
});

// What the page shows beside and under an entry's result, found from the entry, in its column.
const under = (page, entry, selector) => box(page, entry).then((input) => input.evaluate((node, wanted) => node.closest('section').querySelector(wanted).textContent, selector));
const lineUnder = (page, entry) => under(page, entry, '.nearest-line');
// Waits until the nearest line under the entry's result shows the text; on a time-out, says
// what it showed.
async function waitForLine(page, entry, line) {
  await page.waitForFunction((node, text) => node.closest('section').querySelector('.nearest-line').textContent === text, {}, await box(page, entry), line)
    .catch(async () => assert.fail(`under ${entry}: "${await lineUnder(page, entry)}", not "${line}"`));
}
const nearestOf = (typed) => expected.NEAREST.find((row) => row.typed === typed);

describe('the nearest fraction', () => {
  it('under each result, at the precision picked', async () => {
    const page = await fresh();
    for (const { entry, typed, precision, line } of expected.NEAREST) {
      await page.select('select', precision);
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
    await page.waitForSelector('dialog[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog:not([open])');
    await page.select('select', '8');
    const atEighths = expected.NEAREST.find((row) => row.typed === '100' && row.precision === '8');
    await waitForLine(page, MILLIMETRES, atEighths.line);
    assert.equal(await page.$('dialog[open]'), null);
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

    const page = await context.newPage();
    const release = await holdCore(page);
    const loaded = page.goto(server.url);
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

describe('each result', () => {
  it('shows its unit beside it, outside what is copied and said', async () => {
    const page = await fresh();
    await typeRoad(page, INCHES, [...'2.75']);
    for (const [result, unit] of Object.entries(expected.UNIT)) {
      const shown = await (await box(page, result)).evaluate((node) => {
        const unit = node.parentElement.querySelector('.unit');
        return { unit: unit.textContent, hidden: unit.getAttribute('aria-hidden'), inside: node.contains(unit) };
      });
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
    const copy = await page.waitForSelector(`button[aria-label="${expected.COPY[MILLIMETRES_RESULT]}"]`);
    await copy.click();
    await page.waitForFunction((button, text) => button.nextElementSibling.textContent === text, {}, copy, expected.PAGE.copied);
    assert.equal(await copy.evaluate((node) => node.nextElementSibling.getAttribute('role')), 'status');
    await (await box(page, MILLIMETRES)).focus();
    await pressPaste(page);
    await waitForText(page, expected.INCHES_RESULT, '2.3/4');
    assert.equal(await textOf(page, MILLIMETRES), '69.85');
  });
});

describe('on a phone', { skip: !chromium && 'touch and a phone\'s screen are emulated in Chromium' }, () => {
  // A phone's screen, touch, and the pointer it reports; height is what the keyboard leaves.
  async function phone({ width = 360, height = 780, scale = 3 } = {}) {
    const page = await (await freshContext()).newPage();
    await page.emulate({
      viewport: { width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true },
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
    });
    await page.goto(server.url);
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
    await page.waitForFunction(() => document.querySelector('.nearest-line:not(:empty)'));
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
      for (const { entry, typed } of [expected.NEAREST.find((row) => row.entry === MILLIMETRES && row.line), expected.NEAREST.find((row) => row.entry === INCHES && row.line)]) {
        const input = await box(page, entry);
        await input.tap();
        await page.keyboard.type(typed);
        await page.waitForFunction((node, wanted) => node.closest('section').querySelector('.nearest-line').textContent !== '', {}, input);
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
      const states = await page.evaluate(`(() => {
        const credits = document.querySelector('details');
        credits.querySelector('summary').click();
        const opened = credits.open;
        (${close})();
        return [opened, credits.open];
      })()`);
      assert.deepEqual(states, [true, false]);
    });
  }
});

describe('offline and updates', () => {
  // A copy of the site in a folder of its own, removed after the case; where a version is
  // given, it is that version, with its own worker.
  const copies = [];
  afterEach(() => {
    for (const copy of copies.splice(0)) fs.rmSync(copy, { recursive: true, force: true });
  });

  function copySite(folder = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-site-')), version = null) {
    fs.cpSync(site, folder, { recursive: true });
    if (version) release(folder, version);
    copies.push(folder);
    return folder;
  }

  function release(folder, version) {
    execFileSync('python3', [process.env.INCHMM_MAKE_SERVICE_WORKER, process.env.INCHMM_SERVICE_WORKER_TEMPLATE, folder, version]);
  }
  const digest = (bytes) => require('node:crypto').createHash('sha256').update(bytes).digest('hex');
  // The core the page has, as its worker answers for it, and as its cache keeps it.
  const coreOf = (page) => page.evaluate(async (name) => {
    const hex = async (response) => response && [...new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()))]
      .map((byte) => byte.toString(16).padStart(2, '0')).join('');
    const url = new URL(name, location.href).href;
    return { fetched: await hex(await fetch(url)), cached: await hex(await caches.match(url)) };
  }, coreFile);
  async function controlled(context, url) {
    const page = await openPage(context, url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // the worker takes the page over once it has cached the site
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return page;
  }
  async function converts(context, url) {
    const page = await openPage(context, url);
    await typeRoad(page, INCHES, [...'1.1/2']);
    await waitForText(page, MILLIMETRES_RESULT, '38.1');
    await page.close();
  }
  const cacheNames = (page) => page.evaluate(() => caches.keys());

  it('converts with the server gone, and a new version replaces the cache', async () => {
    const copy = copySite();
    // a server of its own, on a port it keeps: the update comes from the same address
    let own = await startServer(copy);
    const { port, url } = own;
    try {
      const context = await freshContext();
      const first = await controlled(context, url);
      const cached = await cacheNames(first);
      assert.equal(cached.length, 1);
      await first.close();

      await own.stop();
      await converts(context, url);

      // the next version: another page, another service worker, another cache
      fs.appendFileSync(path.join(copy, 'index.html'), '<!-- next -->\n');
      release(copy, 'next');
      own = await startServer(copy, { port });
      const updated = await openPage(context, url);
      await updated.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await updated.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old && names[0].includes('next');
      }, { polling: 100, timeout: 20000 }, cached[0]);
      await updated.close();
    } finally {
      await own.stop().catch(() => {});
    }
  });

  it("a new version's core, however long the server let the browser keep the old one", async () => {
    const copy = copySite();
    const cache = {
      [coreFile]: 'max-age=31536000'
    };
    let own = await startServer(copy, { cache });
    const { port, url } = own;
    try {
      const context = await freshContext();
      await (await controlled(context, url)).close();
      await own.stop();

      // the next version's core: the same code, with a line of its own
      fs.appendFileSync(path.join(copy, coreFile), '// the next version\n');
      release(copy, 'next');
      const next = digest(fs.readFileSync(path.join(copy, coreFile)));
      own = await startServer(copy, { port, cache });
      const updated = await openPage(context, url);
      await updated.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await updated.waitForFunction(async () => (await caches.keys()).some((each) => each.includes('next')), { polling: 100 });
      await updated.waitForFunction(async () => (await caches.keys()).length === 1, { polling: 100 });
      await updated.close();
      const online = await openPage(context, url);
      assert.deepEqual(await coreOf(online), { fetched: next, cached: next });
      await online.close();

      await own.stop();
      const offline = await openPage(context, url);
      assert.deepEqual(await coreOf(offline), { fetched: next, cached: next });
      await offline.close();
      await converts(context, url);
    } finally {
      await own.stop().catch(() => {});
    }
  });

  it('two deployments on one origin both work offline', async () => {
    const root = copySite(fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-origin-')));
    copySite(path.join(root, 'stable'), 'stable');
    copySite(path.join(root, 'beta'), 'beta');
    const own = await startServer(root);
    try {
      const context = await freshContext();
      for (const deployment of ['stable/', 'beta/']) await (await controlled(context, own.url + deployment)).close();
      await own.stop();
      for (const deployment of ['stable/', 'beta/']) await converts(context, own.url + deployment);
    } finally {
      await own.stop().catch(() => {});
    }
  });

  it('a cache the browser emptied is filled again at the next visit', async () => {
    const copy = copySite();
    const own = await startServer(copy);
    try {
      const context = await freshContext();
      const page = await controlled(context, own.url);
      await page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      // every file of the site in the cache again
      const files = ['./', ...fs.readdirSync(copy).filter((name) => name !== 'serviceworker.js')];
      await page.waitForFunction(async (names) => (await Promise.all(names.map((name) => caches.match(new URL(name, location.href).href))))
        .every(Boolean), { polling: 100 }, files);
      await page.close();
      await own.stop();
      await converts(context, own.url);
    } finally {
      await own.stop().catch(() => {});
    }
  });
});

describe('the manifest', () => {
  it('names the program and its icons', async () => {
    const page = await fresh();
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const response = await fetch(link.href);
      const text = await response.json();
      const sizes = await Promise.all(text.icons.map((icon) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve('unreadable');
        image.src = new URL(icon.src, link.href);
      })));
      const touch = await new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve('unreadable');
        image.src = document.querySelector('link[rel=apple-touch-icon]').href;
      });
      return {
        name: text.name,
        display: text.display,
        id: new URL(text.id, link.href).href,
        scope: new URL(text.scope, link.href).href,
        icons: text.icons.map((icon, index) => [icon.purpose, icon.sizes, sizes[index]]),
        touch,
        themes: [...document.querySelectorAll('meta[name=theme-color]')].map((meta) => meta.media),
      };
    });
    assert.equal(manifest.name, expected.CAPTION);
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual([manifest.id, manifest.scope], [server.url, server.url]);
    assert.deepEqual(manifest.icons, [
      ['any', '192x192', '192x192'],
      ['any', '512x512', '512x512'],
      ['maskable', '512x512', '512x512'],
    ]);
    assert.equal(manifest.touch, '180x180');
    assert.deepEqual(manifest.themes, ['(prefers-color-scheme: light)', '(prefers-color-scheme: dark)']);
  });

  it('Chromium finds the page installable', { skip: !chromium && 'Chromium alone reports it' }, async () => {
    // not in a private context of its own: nothing is installed from one
    const page = await openPage(browser, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
  });
});

describe('what no one should type', () => {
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
      const input = await box(page, entry);
      assert.equal(await input.evaluate((node) => node.value), kept);
      // what the page says of the paste, beneath the entry
      const said = () => under(page, entry, '.notice');
      assert.equal(await said(), notice);
      // the page still answers the next key, and what the paste said goes with it
      await page.keyboard.press('End');
      await page.keyboard.press('Backspace');
      await waitForText(page, RESULT_OF[entry], shorter[index]);
      assert.equal(await said(), '');
      assert.deepEqual(page.errors, []);
    });
  });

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
      assert.deepEqual(page.errors, []);
    });
  });
});

describe('text being composed', () => {
  // Composes the texts one after the other into the entry, over its selection, then commits
  // the last: by Chromium's own input method, or by the events Firefox sends for one.
  async function compose(page, entry, texts, { afterEach }) {
    const input = await box(page, entry);
    await input.evaluate((node) => {
      node.focus();
      node.select();
    });
    if (chromium) {
      const session = await page.createCDPSession();
      for (const text of texts) {
        await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
        await afterEach(text);
      }
      await session.send('Input.insertText', { text: texts.at(-1) });
      return;
    }
    await input.evaluate((node) => node.dispatchEvent(new CompositionEvent('compositionstart', { bubbles: true, data: '' })));
    for (const text of texts) {
      await input.evaluate((node, composed) => {
        node.dispatchEvent(new CompositionEvent('compositionupdate', { bubbles: true, data: composed }));
        node.value = composed;
        node.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: true, inputType: 'insertCompositionText', data: composed }));
      }, text);
      await afterEach(text);
    }
    await input.evaluate((node, composed) => node.dispatchEvent(new CompositionEvent('compositionend', { bubbles: true, data: composed })), texts.at(-1));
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
        await page.waitForFunction((wanted) => document.activeElement.value === wanted, {}, text);
        assert.deepEqual([await textOf(page, MILLIMETRES_RESULT), await page.$('dialog[open]')], ['69.85', null], `while "${text}" is composed`);
      };
      await compose(page, INCHES, texts, { afterEach: unchanged });
      if (result === null) {
        await page.waitForSelector('dialog[open]');
        assert.equal(await textOf(page, INCHES), composed);
      } else {
        await waitForText(page, MILLIMETRES_RESULT, result);
      }
    });
  }
});

describe('when the core cannot be loaded', () => {
  const core = fs.readFileSync(path.join(site, coreFile));
  const failures = {
    'answered 404': { status: 404, contentType: 'text/html', body: '<h1>Not Found</h1>' },
    'answered 500': { status: 500, contentType: 'text/html', body: '<h1>Internal Server Error</h1>' },
    'cut short': { status: 200, contentType: 'text/javascript', body: core.subarray(0, core.length >> 1) },
  };
  for (const [failure, answer] of Object.entries(failures)) {
    it(`${failure}: the page says so, and converts what was typed once a try succeeds`, async () => {
      const page = await (await freshContext()).newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(`${error.message} ${error.stack}`));
      let failing = true;
      const release = await holdCore(page, () => failing && answer);
      const loaded = page.goto(server.url);
      await (await page.waitForSelector('input')).type('2.3/4');
      release();
      const alert = await page.waitForFunction((text) => [...document.querySelectorAll('[role=alert]')]
        .find((node) => node.textContent === text && node.checkVisibility()), {}, expected.PAGE.coreUnavailable);
      assert.equal(await alert.evaluate((node) => node.closest('[lang]').lang), 'en');
      const entries = () => page.$$eval('input', (nodes) => nodes.map((node) => [node.value, node.getAttribute('aria-disabled'), node.readOnly]));
      assert.deepEqual(await entries(), [
        ['2.3/4', 'true', true],
        ['', 'true', true]
      ]);
      assert.deepEqual(await violations(page), []);

      failing = false;
      const retry = await page.waitForFunction((text) => [...document.querySelectorAll('button')].find((node) => node.textContent === text && node.checkVisibility()), {}, expected.PAGE.retry);
      await retry.click();
      await page.waitForSelector('html[data-ready]');
      await waitForText(page, MILLIMETRES_RESULT, '69.85');
      assert.deepEqual(await entries(), [
        ['2.3/4', null, false],
        ['', null, false]
      ]);
      assert.equal(await alert.evaluate((node) => node.checkVisibility()), false);
      await loaded;
      // the browser may report the core's file it refused or could not parse, from no script's
      // line: a script of the page's throws nothing
      assert.deepEqual(errors.filter((error) => /\.js:\d+:\d+/.test(error)), []);
    });
  }
});
