// What every browser test shares: the built site (build/web) served on a free local port with
// the tests' automation scripts beside it, Debian's Chromium headless through playwright-core,
// and helpers that run a script in the page and read what it wrote.
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
export const site = join(here, "..", "..", "build", "web");
const chromiumPath = process.env.TILVANE_CHROMIUM || "/usr/bin/chromium";
const chromiumArgs = ["--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
                      "--autoplay-policy=no-user-gesture-required"];
// The desktop window's size: the scripts' coordinates are the desktop's.
export const viewport = { width: 540, height: 960 };

// `extra`: a folder served under scripts/ before the tests' own (scripts made by a test);
// `root`: another copy of the site; `maxAge`: how long the browser may keep what it was sent.
export async function startServer({ extra, root = site, maxAge } = {}) {
  const port = 18000 + Math.floor(Math.random() * 2000);
  const mounts = [`scripts=${join(here, "scripts")}`];
  if (extra) mounts.push(`scripts=${extra}`);
  if (maxAge) mounts.push(`--max-age=${maxAge}`);
  const server = spawn(process.execPath,
                       [join(here, "..", "serve.mjs"), root, String(port), ...mounts],
                       { stdio: ["ignore", "pipe", "inherit"] });
  await new Promise((resolve, reject) => {
    server.stdout.once("data", resolve);
    server.once("exit", (code) => reject(new Error(`server ended with ${code}`)));
  });
  const ended = new Promise((resolve) => server.once("exit", resolve));
  // stop() resolves once the server has gone: a test may then check that nothing answers.
  return { url: `http://127.0.0.1:${port}/`, stop: () => { server.kill(); return ended; } };
}

// A browser profile of its own in a temporary folder; reopen() closes and opens it again.
export async function openProfile() {
  const dir = mkdtempSync(join(tmpdir(), "tilvane-profile-"));
  const profile = { dir, context: null };
  profile.reopen = async () => {
    if (profile.context) await profile.context.close();
    profile.context = await chromium.launchPersistentContext(dir, {
      executablePath: chromiumPath, args: chromiumArgs, viewport, hasTouch: true,
    });
    return profile.context;
  };
  profile.close = async () => {
    if (profile.context) await profile.context.close();
    rmSync(dir, { recursive: true, force: true });
  };
  await profile.reopen();
  return profile;
}

export async function newPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  return page;
}

// Loads the page (with ?script=NAME and ?args=... when given) and waits until the game runs.
// The service worker stays out unless `serviceWorker` is set: a page from its copy would hide a
// rebuilt site from the tests.
export async function load(page, url, { script, args, serviceWorker = false } = {}) {
  const query = new URLSearchParams();
  if (script) query.set("script", script);
  if (args) query.set("args", args);
  if (!serviceWorker) query.set("sw", "0");
  await page.goto(`${url}?${query}`);
  await page.waitForFunction(() => window.Tilvane && Tilvane.state.status !== "loading",
                             null, { timeout: 30000 });
  const status = await page.evaluate(() => Tilvane.state.status);
  if (status !== "running") throw new Error(`the game did not start: ${status}`);
}

// Waits for the script of the page to end and fails with its message when it failed.
export async function scriptOutcome(page, timeout = 60000) {
  await page.waitForFunction(() => Tilvane.state.script, null, { timeout });
  const outcome = await page.evaluate(() => Tilvane.state.script);
  if (!outcome.ok) throw new Error(`script failed: ${outcome.message}`);
  return outcome;
}

export async function readText(page, path) {
  const base64 = await page.evaluate((p) => Tilvane.readFile(p), path);
  return Buffer.from(base64, "base64").toString("utf8");
}

export async function readPrefs(page, url) {
  await load(page, url, { script: "dump-prefs.tvs" });
  await scriptOutcome(page);
  return JSON.parse(await readText(page, "/scripts/prefs.json"));
}

// Until everything the game wrote is in IndexedDB.
export async function storageSettled(page) {
  await page.waitForFunction(() => Tilvane.syncIdle(), null, { timeout: 10000 });
}

// The cell keys of a level ("Level3_4_7"); a level's name may continue past `level`
// (a picture opened with --image is "Image_<file>_<hash>").
export function cellKeys(prefs, level) {
  const prefix = level;
  return prefs.filter((p) => p.key.startsWith(prefix) && /_\d+_\d+$/.test(p.key))
              .map((p) => p.key).sort();
}
