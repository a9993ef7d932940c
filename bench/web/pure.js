// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The yardstick: the same page wired to convert in plain JavaScript, as parseFloat(x) * 25.4,
// with none of the core's rules.
for (const entry of document.querySelectorAll('input[data-column]')) {
  const result = document.getElementById(entry.dataset.result);
  const convert = () => {
    result.textContent = entry.value === '' ? '' : String(parseFloat(entry.value) * 25.4);
  };
  entry.addEventListener('input', convert);
  if (entry.value !== '') convert();
}
document.documentElement.dataset.ready = '';
