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
  browserName,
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

describe('the message', () => {
  const closers = {
    Enter: (page) => page.keyboard.press('Enter'),
    Escape: (page) => page.keyboard.press('Escape'),
    'a click on OK': (page) => page.click('dialog button'),
  };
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
          lines: [...node.querySelectorAll('p')].map((line) => line.textContent),
          buttons: [...node.querySelectorAll('button')].map((button) => button.textContent),
          lang: node.closest('[lang]').getAttribute('lang'),
          modal: node.matches(':modal'),
          focused: node.contains(document.activeElement),
        }));
        assert.deepEqual(shown, {
          title: expected.MESSAGE_TITLE,
          lines: expected.MESSAGE_TEXT.split('\n'),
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
      for (const node of document.querySelectorAll('[role=status]')) {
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
      assert.equal(node?.description, description, entry);
    }

    await paste(page, INCHES, '3./8');
    await page.waitForSelector('dialog[open]');
    const tree = nodesOf(await page.accessibility.snapshot({ interestingOnly: false }));
    const dialog = tree.find((node) => node.role === 'dialog');
    console.log('accessibility tree of the message:', JSON.stringify(dialog));
    assert.equal(dialog?.name, expected.MESSAGE_TITLE);
    assert.equal(dialog?.modal, true);
    assert.equal(dialog?.description, expected.MESSAGE_TEXT.replace('\n', ' ').replace(/ +/g, ' '));
    const buttons = nodesOf(dialog).filter((node) => node.role === 'button').map((node) => node.name);
    assert.deepEqual(buttons, expected.MESSAGE_BUTTONS);
    // while the message is open, nothing else of the page is there to be read
    assert.equal(tree.some((node) => node.role === 'textbox'), false);
  });
});

describe('axe-core, WCAG 2.2 A and AA', () => {
  const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  async function violations(page) {
    // evaluated by the driver, which the page's Content-Security-Policy lets through
    await page.evaluate(axeSource);
    const results = await page.evaluate(() => window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    }));
    return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
  }
  const states = {
    'at rest': async (page) => {
      await typeRoad(page, MILLIMETRES, [...'100']);
      await waitForText(page, expected.INCHES_RESULT, '3.937008');
    },
    'with the message open': async (page) => {
      await paste(page, INCHES, '3./8');
      await page.waitForSelector('dialog[open]');
    },
    'with the credits open': async (page) => {
      await page.click('summary');
      await page.waitForSelector('details[open]');
    },
  };
  for (const [state, reach] of Object.entries(states)) {
    for (const width of [800, 320]) {
      it(`${state}, ${width} px wide`, async () => {
        const page = await fresh({ width });
        await reach(page);
        assert.deepEqual(await violations(page), []);
        // nothing wider than the window: no sideways scrolling
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
      });
    }
  }

  it('in the dark colour scheme, at rest and with the message open', async () => {
    const dark = await launchBrowser({ dark: true });
    try {
      for (const reach of [states['at rest'], states['with the message open']]) {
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
      [INCHES, 'text', 'off', false, 'off', 'off'],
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

describe('the nearest fraction', () => {
  it('under the inch result, at the precision picked, remembered', async () => {
    const context = await freshContext();
    const page = await fresh({}, context);
    await typeRoad(page, MILLIMETRES, [...'100']);
    const line = () => page.$eval('.nearest-line', (node) => node.textContent);
    assert.equal(await line(), '3.15/16 in, which is 0.0125 mm longer (100.0125 mm)');
    await page.select('select', '8');
    assert.equal(await line(), '3.7/8 in, which is 1.575 mm shorter (98.425 mm)');
    // exact already: no line
    await paste(page, MILLIMETRES, '38.1');
    await waitForText(page, expected.INCHES_RESULT, '1.1/2');
    assert.equal(await line(), '');

    const again = await fresh({}, context);
    assert.equal(await again.$eval('select', (node) => node.value), '8');
  });
});

describe('offline and updates', () => {
  it('converts with the server gone, and a new version replaces the cache', async () => {
    // a server of its own, on a port it keeps: the update comes from the same address
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-site-'));
    fs.cpSync(site, copy, { recursive: true });
    let own = await startServer(copy);
    const { port } = own;
    const url = own.url;
    const cacheNames = (page) => page.evaluate(() => caches.keys());
    try {
      const context = await freshContext();
      const first = await openPage(context, url);
      await first.evaluate(() => navigator.serviceWorker.ready);
      // the worker takes the page over once it has cached the site
      await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const cached = await cacheNames(first);
      assert.equal(cached.length, 1);
      await first.close();

      await own.stop();
      const offline = await openPage(context, url);
      await typeRoad(offline, INCHES, [...'1.1/2']);
      await waitForText(offline, MILLIMETRES_RESULT, '38.1');
      await offline.close();

      // the next version: another page, another service worker, another cache
      fs.appendFileSync(path.join(copy, 'index.html'), '<!-- next -->\n');
      execFileSync('python3', [process.env.INCHMM_MAKE_SERVICE_WORKER,
        process.env.INCHMM_SERVICE_WORKER_TEMPLATE, copy, 'next'
      ]);
      own = await startServer(copy, { port });
      const updated = await openPage(context, url);
      await updated.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await updated.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old && names[0].startsWith('inchmm-next-');
      }, { polling: 100, timeout: 20000 }, cached[0]);
      await updated.close();
    } finally {
      await own.stop().catch(() => {});
      fs.rmSync(copy, { recursive: true, force: true });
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
      return { name: text.name, display: text.display, sizes, declared: text.icons.map((icon) => icon.sizes) };
    });
    assert.equal(manifest.name, expected.CAPTION);
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.sizes, ['192x192', '512x512']);
    assert.deepEqual(manifest.declared, manifest.sizes);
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
  const huge = '1'.repeat(1 << 20);
  const cases = [
    [INCHES, 'I', huge],
    [MILLIMETRES, 'M', huge],
    [INCHES, 'I', '1\u00002'],
    [MILLIMETRES, 'M', '38\u0000.1'],
  ];
  const results = linuxResults(cases.map(([, column, text]) => `${column}\t${text}`));
  cases.forEach(([entry, , text], index) => {
    const what = text.length > 100 ? `a paste of ${text.length} characters` : JSON.stringify(text);
    it(`${what} into ${entry} converts whole`, async () => {
      const page = await fresh();
      await paste(page, entry, text);
      await waitForText(page, RESULT_OF[entry], results[index]);
      // and the page still answers the next key
      await page.keyboard.press('End');
      await page.keyboard.press('Backspace');
      const shorter = linuxResults([`${entry === INCHES ? 'I' : 'M'}\t${text.slice(0, -1)}`])[0];
      await waitForText(page, RESULT_OF[entry], shorter);
      assert.deepEqual(page.errors, []);
    });
  });
});
