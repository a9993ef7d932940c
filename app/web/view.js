// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// With the keyboard up, a phone shows a little of the page: the entry typed into, its result
// and the lines under it are kept in view, scrolled to just as far as needed.
export function keepInView({ entry, readAs }) {
  if (document.activeElement !== entry) return;
  const view = window.visualViewport || { height: window.innerHeight, offsetTop: 0 };
  const top = entry.labels[0].getBoundingClientRect().top - view.offsetTop;
  const bottom = readAs.getBoundingClientRect().bottom - view.offsetTop;
  if (bottom > view.height) window.scrollBy(0, Math.min(top, bottom - view.height));
  else if (top < 0) window.scrollBy(0, top);
}

export function keepEachInView(columns) {
  for (const column of columns) column.entry.addEventListener('focus', () => keepInView(column));
  window.visualViewport?.addEventListener('resize', () => {
    for (const column of columns) keepInView(column);
  });
}
