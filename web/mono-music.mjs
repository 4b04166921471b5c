// The browser build's music: each 16-bit stereo WAV track given is rewritten as the mean of its
// two channels (`node web/mono-music.mjs FILE...`). The tracks are most of the page's download,
// and half of them is the stereo; clips and other formats are left as they are.
import { readFileSync, writeFileSync } from "node:fs";

for (const file of process.argv.slice(2)) {
  const wav = readFileSync(file);
  if (wav.toString("ascii", 0, 4) !== "RIFF" || wav.toString("ascii", 8, 12) !== "WAVE") continue;
  let at = 12, fmt = null, data = null;
  while (at + 8 <= wav.length) {
    const id = wav.toString("ascii", at, at + 4), size = wav.readUInt32LE(at + 4);
    if (id === "fmt ") fmt = at + 8;
    if (id === "data") data = { start: at + 8, size: Math.min(size, wav.length - at - 8) };
    at += 8 + size + (size & 1);
  }
  if (fmt === null || !data) continue;
  const format = wav.readUInt16LE(fmt), channels = wav.readUInt16LE(fmt + 2);
  const rate = wav.readUInt32LE(fmt + 4), bits = wav.readUInt16LE(fmt + 14);
  if (format !== 1 || channels !== 2 || bits !== 16) continue;
  const frames = Math.floor(data.size / 4);
  const out = Buffer.alloc(44 + frames * 2);
  out.write("RIFF", 0, "ascii");
  out.writeUInt32LE(36 + frames * 2, 4);
  out.write("WAVEfmt ", 8, "ascii");
  out.writeUInt32LE(16, 16);
  out.writeUInt16LE(1, 20);
  out.writeUInt16LE(1, 22);
  out.writeUInt32LE(rate, 24);
  out.writeUInt32LE(rate * 2, 28);
  out.writeUInt16LE(2, 32);
  out.writeUInt16LE(16, 34);
  out.write("data", 36, "ascii");
  out.writeUInt32LE(frames * 2, 40);
  for (let i = 0; i < frames; i++) {
    const l = wav.readInt16LE(data.start + i * 4), r = wav.readInt16LE(data.start + i * 4 + 2);
    out.writeInt16LE(Math.round((l + r) / 2), 44 + i * 2);
  }
  writeFileSync(file, out);
}
