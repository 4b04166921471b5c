// Speed and size of the browser build, in Debian's headless Chromium with its software GL:
// `node bench/bench.mjs` (scripts/web --bench builds the site first). Prints each figure with
// its target; nothing here fails a build.
import { mkdtempSync, readFileSync, writeFileSync, copyFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync, deflateSync } from "node:zlib";
import { spawn } from "node:child_process";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
const site = join(here, "..", "..", "build", "web");
const viewport = { width: 540, height: 960 };
const args = ["--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader"];

function report(name, value, unit, target, lowerIsBetter = true) {
  const ok = lowerIsBetter ? value < target : value > target;
  console.log(`${name}: ${value.toFixed(unit === "MB" ? 2 : 1)} ${unit} (target < ${target} ${unit}) ${ok ? "ok" : "OVER"}`);
}

// 1. What a static host sends: every file the first visit loads, gzip-compressed.
let total = 0;
for (const f of ["index.html", "page.js", "tilvane.js", "tilvane.wasm", "tilvane.data",
                 "manifest.webmanifest", "sw.js", "icons/icon-192.png"]) {
  const bytes = readFileSync(join(site, f));
  const zipped = gzipSync(bytes, { level: 6 }).length;
  console.log(`  ${f}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(zipped / 1e6).toFixed(2)} MB`);
  total += zipped;
}
report("transfer (gzip)", total / 1e6, "MB", 12);

// A picture of `size` cells a side in two colours (left half, right half) for --image.
function picture(size) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => { let c = 0xffffffff; for (const x of b) c = crcTable[(c ^ x) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8); head.writeUInt32BE(data.length, 0); head.write(type, 4, "ascii");
    const tail = Buffer.alloc(4); tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
  };
  const rows = [];
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(1 + size * 4);
    for (let x = 0; x < size; x++) row.set(x < size / 2 ? [220, 80, 90, 255] : [60, 120, 200, 255], 1 + x * 4);
    rows.push(row);
  }
  const ihdr = Buffer.alloc(13); ihdr.writeUInt32BE(size, 0); ihdr.writeUInt32BE(size, 4); ihdr.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", ihdr),
                        chunk("IDAT", deflateSync(Buffer.concat(rows))), chunk("IEND", Buffer.alloc(0))]);
}

const fixtures = mkdtempSync(join(tmpdir(), "tilvane-bench-"));
writeFileSync(join(fixtures, "b64.png"), picture(64));
writeFileSync(join(fixtures, "menu-ready.tvs"), "await 20 shown MainMenu\n");
writeFileSync(join(fixtures, "board.tvs"), "wait 2.5\nclick HelpPanel/Card/CloseButton\nwait 0.5\n");
const port = 19500 + Math.floor(Math.random() * 400);
const server = spawn(process.execPath, [join(here, "..", "serve.mjs"), site, String(port), `scripts=${fixtures}`],
                     { stdio: ["ignore", "pipe", "inherit"] });
await new Promise((resolve) => server.stdout.once("data", resolve));
const url = `http://127.0.0.1:${port}/`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args });

async function page(query) {
  const context = await browser.newContext({ viewport });
  const p = await context.newPage();
  await p.goto(`${url}?sw=0&${query}`);
  await p.waitForFunction(() => window.Tilvane && Tilvane.state.script, null, { timeout: 60000 });
  const outcome = await p.evaluate(() => Tilvane.state.script);
  if (!outcome.ok) throw new Error(outcome.message);
  return { p, context, outcome };
}

try {
  // 2. From the address to the first frame in which the menu is shown (the splash's second in).
  const loads = [];
  for (let i = 0; i < 3; i++) {
    const { context, outcome } = await page("script=menu-ready.tvs");
    loads.push(outcome.at / 1000);
    await context.close();
  }
  report("load to the tappable menu (best of 3)", Math.min(...loads), "s", 3);

  // 3. An idle menu: the tab's main-thread work over ten seconds.
  {
    const { p, context } = await page("script=menu-ready.tvs");
    await p.waitForTimeout(2000);
    const cdp = await context.newCDPSession(p);
    await cdp.send("Performance.enable");
    const busy = async () => (await cdp.send("Performance.getMetrics")).metrics
      .find((m) => m.name === "TaskDuration").value;
    const t0 = await busy();
    await p.waitForTimeout(10000);
    report("idle menu, share of a core", 100 * (await busy() - t0) / 10, "%", 5);
    await context.close();
  }

  // 4. Painting a 64 x 64 board: the frames while a drag fills cells.
  {
    const { p, context } = await page("file=b64.png&args=" +
                                      encodeURIComponent("--image /scripts/b64.png") + "&script=board.tvs");
    await p.evaluate(() => { Tilvane.state.frameTimes.length = 0; });
    await p.mouse.move(150, 300);
    await p.mouse.down();
    await p.waitForTimeout(350);
    for (let i = 0; i < 60; i++) {
      await p.mouse.move(150 + (i % 20) * 5, 300 + Math.floor(i / 20) * 20);
      await p.waitForTimeout(16);
    }
    await p.mouse.up();
    const times = (await p.evaluate(() => Tilvane.state.frameTimes.slice())).sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log(`  paint frames: ${times.length}, median ${median.toFixed(1)} ms, slowest ${times[times.length - 1].toFixed(1)} ms`);
    report("paint frame on 64 x 64 (95th percentile)", times[Math.floor(times.length * 0.95)], "ms", 16);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(fixtures, { recursive: true, force: true });
}
