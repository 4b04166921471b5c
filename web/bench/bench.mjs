// Speed and size of the browser build, in Debian's headless Chromium with its software GL:
// `node bench/bench.mjs` (scripts/web --bench builds the site first). Prints each figure with
// its target; nothing here fails a build.
import { mkdtempSync, readFileSync, writeFileSync, copyFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { spawn } from "node:child_process";
import { chromium } from "playwright-core";
import { picture } from "../tests/picture.mjs";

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
