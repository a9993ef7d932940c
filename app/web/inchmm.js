//# allFunctionsCalledOnLoad
// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page's wiring: each entry's text goes to the core, which converts it as the desktop
// windows do; its result is written beneath the entry, or the message shows. The page itself,
// its texts and which entry feeds which result, is written at build time from the window's
// design table: nothing here names a control.
// The first line asks V8 to compile every function here as the file loads, not each at its
// first call: most of them run before the first result, which would otherwise wait for each.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
// The core's module, after this one in the page: it hands its bytes to connect() as it runs.
const coreScript = document.querySelector('script[data-core]');
const precisionKey = 'inchmm.precision';
// how long the core may take to arrive before the page says it cannot work, and offers to try
// again: long enough for a slow phone connection
const coreDeadline = 60000;

// The core asks for two things: to be told when its memory grows, and to stop.
const imports = {
  env: { emscripten_notify_memory_growth() {} },
  wasi_snapshot_preview1: {
    proc_exit(code) {
      throw new Error(`the core stopped (${code})`);
    },
  },
};

let core = null;

// The core compiled as soon as its bytes are here, on this thread, in the task that runs the
// page's scripts: a compile handed to other threads would answer in a later task, after the
// end of the page's parsing and its first paint.
function compile(encoded) {
  const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(encoded) :
    Uint8Array.from(atob(encoded), (character) => character.charCodeAt(0));
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
  exports._initialize();
  return exports;
}

// A view of the core's memory, kept rather than made at each key, and taken again once the
// memory has grown: the old one is then empty.
let memoryBytes = null;

function memory() {
  if (memoryBytes === null || memoryBytes.byteLength === 0) memoryBytes = new Uint8Array(core.memory.buffer);
  return memoryBytes;
}

// The entry's text in the core's memory as UTF-8; its length in bytes. An entry is nearly
// always ASCII, one byte a character.
function writeEntry(text) {
  const room = text.length * 3;
  // the room first, for the memory may grow to give it
  const at = core.inchmm_entry(room);
  const bytes = memory();
  for (let index = 0; index < text.length; ++index) {
    const code = text.charCodeAt(index);
    if (code >= 0x80) return encoder.encodeInto(text, bytes.subarray(at, at + room)).written;
    bytes[at + index] = code;
  }
  return text.length;
}

// The message, modal as a message box is: it takes every key typed at it, and closes by
// Enter, Escape, OK or a click beside it, with the rejected entry selected whole before the
// next key can land, so that the key replaces it.
const dialog = document.querySelector('dialog');
let rejectedEntry = null;

// on the document, for the focus may be on the message's text rather than its button; only
// while the message is open, out of the way of every other key
function keyAtMessage(event) {
  if (event.key === 'Enter' || event.key === 'Escape') {
    event.preventDefault();
    closeMessage();
  } else if (event.key.length === 1 && event.key !== ' ' && !event.ctrlKey && !event.metaKey) {
    // a character goes nowhere: no find in the page, which would take the focus
    event.preventDefault();
  }
}

function showInputError(entry) {
  rejectedEntry = entry;
  if (dialog.open) return;
  dialog.showModal();
  document.addEventListener('keydown', keyAtMessage, true);
}

function closeMessage() {
  document.removeEventListener('keydown', keyAtMessage, true);
  if (dialog.open) dialog.close();
  const entry = rejectedEntry;
  rejectedEntry = null;
  if (!entry) return;
  entry.focus();
  entry.select();
}

// a phone's back gesture
dialog.addEventListener('cancel', (event) => {
  event.preventDefault();
  closeMessage();
});
dialog.addEventListener('close', closeMessage);
dialog.querySelector('button').addEventListener('click', closeMessage);
// a click on the backdrop, outside the message's box, closes it too
dialog.addEventListener('click', (event) => {
  const box = dialog.getBoundingClientRect();
  const inside = event.clientX >= box.left && event.clientX <= box.right &&
    event.clientY >= box.top && event.clientY <= box.bottom;
  if (event.target === dialog && !inside) closeMessage();
});

const precision = document.querySelector('select[data-precision]');

// A live region says what is written into it: a text that is no news is not written again.
function show(region, text) {
  if (text === region.textContent) return false;
  region.textContent = text;
  return true;
}

// The core's last answer as text, from one byte of its output to another: a result is ASCII,
// a line may quote what was typed.
function answer(from, to) {
  const bytes = memory();
  const at = core.inchmm_output();
  let text = '';
  for (let index = at + from; index < at + to; ++index) {
    if (bytes[index] >= 0x80) return decoder.decode(bytes.subarray(at + from, at + to));
    text += String.fromCharCode(bytes[index]);
  }
  return text;
}

// The entry given to its column's handler in the core: its result written beneath it, or the
// message. The lines under the result follow once the result is on the screen: the result is
// what a key is for.
function change(wired) {
  const { entry, column, result } = wired;
  if (!core) return;
  const typed = entry.value;
  const resultLength = core.inchmm_change(column, writeEntry(typed));
  if (resultLength < 0) {
    showInputError(entry);
    return;
  }
  // a new result was not copied
  if (show(result, answer(0, resultLength))) show(wired.copied, '');
  wired.converted = typed;
  changeLinesSoon(wired);
}

// Under the result, the nearest fraction and what the reading left out, of the entry that
// gave the result.
function changeLines(wired) {
  const { column, converted, nearest, readAs } = wired;
  if (!core) return;
  restorePrecision();
  const nearestLength = core.inchmm_lines(column, writeEntry(converted), Number(precision.value));
  if (nearestLength < 0) return;
  const nearestChanged = show(nearest, answer(0, nearestLength));
  // a line that comes or goes may move the answer under a phone's keyboard
  if (show(readAs, answer(nearestLength, nearestLength + core.inchmm_read_as_length())) || nearestChanged) {
    requestAnimationFrame(() => keepInView(wired));
  }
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
    converted: '',
    linesDue: false,
  };
});

// How many characters more the entry takes in place of its selection.
const roomIn = (entry) => entry.maxLength - entry.value.length + entry.selectionEnd - entry.selectionStart;

// The precision remembered from an earlier visit, unless one was picked before: read after
// the first results, for the storage may hold the page's thread for milliseconds, and before
// the first lines under them, which use it. One picked at any time is used, and remembered.
let precisionRestored = false;

function restorePrecision() {
  if (precisionRestored) return;
  precisionRestored = true;
  const defaultPrecision = [...precision.options].find((option) => option.defaultSelected).value;
  try {
    const remembered = localStorage.getItem(precisionKey);
    if (precision.value === defaultPrecision && [...precision.options].some((option) => option.value === remembered)) {
      precision.value = remembered;
    }
  } catch {
    // storage may be refused: the precision is then the page's own default
  }
}
precision.addEventListener('change', () => {
  try {
    localStorage.setItem(precisionKey, precision.value);
  } catch {
    // not remembered, still used
  }
  for (const column of columns) changeLines(column);
});

// With the keyboard up, a phone shows a little of the page: the entry typed into, its result
// and its nearest fraction are kept in view, scrolled to just as far as needed.
function keepInView({ entry, readAs }) {
  if (document.activeElement !== entry) return;
  const view = window.visualViewport || { height: window.innerHeight, offsetTop: 0 };
  const top = entry.labels[0].getBoundingClientRect().top - view.offsetTop;
  const bottom = readAs.getBoundingClientRect().bottom - view.offsetTop;
  if (bottom > view.height) window.scrollBy(0, Math.min(top, bottom - view.height));
  else if (top < 0) window.scrollBy(0, top);
}
window.visualViewport?.addEventListener('resize', () => {
  for (const column of columns) keepInView(column);
});

for (const column of columns) {
  const { entry, notice, keys } = column;
  entry.addEventListener('focus', () => keepInView(column));
  // The page's own keys type at the caret, and leave the focus, and the keyboard, where they are.
  keys.addEventListener('pointerdown', (event) => event.preventDefault());
  keys.addEventListener('click', (event) => {
    const key = event.target.closest('[data-key]');
    if (!key || entry.readOnly) return;
    if (roomIn(entry) < 1) return;
    if (document.activeElement !== entry) entry.focus();
    entry.setRangeText(key.dataset.key, entry.selectionStart, entry.selectionEnd, 'end');
    entry.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: key.dataset.key, bubbles: true }));
  });
  // text still being composed is not converted, as on the desktop: only what it becomes
  entry.addEventListener('input', (event) => {
    if (event.inputType !== 'insertFromPaste') show(notice, '');
    if (!event.isComposing) change(column);
  });
  entry.addEventListener('compositionend', () => change(column));
  // the browser keeps what fits of a paste; the rest is refused, and the page says so
  entry.addEventListener('paste', (event) => {
    const pasted = event.clipboardData?.getData('text/plain') ?? '';
    show(notice, pasted.length > roomIn(entry) ? notice.dataset.text : '');
  });
}

// Each result copied at a button, which says so; where the browser refuses, the result is
// selected, for the system's own copy.
for (const { result, copy, copied } of columns) {
  copy.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(result.textContent);
      copied.textContent = copied.dataset.text;
    } catch {
      getSelection().selectAllChildren(result);
    }
  });
}

// The credits close as a menu does: by Escape, or a tap anywhere else; listened for only while
// they are open. The listeners come with the click that opens them, before the panel shows:
// the toggle event comes in a later task, after a key pressed at once.
const credits = document.querySelector('details.credits');
const creditsSummary = credits.querySelector('summary');
let creditsListeners = null;

function escapeFromCredits(event) {
  if (event.key !== 'Escape' || !credits.open || dialog.open) return;
  credits.open = false;
  creditsSummary.focus();
}

function tapBesideCredits(event) {
  if (credits.open && !credits.contains(event.target)) credits.open = false;
}

function listenWhileCreditsOpen() {
  if (creditsListeners) return;
  creditsListeners = new AbortController();
  const { signal } = creditsListeners;
  document.addEventListener('keydown', escapeFromCredits, { signal });
  document.addEventListener('pointerdown', tapBesideCredits, { signal });
}
creditsSummary.addEventListener('click', listenWhileCreditsOpen);
credits.addEventListener('toggle', () => {
  if (credits.open) {
    listenWhileCreditsOpen();
  } else {
    creditsListeners?.abort();
    creditsListeners = null;
  }
});

// Said when the core cannot be loaded, the entries marked unavailable; what they hold is kept,
// and converted once a try succeeds.
const coreNotice = document.querySelector('[data-core-notice]');
const coreAlert = coreNotice.querySelector('[role=alert]');

function showAvailable(available) {
  // the focus leaves the button that is hidden for the first entry
  if (available && coreNotice.contains(document.activeElement)) columns[0].entry.focus();
  coreNotice.hidden = available;
  coreAlert.textContent = available ? '' : coreAlert.dataset.text;
  for (const { entry } of columns) {
    entry.readOnly = !available;
    if (available) entry.removeAttribute('aria-disabled');
    else entry.setAttribute('aria-disabled', 'true');
  }
}

function unavailable(reason) {
  if (core) return;
  console.warn(`the converter could not be loaded: ${reason}`);
  showAvailable(false);
  restorePrecision();
}

// The core's bytes, from its module as it runs, whether the page loaded it or a try did; bytes
// that are no core are refused.
export function connect(encoded) {
  if (core) return;
  try {
    core = compile(encoded);
  } catch (error) {
    unavailable(error.message);
    return;
  }
  if (!coreNotice.hidden) showAvailable(true);
  // what was typed while the core loaded
  for (const column of columns) {
    if (column.entry.value !== '') change(column);
  }
  // in a task of its own, after the first results
  setTimeout(() => {
    restorePrecision();
    document.documentElement.dataset.ready = '';
  });
}

// The core's module has run by the time it has loaded: without a core then, it was an error
// page, a cut download or no core. The worker is registered once the first try is over, never
// in the way of the first result.
function settled(reason) {
  unavailable(reason);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('serviceworker.js').catch(() => {
      // the page works without: only not offline
    });
  }
}
coreScript.addEventListener('error', () => settled('its module could not be fetched'));
coreScript.addEventListener('load', () => settled('its module did not run'));
setTimeout(() => unavailable('it did not arrive in time'), coreDeadline);

// Each try asks for the core by an address of its own: a module that failed is remembered by
// its address. The worker answers for any of them.
let tries = 1;
let trying = false;
async function tryAgain() {
  if (core || trying) return;
  trying = true;
  tries += 1;
  let timer;
  const deadline = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error('it did not arrive in time')), coreDeadline);
  });
  try {
    await Promise.race([import(`${coreScript.src}?try=${tries}`), deadline]);
    unavailable('its module did not run');
  } catch (error) {
    unavailable(error.message);
  } finally {
    clearTimeout(timer);
    trying = false;
  }
}
coreNotice.querySelector('button').addEventListener('click', tryAgain);
window.addEventListener('online', tryAgain);
