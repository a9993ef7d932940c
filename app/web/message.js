// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The input-error message, modal as a message box is: it takes every key typed at it, and
// closes by Enter, Escape, OK or a click beside it, with the rejected entry selected whole
// before the next key can land, so that the key replaces it.
const dialog = document.querySelector('dialog');
let rejectedEntry = null;
let keys = null;

export const messageOpen = () => dialog.open;

// on the document, for the focus may be on the message's text rather than its button
function keyAtMessage(event) {
  if (event.key === 'Enter' || event.key === 'Escape') {
    event.preventDefault();
    closeMessage();
  } else if (event.key.length === 1 && event.key !== ' ' && !event.ctrlKey && !event.metaKey) {
    // a character goes nowhere: no find in the page, which would take the focus
    event.preventDefault();
  }
}

export function showInputError(entry) {
  rejectedEntry = entry;
  if (dialog.open) return;
  dialog.showModal();
  // only while the message is open, out of the way of every other key
  keys = new AbortController();
  document.addEventListener('keydown', keyAtMessage, { capture: true, signal: keys.signal });
}

function closeMessage() {
  keys?.abort();
  keys = null;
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
// closed by the browser; a close event that comes after the message was shown again is stale
dialog.addEventListener('close', () => {
  if (!dialog.open) closeMessage();
});
dialog.querySelector('button').addEventListener('click', closeMessage);
// a click on the backdrop, outside the message's box, closes it too
dialog.addEventListener('click', (event) => {
  const box = dialog.getBoundingClientRect();
  const inside = event.clientX >= box.left && event.clientX <= box.right &&
    event.clientY >= box.top && event.clientY <= box.bottom;
  if (event.target === dialog && !inside) closeMessage();
});
