// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The manifest: the program, its icons, installable.
'use strict';
const assert = require('node:assert/strict');
const { expected, openPage } = require('../harness');
const { useEngine, casesIn, only } = require('../browsing');

const { describe, it } = casesIn({
  'Chromium finds the page installable': only(['chromium'], 'Chromium alone reports it'),
});

const browsing = useEngine();
const { fresh } = browsing;

describe('the manifest', () => {
  it('names the program and its icons', async () => {
    const page = await fresh();
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const response = await fetch(link.href);
      const text = await response.json();
      const sizes = await Promise.all(text.icons.map((icon) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve('unreadable');
        image.src = new URL(icon.src, link.href);
      })));
      const touch = await new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve('unreadable');
        image.src = document.querySelector('link[rel=apple-touch-icon]').href;
      });
      return {
        name: text.name,
        display: text.display,
        id: new URL(text.id, link.href).href,
        scope: new URL(text.scope, link.href).href,
        icons: text.icons.map((icon, index) => [icon.purpose, icon.sizes, sizes[index]]),
        touch,
        themes: [...document.querySelectorAll('meta[name=theme-color]')].map((meta) => meta.media),
      };
    });
    assert.equal(manifest.name, expected.CAPTION);
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual([manifest.id, manifest.scope], [browsing.url, browsing.url]);
    assert.deepEqual(manifest.icons, [
      ['any', '192x192', '192x192'],
      ['any', '512x512', '512x512'],
      ['maskable', '512x512', '512x512'],
    ]);
    assert.equal(manifest.touch, '180x180');
    assert.deepEqual(manifest.themes, ['(prefers-color-scheme: light)', '(prefers-color-scheme: dark)']);
  });

  it('Chromium finds the page installable', async () => {
    // not in a private context of its own: nothing is installed from one
    const page = await openPage(browsing.browser, browsing.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
  });
});
