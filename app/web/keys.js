// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What reaches an entry beyond a keyboard's keys: the page's own keys, which type at the caret,
// and pastes, of which the browser keeps what fits.
import { show } from './live.js';

// How many characters more the entry takes in place of its selection.
const roomIn = (entry) => entry.maxLength - entry.value.length + entry.selectionEnd - entry.selectionStart;

// The page's own keys leave the focus, and the keyboard, where they are.
export function wireKeys({ entry, keys }) {
  keys.addEventListener('pointerdown', (event) => event.preventDefault());
  keys.addEventListener('click', (event) => {
    const key = event.target.closest('[data-key]');
    if (!key || entry.readOnly) return;
    if (roomIn(entry) < 1) return;
    if (document.activeElement !== entry) entry.focus();
    entry.setRangeText(key.dataset.key, entry.selectionStart, entry.selectionEnd, 'end');
    entry.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: key.dataset.key, bubbles: true }));
  });
}

// What a paste brings beyond the room left is refused, and the page says so until the next
// change that is no paste.
export function wirePasteNotice({ entry, notice }) {
  entry.addEventListener('input', (event) => {
    if (event.inputType !== 'insertFromPaste') show(notice, '');
  });
  entry.addEventListener('paste', (event) => {
    const pasted = event.clipboardData?.getData('text/plain') ?? '';
    show(notice, pasted.length > roomIn(entry) ? notice.dataset.text : '');
  });
}
