// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The WebAssembly core behind convert(): its memory, and how texts cross into it and back.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The core asks for two things: to be told when its memory grows, and to stop.
const imports = {
  env: { emscripten_notify_memory_growth() {} },
  wasi_snapshot_preview1: {
    proc_exit(code) {
      throw new Error(`the core stopped (${code})`);
    },
  },
};

let core = null;

export const connected = () => core !== null;

// The core compiled from its bytes, in base64, on this thread, in the task that hands them
// over: a compile handed to other threads would answer in a later task, after the page's
// first paint. Bytes that are no core throw.
export function compileCore(encoded) {
  const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(encoded) :
    Uint8Array.from(atob(encoded), (character) => character.charCodeAt(0));
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
  exports._initialize();
  core = exports;
}

// Views of the core's memory, kept rather than made at each key, and taken again once the
// memory has grown: the old ones are then empty.
let bytes = null;
let words = null;

function memory() {
  if (bytes === null || bytes.byteLength === 0) {
    bytes = new Uint8Array(core.memory.buffer);
    words = new Int32Array(core.memory.buffer);
  }
  return bytes;
}

// The entry's text in the core's memory as UTF-8; its length in bytes. An entry is nearly
// always ASCII, one byte a character.
function writeEntry(text) {
  const room = text.length * 3;
  // the room first, for the memory may grow to give it
  const at = core.inchmm_entry(room);
  const view = memory();
  for (let index = 0; index < text.length; ++index) {
    const code = text.charCodeAt(index);
    if (code >= 0x80) return encoder.encodeInto(text, view.subarray(at, at + room)).written;
    view[at + index] = code;
  }
  return text.length;
}

// A text of the core's answer: a result is ASCII, a line may quote what was typed.
function readText(from, length) {
  let text = '';
  for (let index = from; index < from + length; ++index) {
    if (bytes[index] >= 0x80) return decoder.decode(bytes.subarray(from, from + length));
    text += String.fromCharCode(bytes[index]);
  }
  return text;
}

// The entry given to its column's handler in the core: its result, the nearest fraction's line
// at the precision (a denominator) and what the reading left out; null where the entry is
// rejected and the message shows.
export function convert(column, text, denominator) {
  const at = core.inchmm_convert(column, writeEntry(text), denominator) >> 2;
  memory();
  const [resultLength, nearestLength, readAsLength, texts] = words.subarray(at, at + 4);
  if (resultLength < 0) return null;
  return {
    result: readText(texts, resultLength),
    nearest: readText(texts + resultLength, nearestLength),
    readAs: readText(texts + resultLength + nearestLength, readAsLength),
    denominator,
  };
}
