// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page's server serves its folder and nothing beside it: not a sibling folder's file, not
// through ".." however it is encoded, not through a link that leads out; with validators, and
// the caching a test asks for.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');

// A server for the folder, with the arguments given; stopped by its PID after the tests.
const servers = [];
async function serve(folder, ...options) {
  const child = spawn(process.execPath, [path.join(__dirname, 'server.js'), folder, '0', ...options], { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  servers.push({ child, exited });
  return new Promise((resolve, reject) => {
    child.stdout.once('data', (chunk) => resolve(Number(String(chunk).trim())));
    child.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

let work;
let port;
before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'inchmm-server-'));
  fs.mkdirSync(path.join(work, 'site', 'sub'), { recursive: true });
  fs.mkdirSync(path.join(work, 'site-secret'));
  fs.writeFileSync(path.join(work, 'site', 'index.html'), 'the page');
  fs.writeFileSync(path.join(work, 'site', 'core.wasm'), 'the core');
  fs.writeFileSync(path.join(work, 'site', 'sub', 'inner.txt'), 'inside');
  fs.writeFileSync(path.join(work, 'site-secret', 'x.txt'), 'secret');
  fs.writeFileSync(path.join(work, 'outside.txt'), 'secret');
  fs.symlinkSync(path.join(work, 'site-secret', 'x.txt'), path.join(work, 'site', 'link.txt'));
  fs.symlinkSync(path.join(work, 'site-secret'), path.join(work, 'site', 'linked'));
  port = await serve(path.join(work, 'site'));
});
after(async () => {
  for (const { child, exited } of servers) {
    process.kill(child.pid, 'SIGTERM');
    await exited;
  }
  fs.rmSync(work, { recursive: true, force: true });
});

// The request's path exactly as written, not tidied by a URL parser.
function get(requestPath, { headers = {}, at = port } = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: at, path: requestPath, headers }, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body, headers: response.headers }));
    }).on('error', reject);
  });
}

describe('the server', () => {
  const served = [
    ['/', 'the page'],
    ['/index.html', 'the page'],
    ['/sub/inner.txt', 'inside'],
    ['/sub/../index.html', 'the page']
  ];
  for (const [requestPath, body] of served) {
    it(`serves ${requestPath}`, async () => {
      const answer = await get(requestPath);
      assert.deepEqual({ status: answer.status, body: answer.body }, { status: 200, body });
    });
  }
  const refused = ['/..%2Fsite-secret%2Fx.txt', '/../site-secret/x.txt', '/%2e%2e/outside.txt',
    '/%2E%2E%2Foutside.txt', '/%252e%252e%252foutside.txt', '/..%252fsite-secret%252fx.txt',
    '/sub/..%2F..%2Fsite-secret/x.txt', '/link.txt', '/linked/x.txt', '/%E0%A4%A', '/sub',
    '/x%00.txt'
  ];
  for (const requestPath of refused) {
    it(`refuses ${requestPath}`, async () => {
      const { status, body } = await get(requestPath);
      assert.equal(status, 404);
      assert.doesNotMatch(body, /secret/);
    });
  }

  it('sends a validator, and nothing again for a file the browser has', async () => {
    const first = await get('/index.html');
    assert.equal(first.headers['cache-control'], 'no-cache');
    assert.match(first.headers.etag, /^"[\w-]+"$/);
    const again = await get('/index.html', { headers: { 'If-None-Match': first.headers.etag } });
    assert.deepEqual([again.status, again.body, again.headers.etag], [304, '', first.headers.etag]);
    const other = await get('/sub/inner.txt', { headers: { 'If-None-Match': first.headers.etag } });
    assert.deepEqual([other.status, other.body], [200, 'inside']);
  });

  it('sends what --cache says for a file of that name', async () => {
    const at = await serve(path.join(work, 'site'), '--cache', 'core.wasm=max-age=31536000');
    assert.equal((await get('/core.wasm', { at })).headers['cache-control'], 'max-age=31536000');
    assert.equal((await get('/index.html', { at })).headers['cache-control'], 'no-cache');
  });
});
