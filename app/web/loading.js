// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The core's loading: its module hands the core's bytes to connect() as it runs, after the
// wiring's. Where it cannot load, the page says so, marks the entries unavailable and offers to
// try again; what they hold is kept, and converted once a try succeeds.
import { compileCore, connected } from './converter.js';
import { restorePrecision } from './precision.js';

const coreScript = document.querySelector('script[data-core]');
// how long the core may take to arrive before the page says it cannot work, and offers to try
// again: long enough for a slow phone connection
const coreDeadline = 60000;
const coreNotice = document.querySelector('[data-core-notice]');
const coreAlert = coreNotice.querySelector('[role=alert]');

let entries = [];
let whenConnected = () => {};

// The entries the core converts, and what the wiring does once it can.
export function onCoreConnected(converted, connectedCallback) {
  entries = converted;
  whenConnected = connectedCallback;
}

function showAvailable(available) {
  // the focus leaves the button that is hidden for the first entry
  if (available && coreNotice.contains(document.activeElement)) entries[0].focus();
  coreNotice.hidden = available;
  coreAlert.textContent = available ? '' : coreAlert.dataset.text;
  for (const entry of entries) {
    entry.readOnly = !available;
    if (available) entry.removeAttribute('aria-disabled');
    else entry.setAttribute('aria-disabled', 'true');
  }
}

function unavailable(reason) {
  if (connected()) return;
  console.warn(`the converter could not be loaded: ${reason}`);
  showAvailable(false);
  restorePrecision();
}

// The core's bytes, from its module as it runs, whether the page loaded it or a try did; bytes
// that are no core are refused.
export function connect(encoded) {
  if (connected()) return;
  try {
    compileCore(encoded);
  } catch (error) {
    unavailable(error.message);
    return;
  }
  if (!coreNotice.hidden) showAvailable(true);
  whenConnected();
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
  if (connected() || trying) return;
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
