// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// WebKit, the engine of every browser on an iPhone: Debian's WebKitGTK MiniBrowser driven by
// its WebKitWebDriver through selenium-webdriver, on a display of its own (Xvfb) with a window
// manager, so that its window takes the focus. Each process is started here and ended by its
// PID. A session is a page with the interface the cases use in every engine (pages.js).
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { Builder, Key } = require('selenium-webdriver');

// The keys the cases press by name.
const KEYS = { Enter: Key.ENTER, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, End: Key.END, Tab: Key.TAB };

// the programs as the build found them, or on PATH
const program = (setting, name) => process.env[setting] || name;

function started(child, what) {
  return new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`${what}: ${error.message}`)));
  });
}

// A port nobody listens on, for the driver.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Once every process of the group is gone: those still there are asked to end, and looked for
// again until none answers.
async function groupEnded(group) {
  for (;;) {
    try {
      process.kill(-group, 'SIGTERM');
    } catch (error) {
      if (error.code === 'ESRCH') return;
      throw error;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Xvfb on the first free display, which it writes once it is ready for clients.
async function startDisplay() {
  const xvfb = spawn(program('INCHMM_XVFB', 'Xvfb'), ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  await started(xvfb, 'Xvfb');
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  return { xvfb, display };
}

// One session: a fresh MiniBrowser with nothing kept from another.
class WebKitPage {
  constructor(driver) {
    this.driver = driver;
  }

  // The page at the address, once its core has loaded.
  async visit(url) {
    await this.driver.get(url);
    await this.waitFor(() => document.documentElement.dataset.ready !== undefined);
  }

  // The function run in the page with the arguments given, its value (or its promise's) returned.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve((${fn}).apply(null, [...arguments].slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    const { value, error } = await this.driver.executeAsyncScript(script, ...args);
    if (error) throw new Error(error);
    return value;
  }

  // A script of the tests' own, run in the page.
  addScript(source) {
    return this.driver.executeScript(source);
  }

  // Until the function returns something true in the page: that, or a failure naming it.
  async waitFor(fn, ...args) {
    let value;
    await this.driver.wait(async () => {
      value = await this.evaluate(fn, ...args);
      return Boolean(value);
    }, 30000, `timed out waiting for ${fn}`);
    return value;
  }

  // A key of that name, or a character, pressed at the focused element.
  press(key) {
    return this.driver.actions().sendKeys(KEYS[key] || key).perform();
  }

  // The key pressed, and the character typed before the key is let go, as a quick typist does.
  overlap(key, character) {
    const named = KEYS[key] || key;
    return this.driver.actions().keyDown(named).keyDown(character).keyUp(named).keyUp(character).perform();
  }

  // The characters typed one key at a time.
  async typeKeys(text) {
    for (const character of text) await this.press(character);
  }

  // Ctrl+V at the focused element.
  pasteKeys() {
    return this.driver.actions().keyDown(Key.CONTROL).sendKeys('v').keyUp(Key.CONTROL).perform();
  }

  async click(selector) {
    await (await this.driver.findElement({ css: selector })).click();
  }

  close() {
    return this.driver.quit().catch(() => {});
  }
}

// The display, its window manager and the driver; pages opened from it, all ended by close().
async function launchWebKit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-webkit-'));
  const children = [];
  // Each child ended by its PID; the driver's browsers, in its process group, with it.
  const end = async () => {
    for (const child of children.reverse()) {
      if (child.exitCode === null && child.signalCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        process.kill(child.pid, 'SIGTERM');
        await exited;
      }
      if (child.group) await groupEnded(child.pid);
    }
    fs.rmSync(home, { recursive: true, force: true });
  };
  try {
    const { xvfb, display } = await startDisplay();
    children.push(xvfb);
    const environment = { ...process.env, DISPLAY: display, HOME: home, XDG_RUNTIME_DIR: home, XDG_CACHE_HOME: path.join(home, 'cache'), XDG_DATA_HOME: path.join(home, 'data') };
    const windowManager = spawn(program('INCHMM_OPENBOX', 'openbox'), [], { env: environment, stdio: 'ignore' });
    await started(windowManager, 'openbox');
    children.push(windowManager);
    const port = await freePort();
    // a process group of its own, which the browsers it starts join
    const driver = spawn(program('INCHMM_WEBKIT_DRIVER', 'WebKitWebDriver'), [`--port=${port}`], { env: environment, stdio: ['ignore', 'ignore', 'inherit'], detached: true });
    await started(driver, 'WebKitWebDriver');
    driver.group = true;
    children.push(driver);
    // ready once it answers its status: it says nothing when it listens
    const server = `http://127.0.0.1:${port}`;
    for (;;) {
      if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${driver.exitCode}`);
      const status = await fetch(`${server}/status`).then((response) => response.json(), () => null);
      if (status?.value?.ready) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const pages = [];
    return {
      async open(url) {
        const page = new WebKitPage(await new Builder().usingServer(server).withCapabilities({ browserName: 'MiniBrowser' }).build());
        pages.push(page);
        await page.visit(url);
        return page;
      },
      async closePages() {
        await Promise.all(pages.splice(0).map((page) => page.close()));
      },
      async close() {
        await Promise.all(pages.splice(0).map((page) => page.close()));
        await end();
      },
    };
  } catch (error) {
    await end();
    throw error;
  }
}

module.exports = { launchWebKit };
