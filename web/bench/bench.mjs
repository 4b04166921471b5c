// Speed and size of the browser build, in Debian's headless Chromium with its software GL:
// `node bench/bench.mjs [transfer|load|idle|paint|reload ...]` (all of them without a name;
// scripts/web --bench builds the site first). Prints each figure with its target; nothing here
// fails a build.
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

const only = process.argv.slice(2);
const wanted = (name) => only.length === 0 || only.includes(name);

function report(name, value, unit, target, lowerIsBetter = true) {
  const ok = lowerIsBetter ? value < target : value > target;
  console.log(`${name}: ${value.toFixed(unit === "MB" ? 2 : 1)} ${unit} (target < ${target} ${unit}) ${ok ? "ok" : "OVER"}`);
}

// 1. What a static host sends: every file the first visit loads, gzip-compressed.
if (wanted("transfer")) {
let total = 0;
for (const f of ["index.html", "page.js", "tilvane.js", "tilvane.wasm", "tilvane.data",
                 "manifest.webmanifest", "sw.js", "icons/icon-192.png"]) {
  const bytes = readFileSync(join(site, f));
  const zipped = gzipSync(bytes, { level: 6 }).length;
  console.log(`  ${f}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(zipped / 1e6).toFixed(2)} MB`);
  total += zipped;
}
report("transfer (gzip)", total / 1e6, "MB", 12);
}

// Watches every frame of the game (in the page, before its scripts): after each animation frame,
// whose callback runs the game's frame to its end, how long it took and, when it drew, the
// colours of the canvas in 5 x 5 blocks around `spots` (CSS pixels at a device pixel ratio of
// 1; a cell of a 128 x 128 board fully zoomed out is about 3 pixels). The WebGL context is read
// only once the game has made it: asking for one earlier would make it ours.
function watchFrames(spots) {
  window.benchFrames = [];
  let drew = false;
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = type.prototype[name];
      type.prototype[name] = function (...args) { drew = true; return draw.apply(this, args); };
    }
  }
  const block = new Uint8Array(5 * 5 * 4);
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    drew = false;
    const start = performance.now();
    callback(time);
    const frame = { at: start, ms: performance.now() - start, blocks: null };
    const gl = drew && window.GL && GL.currentContext && GL.currentContext.GLctx;
    if (gl) {
      frame.blocks = spots.map(([x, y]) => {
        gl.readPixels(x - 2, gl.drawingBufferHeight - 3 - y, 5, 5, gl.RGBA, gl.UNSIGNED_BYTE, block);
        return Array.from({ length: 25 }, (_, i) => [block[4 * i], block[4 * i + 1], block[4 * i + 2]]);
      });
    }
    window.benchFrames.push(frame);
  });
}
// On the 128 x 128 board as the game first shows it: a cell of the first number (left half) and
// one of the second (right half).
const boardSpot = [220, 430], tapSpot = [400, 430];
const left = [220, 80, 90], right = [60, 120, 200];  // the picture's colours (picture.mjs)

// When the drawn frames first show `colour` in the block around spot `which` and keep it there
// to the last frame.
function shownFrom(frames, colour, what, which = 0) {
  const near = (c) => c.every((v, i) => Math.abs(v - colour[i]) <= 1);
  const drawn = frames.filter((f) => f.blocks);
  let first = drawn.length;
  while (first > 0 && drawn[first - 1].blocks[which].some(near)) first--;
  if (first === drawn.length) throw new Error(`${what} never showed its colour ${colour}`);
  return drawn[first].at;
}

const fixtures = mkdtempSync(join(tmpdir(), "tilvane-bench-"));
writeFileSync(join(fixtures, "b64.png"), picture(64));
writeFileSync(join(fixtures, "menu-ready.tvs"), "await 20 shown MainMenu\n");
writeFileSync(join(fixtures, "board.tvs"), "wait 2.5\nclick HelpPanel/Card/CloseButton\nwait 0.5\n");
writeFileSync(join(fixtures, "b128.png"), picture(128));
// Half of a 128 x 128 board in progress: the magic fill colours every cell of the first number.
writeFileSync(join(fixtures, "fill-half.tvs"), ["wait 2.5", "click HelpPanel/Card/CloseButton",
  "wait 0.5", "click PowerButton", "wait 0.5", "click MagicButton", "wait 0.5", "click OkButton",
  "wait 0.3", "tap 150 400", "wait 2", ""].join("\n"));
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
  if (wanted("load")) {
    const loads = [];
    for (let i = 0; i < 3; i++) {
      const { context, outcome } = await page("script=menu-ready.tvs");
      loads.push(outcome.at / 1000);
      await context.close();
    }
    report("load to the tappable menu (best of 3)", Math.min(...loads), "s", 3);
  }

  // 3. An idle menu: the tab's main-thread work over ten seconds.
  if (wanted("idle")) {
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
  if (wanted("paint")) {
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

  // 5. A reload restoring a 128 x 128 board in progress: from the address to the first frame that
  // shows the restored board uncovered by the opening's fader, so that it takes taps.
  if (wanted("reload")) {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(watchFrames, [boardSpot, tapSpot]);
    const p = await context.newPage();
    const level = { sw: "0", file: "b128.png", args: "--image /scripts/b128.png" };
    await p.goto(`${url}?${new URLSearchParams({ ...level, script: "fill-half.tvs" })}`);
    await p.waitForFunction(() => window.Tilvane && Tilvane.state.script, null, { timeout: 60000 });
    const outcome = await p.evaluate(() => Tilvane.state.script);
    if (!outcome.ok) throw new Error(outcome.message);
    await p.waitForFunction(() => Tilvane.syncIdle(), null, { timeout: 10000 });
    // The second start of the game asks for a rating over the board; the reloads timed are the
    // ones after it, as a player's would be.
    await p.goto(`${url}?${new URLSearchParams(level)}`);
    await p.waitForTimeout(5000);
    const restores = [];
    for (let i = 0; i < 3; i++) {
      await p.goto(`${url}?${new URLSearchParams(level)}`);
      await p.waitForTimeout(4500);
      const frames = await p.evaluate(() => window.benchFrames);
      restores.push(shownFrom(frames, left, "the restored board"));
      const longest = Math.max(...frames.map((f) => f.ms));
      console.log(`  reload ${i + 1}: first frame at ${(frames[0].at / 1000).toFixed(2)} s, board restored and ` +
                  `uncovered at ${(restores[i] / 1000).toFixed(2)} s, longest frame ${longest.toFixed(0)} ms`);
    }
    // The board takes a tap then: the second number is selected, a cell of it fills.
    const tapped = await p.evaluate(() => performance.now());
    await p.mouse.click(tapSpot[0], tapSpot[1]);
    await p.waitForTimeout(1000);
    const after = (await p.evaluate(() => window.benchFrames)).filter((f) => f.at > tapped);
    shownFrom(after, right, "the tapped cell", 1);
    report("reload restoring a 128 x 128 board in progress (best of 3)", Math.min(...restores) / 1000, "s", 2);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(fixtures, { recursive: true, force: true });
}
