// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// WebKit, the engine of every browser on an iPhone: Debian's WebKitGTK MiniBrowser driven by
// its WebKitWebDriver, W3C WebDriver over plain HTTP, on a display of its own (Xvfb) with a
// window manager, so that its window takes the focus. Each process is started here and ended
// by its PID.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

// WebDriver's codes for the keys the tests press.
const KEYS = { Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', End: '\uE010', Control: '\uE009' };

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

async function call(base, method, address, body) {
  const response = await fetch(`${base}${address}`, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${address}: ${value.error}: ${value.message}`);
  return value;
}

// One browser session: a fresh MiniBrowser with nothing kept from another.
class Session {
  constructor(base, id) {
    this.base = `${base}/session/${id}`;
  }

  send(method, address, body) {
    return call(this.base, method, address, body);
  }

  async goto(url, { ready = true } = {}) {
    await this.send('POST', '/url', { url });
    if (ready) await this.waitFor(() => document.documentElement.dataset.ready !== undefined);
  }

  // The function run in the page with the arguments given, its value returned.
  evaluate(fn, ...args) {
    return this.send('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args });
  }

  // The same for a function that returns a promise.
  async evaluateAsync(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve((${fn}).apply(null, [...arguments].slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    const { value, error } = await this.send('POST', '/execute/async', { script, args });
    if (error) throw new Error(error);
    return value;
  }

  // Waits until the function returns something true in the page; on a time-out, says what.
  async waitFor(fn, ...args) {
    const deadline = Date.now() + 20000;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${fn}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async element(selector) {
    const found = await this.send('POST', '/element', { using: 'css selector', value: selector });
    return Object.values(found)[0];
  }

  async click(selector) {
    await this.send('POST', `/element/${await this.element(selector)}/click`, {});
  }

  // Keys pressed one after the other at the focused element; a name in KEYS is that key.
  async press(...keys) {
    const actions = [];
    for (const key of keys) {
      const value = KEYS[key] || key;
      actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
    }
    await this.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // Ctrl+V at the focused element.
  async pasteKeys() {
    const control = KEYS.Control;
    await this.send('POST', '/actions', {
      actions: [{
        type: 'key',
        id: 'keyboard',
        actions: [{ type: 'keyDown', value: control }, { type: 'keyDown', value: 'v' },
          { type: 'keyUp', value: 'v' }, { type: 'keyUp', value: control }
        ],
      }],
    });
  }

  async close() {
    await this.send('DELETE', '', undefined).catch(() => {});
  }
}

// The display, its window manager and the driver; sessions opened from it, all ended by close().
async function launchWebKit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-webkit-'));
  const children = [];
  const end = async () => {
    for (const child of children.reverse()) {
      if (child.exitCode !== null || child.signalCode !== null) continue;
      const exited = new Promise((resolve) => child.once('exit', resolve));
      process.kill(child.pid, 'SIGTERM');
      await exited;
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
    const driver = spawn(program('INCHMM_WEBKIT_DRIVER', 'WebKitWebDriver'), [`--port=${port}`], { env: environment, stdio: ['ignore', 'ignore', 'inherit'] });
    await started(driver, 'WebKitWebDriver');
    children.push(driver);
    const base = `http://127.0.0.1:${port}`;
    // ready once it answers its status
    const deadline = Date.now() + 20000;
    for (;;) {
      const status = await call(base, 'GET', '/status').catch((error) => ({ error }));
      if (status.ready) break;
      if (Date.now() > deadline) throw new Error(`WebKitWebDriver is not ready: ${status.error || status.message}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return {
      async newSession() {
        const { sessionId } = await call(base, 'POST', '/session', { capabilities: { alwaysMatch: { browserName: 'MiniBrowser' } } });
        return new Session(base, sessionId);
      },
      close: end,
    };
  } catch (error) {
    await end();
    throw error;
  }
}

module.exports = { launchWebKit };
