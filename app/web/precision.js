// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The precision of the nearest fraction under the results: the one picked, or the one
// remembered from an earlier visit.
const precision = document.querySelector('select[data-precision]');
const storageKey = 'inchmm.precision';
let restored = false;

// The precision remembered from an earlier visit, unless one was picked before: read after the
// first results, for the storage may hold the page's thread for milliseconds, and before the
// first lines under them, which use it. Once only.
export function restorePrecision() {
  if (restored) return;
  restored = true;
  const defaultPrecision = [...precision.options].find((option) => option.defaultSelected).value;
  try {
    const remembered = localStorage.getItem(storageKey);
    if (precision.value === defaultPrecision && [...precision.options].some((option) => option.value === remembered)) {
      precision.value = remembered;
    }
  } catch {
    // storage may be refused: the precision is then the page's own default
  }
}

// The denominator picked, as it stands.
export const denominator = () => Number(precision.value);

// One picked at any time is used, and remembered.
export function onPrecisionPicked(picked) {
  precision.addEventListener('change', () => {
    try {
      localStorage.setItem(storageKey, precision.value);
    } catch {
      // not remembered, still used
    }
    picked();
  });
}
