// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Each result copied at a button, which says so; where the browser refuses, the result is
// selected, for the system's own copy.
export function wireCopy({ result, copy, copied }) {
  copy.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(result.textContent);
      copied.textContent = copied.dataset.text;
    } catch {
      getSelection().selectAllChildren(result);
    }
  });
}
