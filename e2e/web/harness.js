// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page's tests share: the site served on 127.0.0.1 by a server they start and stop
// by its PID, Debian's Chromium or Firefox driven by puppeteer-core, and the page's boxes
// found as a person finds them, by the names a screen reader gives them.
'use strict';
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const site = process.env.INCHMM_SITE;
// The page's core, by the name the page gives it, and whether an address asks for it.
const coreFile = site && fs.readFileSync(path.join(site, 'index.html'), 'utf8').match(/<script type="module" src="([^"]+)" data-core>/)[1];
const isCore = (address) => new URL(address).pathname.endsWith(`/${coreFile}`);
const browserName = process.env.INCHMM_BROWSER || 'chromium';

// What every harness expects, from the one expectations file: here by the names a screen
// reader gives the boxes, as a person finds them.
function readExpected() {
  const file = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'tests', 'expected.json'), 'utf8'));
  const controls = Object.fromEntries(file.window.controls.map((control) => [control.name, control]));
  const named = (name) => controls[name].accessibleName;
  const [inches, millimetres] = file.window.columns;
  return {
    CAPTION: file.window.caption,
    INCHES: named(inches.entry),
    MILLIMETRES: named(millimetres.entry),
    MILLIMETRES_RESULT: named(inches.result),
    INCHES_RESULT: named(millimetres.result),
    RESULT_OF: Object.fromEntries(file.window.columns.map((column) => [named(column.entry), named(column.result)])),
    DESCRIPTION: Object.fromEntries(file.window.columns.map((column) => [named(column.entry), controls[column.entry].accessibleDescription])),
    EXAMPLES: Object.fromEntries(file.window.columns.map((column) => [named(column.entry), file.page.examples[column.entry]])),
    COPY: Object.fromEntries(file.window.columns.map((column) => [named(column.result), file.page.copy[column.result]])),
    UNIT: Object.fromEntries(file.window.columns.map((column) => [named(column.result), file.page.units[column.result]])),
    KEYS: Object.fromEntries(file.window.columns.map((column) => [named(column.entry), file.page.keys[column.entry]])),
    KEYS_TYPED: file.page.keysTyped.map((row) => ({ ...row, entry: named(row.entry) })),
    NEAREST: file.page.nearest.map((row) => ({ ...row, entry: named(row.entry) })),
    MESSAGE_TITLE: file.message.title,
    MESSAGE_TEXT: file.message.lines.join('\n'),
    MESSAGE_BUTTONS: file.message.buttons,
    ROADS: file.roads.both.map((road) => ({ ...road, entry: named(road.entry) })),
    ENTRIES: file.entries.map((entry) => ({ ...entry, entry: named(entry.entry) })),
    CREDITS: file.credits,
    PAGE: file.page,
  };
}
const expected = readExpected();

// The credits' lines, by the expectations file's rule, for the settings the build was given.
function creditsLines() {
  const setting = (name) => process.env[`INCHMM_SETTING_${name}`] || '';
  const fill = (line) => line.replace('{program}', setting('PROGRAM'))
    .replace('{version}', setting('VERSION')).replace('{years}', setting('YEARS'))
    .replace('{makers}', setting('MAKERS')).replace('{homepage}', setting('HOMEPAGE'))
    .replace('{reportAddress}', setting('REPORT_ADDRESS'));
  const lines = [fill(expected.CREDITS.firstLine)];
  if (setting('HOMEPAGE')) lines.push(fill(expected.CREDITS.homepageLine));
  if (setting('REPORT_ADDRESS')) lines.push(fill(expected.CREDITS.reportLine));
  return lines;
}

// A server for the folder; on the port given, or on a free one; cache maps a file's name to the
// Cache-Control it is served with.
async function startServer(folder = site, { port = 0, isolated = false, cache = {} } = {}) {
  const args = [path.join(__dirname, 'server.js'), folder, String(port)];
  if (isolated) args.push('--isolated');
  for (const [name, control] of Object.entries(cache)) args.push('--cache', `${name}=${control}`);
  const child = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const listening = await new Promise((resolve, reject) => {
    let output = '';
    child.stdout.on('data', (chunk) => {
      output += chunk;
      if (output.includes('\n')) resolve(Number(output.trim()));
    });
    child.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  return {
    port: listening,
    url: `http://127.0.0.1:${listening}/`,
    async stop() {
      process.kill(child.pid, 'SIGTERM');
      await exited;
    },
  };
}

// The browser's executable: a setting, or the one on PATH.
function executable(name) {
  const setting = process.env[`INCHMM_${name.toUpperCase().replace('-', '_')}`];
  if (setting) return setting;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, name);
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} is not on PATH`);
}

// Chromium or Firefox (the tests' own, unless named), headless, with a profile of its own that
// goes with it; dark asks for the dark colour scheme as a desktop would.
async function launchBrowser({ dark = false, name = browserName } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-browser-'));
  let browser;
  if (name === 'firefox') {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: executable('firefox-esr'),
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: {
        'ui.systemUsesDarkTheme': dark ? 1 : 0,
        'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
        'dom.serviceWorkers.enabled': true,
      },
    });
  } else {
    // a closed network refuses Chromium's own connections, many at a time: none are made
    const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-gpu', '--disable-quic', '--disable-features=Translate'
    ];
    if (dark) args.push('--force-dark-mode');
    // Chromium starts as root only without its sandbox; the users are not root
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({
      executablePath: executable('chromium'),
      headless: true,
      userDataDir: profile,
      args,
    });
  }
  const pid = browser.process().pid;
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // ended already, as it should have
    }
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A fresh page of the site, its core loaded.
async function openPage(browser, url, { width = 800, height = 700, scale = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.errors = errors;
  // every address the page asks for, to check that none is another host's
  page.requested = [];
  page.on('request', (request) => page.requested.push(request.url()));
  await page.evaluateOnNewDocument(() => {
    window.policyViolations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return page;
}

// In the page: done once the lines under the results shown now are written. The page writes
// them in a task it queues from the next frame, before this one's.
function afterLines() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

// In the page: the box of that accessible name, an entry by its label, a result by its own
// name; self-contained, so that any driver can run it.
function namedBox(wanted) {
  const named = [...document.querySelectorAll('[aria-label]')]
    .find((element) => element.getAttribute('aria-label') === wanted);
  if (named) return named;
  const label = [...document.querySelectorAll('label')]
    .find((element) => element.textContent === wanted);
  return label ? label.control : null;
}

// The box of that accessible name, as a handle (Chromium and Firefox).
async function box(page, name) {
  const element = (await page.evaluateHandle(namedBox, name)).asElement();
  if (!element) throw new Error(`no box is named "${name}"`);
  return element;
}

// Run in the page with named(wanted) at hand, in any engine: the box a screen reader gives that
// name. The function's source and namedBox's travel to the page.
function withNamed(fn) {
  return new Function(`const named = ${namedBox};\nreturn (${fn}).apply(null, arguments);`);
}

// What the box shows: an entry's text, or a result's.
const textOf = (page, name) => page.evaluate(withNamed((wanted) => {
  const node = named(wanted);
  if (!node) throw new Error(`no box is named "${wanted}"`);
  return node.tagName === 'INPUT' ? node.value : node.textContent;
}), name);

// Waits until the box shows the text; on a time-out, says what it showed.
async function waitForText(page, name, text) {
  try {
    await page.waitFor(withNamed((wanted, shown) => {
      const node = named(wanted);
      return (node.tagName === 'INPUT' ? node.value : node.textContent) === shown;
    }), name, text);
  } catch {
    throw new Error(`"${name}" shows "${await textOf(page, name)}", not "${text}"`);
  }
}

// The focus given to the box.
const focus = (page, name) => page.evaluate(withNamed((wanted) => named(wanted).focus()), name);

// The page may write to and read from the clipboard: Chromium asks for the permission.
async function allowClipboard(page) {
  if (browserName !== 'chromium') return;
  await page.browserContext().overridePermissions(new URL(page.url()).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

// Ctrl+V at the focused element; Chromium pastes at the editing command, not the key.
async function pressPaste(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', browserName === 'chromium' ? { commands: ['paste'] } : {});
  await page.keyboard.up('Control');
}

// Pastes the text over the entry's whole text, by the clipboard and Ctrl+V, as a person does.
async function pasteFromClipboard(page, name, text) {
  await allowClipboard(page);
  await page.evaluate(withNamed((wanted) => {
    const node = named(wanted);
    node.focus();
    node.select();
  }), name);
  await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await page.pasteKeys();
}

// Replaces the entry's text at once, as a paste does.
const paste = (page, name, text) => page.evaluate(withNamed((wanted, pasted) => {
  const node = named(wanted);
  node.focus();
  node.value = pasted;
  node.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', bubbles: true }));
}), name, text);

// What the Linux build writes for each entry (the column by its first letter, then a tab).
function linuxResults(lines) {
  const output = execFileSync(process.env.INCHMM_CONVERT_LIST, {
    input: lines.map((line) => `${line}\n`).join(''),
    maxBuffer: 64 << 20,
  });
  return output.toString('utf8').split('\n').slice(0, lines.length)
    .map((line, index) => line.slice(lines[index].length + 1));
}

module.exports = {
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
  focus,
  namedBox,
  withNamed,
  paste,
  allowClipboard,
  pressPaste,
  pasteFromClipboard,
  linuxResults,
};
