// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page's cases share in every engine: the site's server and the browser, one of each
// for a file of cases, each case on a page of its own (in Chromium and Firefox a browser context
// of its own, with its own storage, caches and service workers; in WebKit a session of its
// own); which engines a case runs in; typing as a person types, axe-core, the lines under a
// result. A page has the same few methods in every engine (evaluate, waitFor, press, overlap,
// typeKeys, pasteKeys, click, addScript, visit, close); in Chromium and Firefox it is puppeteer's page,
// whose whole interface the cases that run only there use.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { browserName, expected, focus, isCore, launchBrowser, openPage, pressPaste, startServer, textOf, withNamed } = require('./harness');

const engines = ['chromium', 'firefox', 'webkit'];

// puppeteer's page with the methods every engine's page has.
function drivable(page) {
  return Object.assign(page, {
    async waitFor(fn, ...args) {
      return (await page.waitForFunction(fn, {}, ...args)).jsonValue();
    },
    press: (key) => page.keyboard.press(key),
    async overlap(key, character) {
      await page.keyboard.down(key);
      await page.keyboard.type(character);
      await page.keyboard.up(key);
    },
    typeKeys: (text) => page.keyboard.type(text),
    pasteKeys: () => pressPaste(page),
    addScript: (source) => page.evaluate(source),
    async visit(url) {
      await page.goto(url);
      await page.waitForSelector('html[data-ready]');
    },
  });
}

// The engine the run is for, started for the file's cases: pages opened, closed after each case.
async function launchEngine() {
  if (browserName === 'webkit') return require('./webkit').launchWebKit();
  const browser = await launchBrowser();
  let contexts = [];
  const freshContext = async () => {
    const context = await browser.createBrowserContext();
    contexts.push(context);
    return context;
  };
  return {
    browser,
    freshContext,
    open: async (url, options, context) => drivable(await openPage(context || await freshContext(), url, options)),
    async closePages() {
      await Promise.all(contexts.map((context) => context.close()));
      contexts = [];
    },
    close: () => browser.close(),
  };
}

// Registers the file's hooks: its server and engine, started for its first case (a file may
// have none in this engine), and the pages of each case, closed after it. fresh() is a fresh
// page of the site, its core loaded; at a width, height and scale where the engine can be given
// them (WebKit's window is at least 447 px wide and at scale 1).
function useEngine() {
  let started = null;
  const shared = { url: null, browser: null };
  const start = () => {
    started ??= (async () => {
      const server = await startServer();
      const engine = await launchEngine();
      Object.assign(shared, { url: server.url, browser: engine.browser });
      return { server, engine };
    })();
    return started;
  };
  test.after(async () => {
    if (!started) return;
    const { server, engine } = await started;
    await engine.close();
    await server.stop();
  });
  test.afterEach(async () => {
    if (started) await (await started).engine.closePages();
  });
  test.beforeEach(start);
  const engine = async () => (await start()).engine;
  return {
    // the site's address, within a case
    get url() {
      return shared.url;
    },
    // Chromium and Firefox alone
    get browser() {
      return shared.browser;
    },
    freshContext: async () => (await engine()).freshContext(),
    fresh: async (options, context) => (await engine()).open((await start()).server.url, options, context),
    open: async (url, options, context) => (await engine()).open(url, options, context),
  };
}

// A case, or a group of them, that runs in some engines only, and why not in the others.
const only = (where, why) => ({ where, why });

// The file's it() and describe(): each case is registered in every engine but those its row of
// the table leaves out (a case's name, or a group's), so that nothing is skipped where it cannot
// run, and each says why. A row naming no case fails.
function casesIn(table) {
  for (const [name, row] of Object.entries(table)) {
    assert.ok(row.where.every((engine) => engines.includes(engine)) && row.why, name);
  }
  const named = new Set();
  let cases = 0;
  const runsHere = (name) => {
    named.add(name);
    return !table[name] || table[name].where.includes(browserName);
  };
  test.after(() => {
    for (const name of Object.keys(table)) assert.ok(named.has(name), `the table names no case "${name}"`);
  });
  // a file run in an engine none of its cases runs in is a list to mend
  process.once('beforeExit', () => {
    if (cases > 0) return;
    console.error(`no case of this file runs in ${browserName}: leave it out of the engine's list in e2e/web/CMakeLists.txt`);
    process.exitCode = 1;
  });
  return {
    it: (name, ...rest) => runsHere(name) && ++cases && test.it(name, ...rest),
    describe: (name, ...rest) => runsHere(name) && ++cases && test.describe(name, ...rest),
  };
}

// Types the keys one at a time, reading the result once the entry holds each one.
async function typeRoad(page, entry, keys) {
  const shown = [];
  await focus(page, entry);
  let typed = await textOf(page, entry);
  for (const key of keys) {
    await page.typeKeys(key);
    typed += key;
    await waitForEntry(page, entry, typed);
    shown.push(await textOf(page, expected.RESULT_OF[entry]));
  }
  return shown;
}
const waitForEntry = (page, entry, text) => page.waitFor(withNamed((wanted, typed) => named(wanted).value === typed), entry, text);

// A choice picked from a list, as the browser makes it.
const pick = (page, selector, value) => page.evaluate((wanted, choice) => {
  const list = document.querySelector(wanted);
  list.value = choice;
  list.dispatchEvent(new Event('input', { bubbles: true }));
  list.dispatchEvent(new Event('change', { bubbles: true }));
}, selector, value);

// Holds the page's requests for its core until released; each is then answered as answer()
// says, or by the server where it says nothing (Chromium and Firefox).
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
  // run by the driver, which the page's Content-Security-Policy lets through
  await page.addScript(axeSource);
  return page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  }).then((results) => results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`)));
}

// Every node of the accessibility tree, flattened.
function nodesOf(tree) {
  return tree ? [tree, ...(tree.children || []).flatMap(nodesOf)] : [];
}

// What the page shows beside and under an entry's result, found from the entry, in its column.
const under = (page, entry, selector) => page.evaluate(withNamed((wanted, what) => named(wanted).closest('section').querySelector(what).textContent), entry, selector);
// Waits until the nearest line under the entry's result shows the text; on a time-out, says
// what it showed.
async function waitForLine(page, entry, line) {
  await page.waitFor(withNamed((wanted, text) => named(wanted).closest('section').querySelector('.nearest-line').textContent === text), entry, line)
    .catch(async () => assert.fail(`under ${entry}: "${await under(page, entry, '.nearest-line')}", not "${line}"`));
}
const nearestOf = (typed) => expected.NEAREST.find((row) => row.typed === typed);

module.exports = {
  useEngine,
  drivable,
  only,
  casesIn,
  typeRoad,
  pick,
  holdCore,
  unregisterWorkers,
  violations,
  nodesOf,
  under,
  waitForLine,
  nearestOf,
};
