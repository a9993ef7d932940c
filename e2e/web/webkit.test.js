// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page in WebKit, the engine of every browser on an iPhone, each case in a fresh
// MiniBrowser session: the roads and entries typed key by key, the message, the nearest
// fraction, what the inch reading left out, a result copied and pasted, the core fetched once,
// axe-core's checks, and offline use and an update. What WebKit cannot be made to do here is
// said where the case would stand.
'use strict';
const { describe, it, before, after, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { afterLines, expected, isCore, namedBox, site, startServer } = require('./harness');
const { launchWebKit } = require('./webkit');

const { INCHES, MILLIMETRES, MILLIMETRES_RESULT, RESULT_OF } = expected;

let server;
let webkit;
let sessions = [];
before(async () => {
  server = await startServer();
  webkit = await launchWebKit();
});
after(async () => {
  await webkit?.close();
  await server?.stop();
});
afterEach(async () => {
  await Promise.all(sessions.map((session) => session.close()));
  sessions = [];
});
async function fresh(url = server.url) {
  const session = await webkit.newSession();
  sessions.push(session);
  await session.goto(url);
  return session;
}

// Run in the page with named(wanted) at hand: the box a screen reader gives that name, as the
// other engines' tests find it.
function withNamed(fn) {
  return `function () {
    const named = ${namedBox};
    return (${fn}).apply(null, arguments);
  }`;
}
const textOf = (session, name) => session.evaluate(withNamed((wanted) => {
  const node = named(wanted);
  return node.tagName === 'INPUT' ? node.value : node.textContent;
}), name);
const waitForText = (session, name, text) => session.waitFor(withNamed((wanted, shown) => {
  const node = named(wanted);
  return (node.tagName === 'INPUT' ? node.value : node.textContent) === shown;
}), name, text).catch(async () => assert.fail(`"${name}" shows "${await textOf(session, name)}", not "${text}"`));
const focus = (session, name) => session.evaluate(withNamed((wanted) => named(wanted).focus()), name);
// Replaces the entry's text at once, as a paste does.
const paste = (session, name, text) => session.evaluate(withNamed((wanted, pasted) => {
  const node = named(wanted);
  node.focus();
  node.value = pasted;
  node.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', bubbles: true }));
}), name, text);
// What the page shows under an entry's result, in its column.
const under = (session, name, selector) => session.evaluate(withNamed((wanted, what) => named(wanted).closest('section').querySelector(what).textContent), name, selector);

// Types the keys one at a time, reading the result once the entry holds each one.
async function typeRoad(session, entry, keys) {
  await focus(session, entry);
  let typed = await textOf(session, entry);
  const shown = [];
  for (const key of keys) {
    await session.press(key);
    typed += key;
    await waitForText(session, entry, typed);
    shown.push(await textOf(session, RESULT_OF[entry]));
  }
  return shown;
}

describe('typing', () => {
  for (const { entry, typed, shown } of expected.ROADS) {
    it(`${typed} into ${entry}, key by key`, async () => {
      const session = await fresh();
      assert.deepEqual(await typeRoad(session, entry, [...typed]), shown);
    });
  }

  it('the entries of both columns', async () => {
    const session = await fresh();
    for (const { entry, text, result } of expected.ENTRIES) {
      await session.evaluate(withNamed((wanted) => named(wanted).select()), entry);
      await session.press('Backspace');
      await typeRoad(session, entry, [...text]);
      await waitForText(session, RESULT_OF[entry], result);
    }
  });

  it('the core fetched once', async () => {
    const session = await fresh();
    const fetched = await session.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    assert.equal(fetched.filter(isCore).length, 1);
  });
});

describe('the message', () => {
  const closers = {
    Enter: (session) => session.press('Enter'),
    Escape: (session) => session.press('Escape'),
    'a click on OK': (session) => session.click('dialog button'),
  };
  for (const [closer, close] of Object.entries(closers)) {
    it(`"3./8", closed by ${closer}`, async () => {
      const session = await fresh();
      await typeRoad(session, INCHES, [...'2.75']);
      await paste(session, INCHES, '3./8');
      await session.waitFor(() => document.querySelector('dialog').open);
      const shown = await session.evaluate(() => {
        const dialog = document.querySelector('dialog');
        return {
          title: dialog.querySelector('h2').textContent,
          lines: [...dialog.querySelectorAll('p:not([lang=en])')].map((line) => line.textContent),
          english: [...dialog.querySelectorAll('p[lang=en]')].map((line) => line.textContent),
          modal: dialog.matches(':modal'),
          focused: dialog.contains(document.activeElement),
        };
      });
      assert.deepEqual(shown, {
        title: expected.MESSAGE_TITLE,
        lines: expected.MESSAGE_TEXT.split('\n'),
        english: [expected.PAGE.messageInEnglish],
        modal: true,
        focused: true,
      });
      // a character typed at it goes nowhere
      await session.press('/');
      await close(session);
      const entry = await session.evaluate(withNamed((wanted) => {
        const node = named(wanted);
        return [document.activeElement === node, node.selectionStart, node.selectionEnd, node.value];
      }), INCHES);
      assert.deepEqual(entry, [true, 0, 4, '3./8']);
      await session.press('2');
      await waitForText(session, MILLIMETRES_RESULT, '50.8');
    });
  }
});

describe('beside and under the results', () => {
  it('the nearest fraction, at the precision picked', async () => {
    const session = await fresh();
    for (const { entry, typed, precision, line } of expected.NEAREST) {
      await session.click(`select option[value="${precision}"]`);
      await paste(session, entry, typed);
      await session.waitFor(withNamed((wanted, text) => named(wanted).closest('section').querySelector('.nearest-line').textContent === text), entry, line)
        .catch(async () => assert.fail(`${typed} in ${entry} at 1/${precision}: "${await under(session, entry, '.nearest-line')}", not "${line}"`));
    }
  });

  for (const { typed, result, note } of expected.PAGE.readAs) {
    it(`"${typed}" gives ${result} mm, ${note ? 'and says what was read' : 'and says nothing more'}`, async () => {
      const session = await fresh();
      await typeRoad(session, INCHES, [...typed]);
      await waitForText(session, MILLIMETRES_RESULT, result);
      await session.evaluateAsync(afterLines);
      assert.equal(await under(session, INCHES, '.read-as'), note);
    });
  }

  it('a result copied at its button, which says so, pasted into the other entry', async () => {
    const session = await fresh();
    await typeRoad(session, INCHES, [...'2.75']);
    await session.click(`button[aria-label="${expected.COPY[MILLIMETRES_RESULT]}"]`);
    await session.waitFor((name, text) => document.querySelector(`button[aria-label="${name}"]`).nextElementSibling.textContent === text, expected.COPY[MILLIMETRES_RESULT], expected.PAGE.copied);
    await focus(session, MILLIMETRES);
    await session.pasteKeys();
    await waitForText(session, expected.INCHES_RESULT, '2.3/4');
  });
});

describe('axe-core, WCAG 2.2 A and AA', () => {
  const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  const states = {
    'at rest': (session) => typeRoad(session, MILLIMETRES, [...'100']),
    'with the message open': async (session) => {
      await paste(session, INCHES, '3./8');
      await session.waitFor(() => document.querySelector('dialog').open);
    },
  };
  for (const [state, reach] of Object.entries(states)) {
    it(state, async () => {
      const session = await fresh();
      await reach(session);
      await session.evaluate(`function () { ${axeSource}\n}`);
      const found = await session.evaluateAsync(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
      }).then((results) => results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`)));
      assert.deepEqual(found, []);
    });
  }
});

describe('offline and updates', () => {
  it('converts with the server gone, and a new version replaces the cache', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-site-'));
    fs.cpSync(site, copy, { recursive: true });
    let own = await startServer(copy);
    const { port, url } = own;
    try {
      const session = await fresh(url);
      await session.evaluateAsync(() => navigator.serviceWorker.ready.then(() => true));
      await session.waitFor(() => navigator.serviceWorker.controller !== null);
      const [cached] = await session.evaluateAsync(() => caches.keys());
      await own.stop();
      await session.goto(url);
      await typeRoad(session, INCHES, [...'1.1/2']);
      await waitForText(session, MILLIMETRES_RESULT, '38.1');

      fs.appendFileSync(path.join(copy, 'index.html'), '<!-- next -->\n');
      execFileSync('python3', [process.env.INCHMM_MAKE_SERVICE_WORKER, process.env.INCHMM_SERVICE_WORKER_TEMPLATE, copy, 'next']);
      own = await startServer(copy, { port });
      await session.goto(url);
      await session.evaluateAsync(async () => (await navigator.serviceWorker.getRegistration()).update().then(() => true));
      const deadline = Date.now() + 20000;
      for (;;) {
        const names = await session.evaluateAsync(() => caches.keys());
        if (names.length === 1 && names[0] !== cached && names[0].includes('next')) break;
        assert.ok(Date.now() < deadline, `the caches are ${JSON.stringify(names)}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    } finally {
      await own.stop().catch(() => {});
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });
});

describe('what WebKit cannot be made to do here', () => {
  it('a phone\'s size and touch', { skip: 'MiniBrowser\'s window is at least 447 px wide, and WebDriver gives it no touch screen' }, () => {});
  it('the core failing to load, and text being composed', { skip: 'WebKitWebDriver neither intercepts requests nor composes text' }, () => {});
  it('the accessibility tree', { skip: 'WebKitWebDriver does not give it' }, () => {});
});
