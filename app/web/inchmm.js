//# allFunctionsCalledOnLoad
// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page's wiring: each entry's text goes to the core, which converts it as the desktop
// windows do; its result is written beneath the entry, or the message shows. The page itself,
// its texts and which entry feeds which result, is written at build time from the window's
// design table: nothing here names a control.
// The first line asks V8 to compile every function here as the file loads, not each at its
// first call: most of them run before the first result, which would otherwise wait for each.
// The modules are bundled into one for the site, which keeps the line.
import { connected, convert } from './converter.js';
import { wireCopy } from './copy.js';
import './credits.js';
import { wireKeys, wirePasteNotice } from './keys.js';
import { show } from './live.js';
import { onCoreConnected } from './loading.js';
import { showInputError } from './message.js';
import { denominator, onPrecisionPicked, restorePrecision } from './precision.js';
import { keepEachInView, keepInView } from './view.js';

// the core's module hands its bytes to the loader through the page's one script
export { connect } from './loading.js';

const columns = [...document.querySelectorAll('input[data-column]')].map((entry) => {
  const copy = document.querySelector(`[data-copy="${entry.dataset.result}"]`);
  return {
    entry,
    column: Number(entry.dataset.column),
    result: document.getElementById(entry.dataset.result),
    notice: document.getElementById(entry.dataset.notice),
    nearest: document.querySelector(`[data-nearest-of="${entry.id}"]`),
    readAs: document.querySelector(`[data-read-as-of="${entry.id}"]`),
    keys: document.querySelector(`[data-keys-for="${entry.id}"]`),
    copy,
    copied: copy.nextElementSibling,
    // the entry that gave the result, and the lines under it
    converted: '',
    lines: null,
    linesDue: false,
  };
});

// The entry given to its column's handler in the core: its result written beneath it, or the
// message. The lines under the result follow once the result is on the screen: the result is
// what a key is for.
function change(wired) {
  if (!connected()) return;
  const typed = wired.entry.value;
  const answer = convert(wired.column, typed, denominator());
  if (!answer) {
    showInputError(wired.entry);
    return;
  }
  // a new result was not copied
  if (show(wired.result, answer.result)) show(wired.copied, '');
  wired.converted = typed;
  wired.lines = answer;
  changeLinesSoon(wired);
}

// Under the result, the nearest fraction and what the reading left out, of the entry that gave
// the result, at the precision as it stands now.
function changeLines(wired) {
  if (!connected()) return;
  restorePrecision();
  let { lines } = wired;
  if (lines === null || lines.denominator !== denominator()) {
    lines = convert(wired.column, wired.converted, denominator());
    if (!lines) return;
    wired.lines = lines;
  }
  const nearestChanged = show(wired.nearest, lines.nearest);
  // a line that comes or goes may move the answer under a phone's keyboard
  if (show(wired.readAs, lines.readAs) || nearestChanged) requestAnimationFrame(() => keepInView(wired));
}

// After the frame that shows a result, once for all the keys that frame took.
function changeLinesSoon(wired) {
  if (wired.linesDue) return;
  wired.linesDue = true;
  requestAnimationFrame(() => setTimeout(() => {
    wired.linesDue = false;
    changeLines(wired);
  }));
}

for (const column of columns) {
  const { entry } = column;
  wireKeys(column);
  wirePasteNotice(column);
  wireCopy(column);
  // text still being composed is not converted, as on the desktop: only what it becomes
  entry.addEventListener('input', (event) => {
    if (!event.isComposing) change(column);
  });
  entry.addEventListener('compositionend', () => change(column));
}
keepEachInView(columns);
onPrecisionPicked(() => {
  for (const column of columns) changeLines(column);
});
// what was typed while the core loaded
onCoreConnected(columns.map(({ entry }) => entry), () => {
  for (const column of columns) {
    if (column.entry.value !== '') change(column);
  }
});
