// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Offline use and updates: the service worker and its caches.
'use strict';
const { afterEach } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { coreFile, expected, site, startServer, openPage, waitForText } = require('../harness');
const { useEngine, casesIn, drivable, only, typeRoad } = require('../browsing');

// several pages open at once in one browser's storage, which a WebKitWebDriver session, one
// window, does not give
const onePage = only(['chromium', 'firefox'], "several pages at once in one browser's storage: a WebKitWebDriver session has one window");
const { describe, it } = casesIn({
  "a new version's core, however long the server let the browser keep the old one": onePage,
  'two deployments on one origin both work offline': onePage,
  'a cache the browser emptied is filled again at the next visit': onePage,
});

const { INCHES, MILLIMETRES_RESULT } = expected;
const browsing = useEngine();
const { freshContext } = browsing;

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
    const page = drivable(await openPage(context, url));
    await page.evaluate(() => navigator.serviceWorker.ready);
    // the worker takes the page over once it has cached the site
    await page.waitFor(() => navigator.serviceWorker.controller !== null);
    return page;
  }
  async function converts(context, url) {
    const page = drivable(await openPage(context, url));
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
      const page = await browsing.open(url);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      // the worker takes the page over once it has cached the site
      await page.waitFor(() => navigator.serviceWorker.controller !== null);
      const cached = await cacheNames(page);
      assert.equal(cached.length, 1);

      await own.stop();
      await page.visit(url);
      await typeRoad(page, INCHES, [...'1.1/2']);
      await waitForText(page, MILLIMETRES_RESULT, '38.1');

      // the next version: another page, another service worker, another cache
      fs.appendFileSync(path.join(copy, 'index.html'), '<!-- next -->\n');
      release(copy, 'next');
      own = await startServer(copy, { port });
      await page.visit(url);
      await page.evaluate(async () => {
        await (await navigator.serviceWorker.getRegistration()).update();
      });
      await page.waitFor(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old && names[0].includes('next');
      }, cached[0]);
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
      const updated = drivable(await openPage(context, url));
      await updated.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await updated.waitForFunction(async () => (await caches.keys()).some((each) => each.includes('next')), { polling: 100 });
      await updated.waitForFunction(async () => (await caches.keys()).length === 1, { polling: 100 });
      await updated.close();
      const online = drivable(await openPage(context, url));
      assert.deepEqual(await coreOf(online), { fetched: next, cached: next });
      await online.close();

      await own.stop();
      const offline = drivable(await openPage(context, url));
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
