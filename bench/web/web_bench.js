// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page beside a pure-JS page of the same markup, side by side in one run, in headless
// Chromium with the CPU throttled 4 times, served cross-origin isolated so that the page's
// clock resolves microseconds. Each figure is the median of the rounds, and the ratio the
// median of each round's: from navigation to the first result shown (an entry typed as soon as
// it exists; the mean of four loads of each page a round, the two pages in turn, for one load's
// time moves by tens of milliseconds), and from a key pressed until its result is written, keys
// typed as a person types them, and back to back. Then, in Chromium and Firefox unthrottled, a
// key's latency after a paste of the most an entry holds, until its result is drawn.
// A round's key figure is the mean of its keys: the throttle stops the page's thread in slices
// of about a millisecond, so the same key takes from 2 to 15 ms with where in a slice it lands,
// and the mean of many keys is steadier than their median.
// usage: node web_bench.js SITE PURE_PAGE_FOLDER [ROUNDS] [KEYS]
'use strict';
const path = require('node:path');
const { startServer, launchBrowser } = require('../../e2e/web/harness');

const [site, pure, rounds = '25', keys = '100'] = process.argv.slice(2);
const keystrokes = Number(keys);
const loadsPerRound = 4;

// Before the page's own scripts: type into the first entry the moment it is parsed, and note
// when its result first shows text, on the page's own clock from the navigation's start.
function watchFirstResult() {
  const watch = new MutationObserver(() => {
    const entry = document.querySelector('input[data-column]');
    const result = entry && document.getElementById(entry.dataset.result);
    if (!result) return;
    watch.disconnect();
    new MutationObserver((changes, observer) => {
      if (result.textContent === '') return;
      window.firstResult = performance.now();
      observer.disconnect();
    }).observe(result, { childList: true, characterData: true, subtree: true });
    entry.value = '2.75';
    entry.dispatchEvent(new Event('input'));
  });
  watch.observe(document, { childList: true, subtree: true });
}

// Each key's latency: from the key event's own time stamp, when the browser took it in, until
// its result is written; the keys take a digit off the entry and put it back.
function watchKeystrokes() {
  const entry = document.querySelector('input[data-column]');
  const result = document.getElementById(entry.dataset.result);
  window.latencies = [];
  entry.focus();
  entry.setSelectionRange(entry.value.length, entry.value.length);
  if (window.watchingKeystrokes) return;
  window.watchingKeystrokes = true;
  let pressed;
  entry.addEventListener('keydown', (event) => { pressed = event.timeStamp; }, true);
  new MutationObserver(() => {
    if (pressed === undefined) return;
    window.latencies.push(performance.now() - pressed);
    pressed = undefined;
  }).observe(result, { childList: true, characterData: true, subtree: true });
}

// A person's keys come one after another, each once the page has drawn the last and gone on
// to the work that follows it (the lines under a result); keys back to back measure each key
// with the work of the one before.
async function timeKeystrokes(page, count, { asTyped }) {
  await page.evaluate(watchKeystrokes);
  for (let key = 0; key < count; ++key) {
    await page.keyboard.press(key % 2 === 0 ? 'Backspace' : '5');
    await page.waitForFunction((done) => window.latencies.length === done, {}, key + 1);
    if (asTyped) await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
  }
  return page.evaluate(() => window.latencies);
}

// A key's latency in an entry that holds the most a paste can bring, each column's, until the
// frame that shows its result is drawn: the keys take the last character off and put it back.
function watchLongEntryKeystrokes(column, text) {
  const entry = document.querySelectorAll('input[data-column]')[column];
  const result = document.getElementById(entry.dataset.result);
  entry.focus();
  entry.value = text;
  entry.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', bubbles: true }));
  entry.setSelectionRange(text.length, text.length);
  window.latencies = [];
  let pressed;
  entry.addEventListener('keydown', (event) => { pressed = event.timeStamp; }, true);
  new MutationObserver(() => {
    if (pressed === undefined) return;
    const start = pressed;
    pressed = undefined;
    // drawn by the time a task queued in the next frame runs
    requestAnimationFrame(() => setTimeout(() => window.latencies.push(performance.now() - start)));
  }).observe(result, { childList: true, characterData: true, subtree: true });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

// The page loaded afresh, in a context of its own, throttled, once its first result shows.
async function open(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.evaluateOnNewDocument(watchFirstResult);
  await page.goto(url);
  await page.waitForFunction(() => window.firstResult !== undefined);
  return { context, page };
}

async function measure(browser, url) {
  const { context, page } = await open(browser, url);
  const isolated = await page.evaluate(() => crossOriginIsolated);
  const first = await page.evaluate(() => window.firstResult);
  const keystroke = mean(await timeKeystrokes(page, keystrokes, { asTyped: true }));
  const backToBack = mean(await timeKeystrokes(page, keystrokes, { asTyped: false }));
  await context.close();
  return { isolated, first, keystroke, backToBack };
}

async function measureFirst(browser, url) {
  const { context, page } = await open(browser, url);
  const first = await page.evaluate(() => window.firstResult);
  await context.close();
  return first;
}

// In each engine, unthrottled, the median latency of a key in each column after a maximal
// paste: an inch entry the echo shows (its first "/" last), and a millimetre entry of digits
// whose result each key changes (254 behind zeros).
async function measureAfterPaste(url) {
  const figures = {};
  for (const engine of ['chromium', 'firefox']) {
    const browser = await launchBrowser({ name: engine });
    try {
      const page = await (await browser.createBrowserContext()).newPage();
      await page.goto(url);
      await page.waitForSelector('html[data-ready]');
      const limit = await page.$eval('input[data-column]', (entry) => entry.maxLength);
      figures[engine] = [];
      for (const [column, text, key] of [
          [0, `${'1'.repeat(limit - 1)}/`, '/'],
          [1, `${'0'.repeat(limit - 3)}254`, '4'],
        ]) {
        await page.evaluate(watchLongEntryKeystrokes, column, text);
        for (let press = 0; press < keystrokes / 2; ++press) {
          await page.keyboard.press(press % 2 === 0 ? 'Backspace' : key);
          await page.waitForFunction((done) => window.latencies.length === done, {}, press + 1);
        }
        figures[engine].push(median(await page.evaluate(() => window.latencies)));
      }
    } finally {
      await browser.close();
    }
  }
  return figures;
}

(async () => {
  const root = path.dirname(path.resolve(site));
  if (path.dirname(path.resolve(pure)) !== root) throw new Error('both pages must share a folder');
  const server = await startServer(root, { isolated: true });
  const browser = await launchBrowser();
  const pages = { core: `${server.url}${path.basename(site)}/`, pure: `${server.url}${path.basename(pure)}/` };
  const figures = { core: [], pure: [] };
  let afterPaste;
  try {
    for (let round = 0; round < Number(rounds); ++round) {
      const firsts = { core: [], pure: [] };
      for (const [name, url] of Object.entries(pages)) {
        const figure = await measure(browser, url);
        figures[name].push(figure);
        firsts[name].push(figure.first);
      }
      for (let load = 1; load < loadsPerRound; ++load) {
        for (const [name, url] of Object.entries(pages)) firsts[name].push(await measureFirst(browser, url));
      }
      for (const name of Object.keys(pages)) figures[name][round].first = mean(firsts[name]);
    }
    afterPaste = await measureAfterPaste(pages.core);
  } finally {
    await browser.close();
    await server.stop();
  }
  if (!figures.core.every((figure) => figure.isolated)) throw new Error('the pages were not cross-origin isolated');
  const summary = {};
  for (const [name, list] of Object.entries(figures)) {
    summary[name] = Object.fromEntries(['first', 'keystroke', 'backToBack']
      .map((figure) => [figure, median(list.map((each) => each[figure]))]));
  }
  // each round's two pages side by side, so that the machine's pace, which drifts, is the same
  const ratio = (figure) => median(figures.core.map((core, round) => core[figure] / figures.pure[round][figure]));
  const ms = (value) => `${value.toFixed(3)} ms`;
  console.log(`${rounds} rounds each, ${loadsPerRound} loads and ${keystrokes} keys a round, CPU throttled 4 x, ` +
    'medians of the rounds (of each round\'s ratio; a round\'s figures are the means of its loads and its keys):');
  console.log(`navigation to first result: core ${ms(summary.core.first)}, pure JS ${ms(summary.pure.first)}, ` +
    `${ratio('first').toFixed(2)} x`);
  console.log(`a key to its result, keys as a person types them: core ${ms(summary.core.keystroke)}, ` +
    `pure JS ${ms(summary.pure.keystroke)}, ${ratio('keystroke').toFixed(2)} x`);
  console.log(`a key to its result, keys back to back: core ${ms(summary.core.backToBack)}, ` +
    `pure JS ${ms(summary.pure.backToBack)}, ${ratio('backToBack').toFixed(2)} x`);
  for (const [engine, [inches, millimetres]] of Object.entries(afterPaste)) {
    console.log(`${engine}, unthrottled, a key to its result drawn after a maximal paste: ` +
      `inch entry ${ms(inches)}, millimetre entry ${ms(millimetres)}`);
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
