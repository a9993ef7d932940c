// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// A static server for the site on 127.0.0.1, as any web server would serve it; it prints its
// port once it listens. Every file goes with validators, so that a check for a new version
// downloads only what changed, and "no-cache", or what --cache says for a file of that name.
// With --isolated it serves the pages cross-origin isolated, so that the browser's clock
// resolves microseconds.
// usage: node server.js FOLDER [PORT] [--isolated] [--cache NAME=CACHE-CONTROL]...
'use strict';
const crypto = require('node:crypto');
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const args = process.argv.slice(2);
let isolated = false;
const cacheControl = {};
const positional = [];
for (let index = 0; index < args.length; ++index) {
  if (args[index] === '--isolated') {
    isolated = true;
  } else if (args[index] === '--cache') {
    const setting = args[++index] || '';
    const equals = setting.indexOf('=');
    cacheControl[setting.slice(0, equals)] = setting.slice(equals + 1);
  } else {
    positional.push(args[index]);
  }
}
const [folder, port = '0'] = positional;
// the folder as the file system has it, links resolved: a file is served only from inside it
const root = fs.realpathSync(path.resolve(folder));
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

function notFound(response) {
  response.writeHead(404, { 'Content-Type': 'text/plain' });
  response.end('not found');
}

// The file a path names, or null where it is not a file inside the folder: ".." however it is
// written, and a link that leads outside, are refused.
function fileOf(pathname, answer) {
  let name;
  try {
    name = decodeURIComponent(pathname);
  } catch {
    answer(null);
    return;
  }
  // a NUL byte names no file: the file system's calls throw on it
  if (name.includes('\0')) {
    answer(null);
    return;
  }
  let file = path.join(root, path.resolve('/', name));
  if (name.endsWith('/')) file = path.join(file, 'index.html');
  fs.realpath(file, (error, real) => {
    answer(!error && real.startsWith(root + path.sep) ? real : null);
  });
}

const server = http.createServer((request, response) => {
  fileOf(new URL(request.url, 'http://host').pathname, (file) => {
    if (!file) {
      notFound(response);
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        notFound(response);
        return;
      }
      const tag = `"${crypto.createHash('sha256').update(data).digest('base64url').slice(0, 22)}"`;
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': cacheControl[path.basename(file)] || 'no-cache',
        ETag: tag,
      };
      if (isolated) {
        headers['Cross-Origin-Opener-Policy'] = 'same-origin';
        headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
      }
      const known = (request.headers['if-none-match'] || '').split(',').map((each) => each.trim());
      if (known.includes(tag) || known.includes(`W/${tag}`)) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      response.writeHead(200, headers);
      response.end(data);
    });
  });
});
server.listen(Number(port), '127.0.0.1', () => {
  console.log(server.address().port);
});
process.on('SIGTERM', () => server.close(() => process.exit(0)));
