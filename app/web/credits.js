// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The credits close as a menu does: by Escape, or a tap anywhere else; listened for only while
// they are open. The listeners come with the click that opens them, before the panel shows:
// the toggle event comes in a later task, after a key pressed at once.
import { messageOpen } from './message.js';

const credits = document.querySelector('details.credits');
const summary = credits.querySelector('summary');
let listeners = null;

function escapeFromCredits(event) {
  if (event.key !== 'Escape' || !credits.open || messageOpen()) return;
  credits.open = false;
  summary.focus();
}

function tapBesideCredits(event) {
  if (credits.open && !credits.contains(event.target)) credits.open = false;
}

function listenWhileOpen() {
  if (listeners) return;
  listeners = new AbortController();
  const { signal } = listeners;
  document.addEventListener('keydown', escapeFromCredits, { signal });
  document.addEventListener('pointerdown', tapBesideCredits, { signal });
}
summary.addEventListener('click', listenWhileOpen);
credits.addEventListener('toggle', () => {
  if (credits.open) {
    listenWhileOpen();
  } else {
    listeners?.abort();
    listeners = null;
  }
});
