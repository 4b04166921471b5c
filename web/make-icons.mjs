// Draws the app's icons (a small pixel picture on the page's colour, with room for a phone's
// round mask) as PNG files: `node web/make-icons.mjs DIR`. No image library: rows of RGBA
// through zlib, with the PNG chunks written by hand.
import { mkdirSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

const picture = [
  "..........",
  "..aa..aa..",
  ".abba.bba.",
  ".abbbbbba.",
  ".abbbbcba.",
  "..abbbba..",
  "...abba...",
  "....aa....",
  "..........",
  "..........",
];
const colours = { ".": [244, 239, 232], a: [120, 52, 70], b: [232, 96, 110], c: [255, 214, 220] };

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}
function icon(size) {
  const rows = [];
  const cell = size / (picture.length + 2);  // a cell's margin all round for the mask
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(1 + size * 4);
    for (let x = 0; x < size; x++) {
      const cx = Math.floor(x / cell) - 1, cy = Math.floor(y / cell) - 1;
      const key = picture[cy]?.[cx] ?? ".";
      const [r, g, b] = colours[key];
      row.set([r, g, b, 255], 1 + x * 4);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
                        chunk("IDAT", deflateSync(Buffer.concat(rows))), chunk("IEND", Buffer.alloc(0))]);
}

const dir = process.argv[2];
mkdirSync(dir, { recursive: true });
for (const size of [192, 512]) writeFileSync(`${dir}/icon-${size}.png`, icon(size));
