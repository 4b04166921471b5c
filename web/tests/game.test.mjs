// The browser build played in Debian's Chromium: what a player on a phone or a desktop does,
// through the page's real input, storage and downloads.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { cellKeys, load, newPage, openProfile, readPrefs, readText, scriptOutcome, startServer,
         storageSettled } from "./harness.mjs";

let server;
before(async () => { server = await startServer(); });
after(() => server.stop());

test("the menu appears after the splash", async () => {
  const profile = await openProfile();
  try {
    const page = await newPage(profile.context);
    await load(page, server.url, { script: "menu.tvs" });
    await scriptOutcome(page);
    const png = await page.evaluate(() => Tilvane.readFile("/scripts/menu.png"));
    assert.ok(Buffer.from(png, "base64").subarray(1, 4).toString() === "PNG");
    assert.deepEqual(page.errors, []);
  } finally {
    await profile.close();
  }
});

test("a level opens from its tile, fills by tap and drag, and keeps its cells across a reload " +
     "and a closed and reopened browser", async () => {
  const profile = await openProfile();
  try {
    let page = await newPage(profile.context);
    await load(page, server.url, { script: "open-level.tvs" });
    await scriptOutcome(page);
    // The palette's fourth entry, one of its cells, then a drag along a row of its cells, with
    // the page's own mouse events.
    await page.mouse.click(360, 875);
    await page.waitForTimeout(200);
    await page.mouse.click(283, 473);
    await page.waitForTimeout(200);
    await page.mouse.move(163, 460);
    await page.mouse.down();
    await page.waitForTimeout(350);
    for (let x = 163; x <= 243; x += 13) {
      await page.mouse.move(x, 460);
      await page.waitForTimeout(30);
    }
    await page.mouse.up();
    await page.waitForTimeout(1500);
    await storageSettled(page);
    const filled = cellKeys(await readPrefs(page, server.url), "Level3_");
    assert.ok(filled.length >= 3, `tap and drag filled ${filled.length} cell(s): ${filled}`);

    await profile.reopen();
    page = await newPage(profile.context);
    assert.deepEqual(cellKeys(await readPrefs(page, server.url), "Level3_"), filled);
    assert.deepEqual(page.errors, []);
  } finally {
    await profile.close();
  }
});

test("the calendar opens a day whose picture comes from the served bucket", async () => {
  const profile = await openProfile();
  try {
    const page = await newPage(profile.context);
    await load(page, server.url, { script: "calendar.tvs", args: "--now 2024-07-04" });
    await scriptOutcome(page);
    const files = await page.evaluate(() => Tilvane.listData());
    assert.ok(files.some((f) => f.endsWith("Event_4_Jul_2024.png")), files.join(" "));
  } finally {
    await profile.close();
  }
});

test("downloaded levels arrive from the served bucket and stay after a reload", async () => {
  const profile = await openProfile();
  try {
    const page = await newPage(profile.context);
    await load(page, server.url, { script: "menu.tvs" });
    await scriptOutcome(page);
    await page.waitForFunction(
      () => Tilvane.listData().some((f) => /\/ServerLevel\d+\.png$/.test(f)), null, { timeout: 20000 });
    await storageSettled(page);
    await load(page, server.url, { script: "dump-prefs.tvs" });
    await scriptOutcome(page);
    const files = await page.evaluate(() => Tilvane.listData());
    assert.ok(files.some((f) => f.endsWith("LevelsData.json")), files.join(" "));
    assert.ok(files.some((f) => /\/ServerLevel\d+\.png$/.test(f)), files.join(" "));
  } finally {
    await profile.close();
  }
});

test("the editor saves art that My Work lists after a reload", async () => {
  const profile = await openProfile();
  try {
    const page = await newPage(profile.context);
    await load(page, server.url, { script: "editor.tvs" });
    await scriptOutcome(page);
    await storageSettled(page);
    await load(page, server.url, { script: "my-work.tvs" });
    await scriptOutcome(page);
    const files = await page.evaluate(() => Tilvane.listData());
    assert.ok(files.some((f) => f.endsWith("/CustomArt_0.png")), files.join(" "));
  } finally {
    await profile.close();
  }
});

test("a pinch of two fingers zooms the board", async () => {
  const profile = await openProfile();
  try {
    const page = await newPage(profile.context);
    // The script dumps the tree, waits until the harness says it has pinched, dumps again.
    await load(page, server.url, { script: "pinch.tvs" });
    await page.waitForFunction(() => {
      try { return Tilvane.readFile("/scripts/before.txt").length > 0; } catch (e) { return false; }
    }, null, { timeout: 30000 });
    const cdp = await profile.context.newCDPSession(page);
    const touch = (type, spread) => cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [{ x: 270 - spread, y: 470, id: 1 },
                                               { x: 270 + spread, y: 470, id: 2 }],
    });
    // One finger, then the second beside it, as a hand puts them down.
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
                                                 touchPoints: [{ x: 230, y: 470, id: 1 }] });
    await page.waitForTimeout(50);
    await touch("touchStart", 40);
    await page.waitForTimeout(50);
    for (let spread = 44; spread <= 160; spread += 4) {
      await touch("touchMove", spread);
      await page.waitForTimeout(16);
    }
    await touch("touchEnd", 0);
    await page.evaluate(() => FS.writeFile("/scripts/pinched.txt", "done"));
    await scriptOutcome(page);
    const cameraSize = async (file) => {
      const tree = await readText(page, file);
      const line = tree.split("\n").find((l) => /- Camera /.test(l));
      return Number(/size=([\d.]+)/.exec(line)[1]);
    };
    const before = await cameraSize("/scripts/before.txt");
    const afterPinch = await cameraSize("/scripts/after.txt");
    assert.ok(afterPinch < before * 0.8, `camera size ${before} -> ${afterPinch}`);
  } finally {
    await profile.close();
  }
});
