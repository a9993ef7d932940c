// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page's wiring: each entry's text goes to the core, which converts it as the desktop
// windows do; its result is written beneath the entry, or the message shows. The page itself,
// its texts and which entry feeds which result, is written at build time from the window's
// design table: nothing here names a control.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
// the core, as the page has it fetched beside its own script
const coreFile = document.querySelector('link[rel=preload][as=fetch]').href;
const precisionKey = 'inchmm.precision';

// The core asks for two things: to be told when its memory grows, and to stop.
const imports = {
  env: { emscripten_notify_memory_growth() {} },
  wasi_snapshot_preview1: {
    proc_exit(code) {
      throw new Error(`the core stopped (${code})`);
    },
  },
};

// Compiled while it downloads, where the server says it is WebAssembly; read whole otherwise.
async function loadCore() {
  const response = await fetch(coreFile);
  try {
    return (await WebAssembly.instantiateStreaming(response.clone(), imports)).instance;
  } catch {
    return (await WebAssembly.instantiate(await response.arrayBuffer(), imports)).instance;
  }
}

const core = (await loadCore()).exports;
core._initialize();

// The entry's text in the core's memory as UTF-8; its length in bytes.
function writeEntry(text) {
  const room = text.length * 3;
  // the memory may grow, and a view of it must be taken afterwards
  const at = core.inchmm_entry(room);
  return encoder.encodeInto(text, new Uint8Array(core.memory.buffer, at, room)).written;
}

const dialog = document.querySelector('dialog');
let rejectedEntry = null;

function showInputError(entry) {
  rejectedEntry = entry;
  if (!dialog.open) dialog.showModal();
}

// back to the entry with all of it selected, so that the next key replaces it
dialog.addEventListener('close', () => {
  if (!rejectedEntry) return;
  rejectedEntry.focus();
  rejectedEntry.select();
});
dialog.querySelector('button').addEventListener('click', () => dialog.close());
// a click on the backdrop, outside the message's box, closes it too
dialog.addEventListener('click', (event) => {
  const box = dialog.getBoundingClientRect();
  const inside = event.clientX >= box.left && event.clientX <= box.right &&
    event.clientY >= box.top && event.clientY <= box.bottom;
  if (event.target === dialog && !inside) dialog.close();
});

const precision = document.querySelector('select[data-entry]');
const nearestEntry = document.getElementById(precision.dataset.entry);
const nearestLine = document.getElementById(precision.dataset.line);

// The entry given to its column's handler in the core: its result written beneath it, and the
// nearest fraction where the column has one, or the message.
function change(entry, column, result) {
  const length = writeEntry(entry.value);
  const resultLength = core.inchmm_change(column, length, Number(precision.value));
  if (resultLength < 0) {
    showInputError(entry);
    return;
  }
  const output = new Uint8Array(core.memory.buffer, core.inchmm_output(),
    resultLength + core.inchmm_nearest_length());
  const text = decoder.decode(output.subarray(0, resultLength));
  // a live region says what is written into it: a result that is no news is not written again
  if (text !== result.textContent) result.textContent = text;
  if (entry === nearestEntry) nearestLine.textContent = decoder.decode(output.subarray(resultLength));
}

const columns = [...document.querySelectorAll('input[data-column]')].map((entry) => ({
  entry,
  column: Number(entry.dataset.column),
  result: document.getElementById(entry.dataset.result),
}));
const changeOf = ({ entry, column, result }) => () => change(entry, column, result);

try {
  const remembered = localStorage.getItem(precisionKey);
  if ([...precision.options].some((option) => option.value === remembered)) {
    precision.value = remembered;
  }
} catch {
  // storage may be refused: the precision is then the page's own default
}
precision.addEventListener('change', () => {
  try {
    localStorage.setItem(precisionKey, precision.value);
  } catch {
    // not remembered, still used
  }
  changeOf(columns.find(({ entry }) => entry === nearestEntry))();
});

for (const column of columns) {
  column.entry.addEventListener('input', changeOf(column));
  // what was typed while the core loaded
  if (column.entry.value !== '') changeOf(column)();
}
document.documentElement.dataset.ready = '';

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('serviceworker.js').catch(() => {
    // the page works without: only not offline
  });
}
