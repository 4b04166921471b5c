// A phone can add the game to its home screen and play it offline: the manifest and its icons
// as Chromium reads them, and the service worker's copy of the game with the server gone.
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { load, newPage, openProfile, readText, scriptOutcome, site, startServer,
         storageSettled } from "./harness.mjs";

// Width and height from a PNG's header, or null for anything else.
function pngSize(bytes) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  if (bytes.length < 24 || signature.some((b, i) => bytes[i] !== b)) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test("the manifest is served, names the game and its icons, and Chromium finds it installable",
     async () => {
  const server = await startServer();
  const profile = await openProfile();
  try {
    const page = await newPage(profile.context);
    await load(page, server.url, { serviceWorker: true });
    const href = await page.evaluate(() => document.querySelector("link[rel=manifest]").href);
    const answer = await page.request.get(href);
    assert.equal(answer.status(), 200);
    assert.match(answer.headers()["content-type"], /^application\/manifest\+json/);
    const manifest = JSON.parse(await answer.text());
    assert.equal(manifest.name, "Tilvane");
    assert.ok(manifest.short_name && manifest.short_name.length <= 12, manifest.short_name);
    assert.ok(["standalone", "fullscreen"].includes(manifest.display), manifest.display);
    assert.equal(manifest.orientation, "portrait");

    // The start address lies inside the scope and is the game's page.
    const start = new URL(manifest.start_url, href), scope = new URL(manifest.scope || ".", href);
    assert.ok(start.href.startsWith(scope.href), `${start} outside ${scope}`);
    const startPage = await page.request.get(start.href);
    assert.equal(startPage.status(), 200);
    assert.match(await startPage.text(), /<canvas id="canvas"/);

    // Every icon is there, a PNG of the size it claims, and the browser draws it; a home
    // screen needs one of at least 192 and a splash one of at least 512 pixels.
    const sides = [];
    for (const icon of manifest.icons) {
      const src = new URL(icon.src, href).href;
      const bytes = await (await page.request.get(src)).body();
      const size = pngSize(bytes);
      assert.ok(size, `${icon.src} is no PNG`);
      assert.equal(`${size[0]}x${size[1]}`, icon.sizes, icon.src);
      const drawn = await page.evaluate((s) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => resolve(null);
        image.src = s;
      }), src);
      assert.deepEqual(drawn, size, `${icon.src} does not load as an image`);
      sides.push(size[0]);
    }
    assert.ok(sides.some((s) => s >= 192) && sides.some((s) => s >= 512), sides.join(" "));

    // Chromium's own reading: no manifest errors, nothing that keeps it from being installed.
    const cdp = await profile.context.newCDPSession(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const read = await cdp.send("Page.getAppManifest");
    assert.deepEqual(read.errors, []);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(page.errors, []);
  } finally {
    await profile.close();
    await server.stop();
  }
});

test("after the first visit the service worker's copy reaches the menu with the server stopped",
     async () => {
  const server = await startServer();
  const profile = await openProfile();
  try {
    let page = await newPage(profile.context);
    await load(page, server.url, { serviceWorker: true, script: "menu.tvs" });
    await scriptOutcome(page);
    const worker = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("tilvane-")));
      return { scope: registration.scope, state: registration.active.state,
               cached: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    });
    assert.equal(worker.scope, server.url);
    assert.equal(worker.state, "activated");
    for (const file of ["/", "/index.html", "/page.js", "/tilvane.js", "/tilvane.wasm",
                        "/tilvane.data", "/manifest.webmanifest", "/icons/icon-192.png"])
      assert.ok(worker.cached.includes(file), `${file} is not kept: ${worker.cached}`);
    // Automation scripts always come from the server; offline the page runs one kept in its
    // own storage, put there now.
    await page.evaluate(() => FS.writeFile("/data/offline.tvs",
                                           "await 20 shown MainMenu\nscreenshot offline.png\n"));
    await storageSettled(page);
    await page.close();

    await server.stop();
    page = await newPage(profile.context);
    await load(page, server.url, { serviceWorker: true, args: "--script /data/offline.tvs" });
    await scriptOutcome(page);
    const png = await readText(page, "/data/offline.png");
    assert.equal(png.slice(1, 4), "PNG");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    // Offline indeed: what the copy does not hold does not arrive.
    const reached = await page.evaluate(() => fetch("bucket/_LevelsData.json").then(() => true,
                                                                                 () => false));
    assert.equal(reached, false);
    assert.deepEqual(page.errors, []);
  } finally {
    await profile.close();
    await server.stop();
  }
});

test("a new build replaces the kept copy even where the host lets the browser keep files",
     async () => {
  const copy = mkdtempSync(join(tmpdir(), "tilvane-site-"));
  cpSync(site, copy, { recursive: true });
  const server = await startServer({ root: copy, maxAge: 3600 });
  const profile = await openProfile();
  const keptPage = (page) => page.evaluate(async () => {
    const names = (await caches.keys()).filter((n) => n.startsWith("tilvane-"));
    const cache = await caches.open(names[0]);
    return { names, text: await (await cache.match("page.js")).text() };
  });
  try {
    let page = await newPage(profile.context);
    await load(page, server.url, { serviceWorker: true });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const first = await keptPage(page);
    await page.close();

    // The next build: another page script, hence another cache name in the worker.
    appendFileSync(join(copy, "page.js"), "\n// the next build\n");
    const worker = readFileSync(join(copy, "sw.js"), "utf8");
    writeFileSync(join(copy, "sw.js"), worker.replace(/tilvane-([0-9a-f]+)/, "tilvane-$1next"));
    page = await newPage(profile.context);
    await load(page, server.url, { serviceWorker: true });
    // The worker of the next build installs beside the page and then takes over.
    let second = first;
    for (let waited = 0; waited < 30000 && !second.names.every((n) => n.endsWith("next"));
         waited += 200) {
      await page.waitForTimeout(200);
      second = await keptPage(page);
    }
    assert.notDeepEqual(second.names, first.names);
    assert.ok(second.text.includes("the next build"), "the new copy holds the old page script");
    assert.deepEqual(page.errors, []);
  } finally {
    await profile.close();
    await server.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});
