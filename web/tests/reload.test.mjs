// Reloads the page thirty times at random moments while cells are being filled, and checks
// after each that every cell committed more than a second and a half before the reload came
// back, and that no cell ever went missing.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { cellKeys, newPage, openProfile, readText, startServer } from "./harness.mjs";
import { picture } from "./picture.mjs";

const ROUNDS = Number(process.env.TILVANE_RELOAD_ROUNDS || 30);

test("thirty reloads at random moments lose no committed cell", { timeout: 15 * 60 * 1000 }, async () => {
  const fixtures = mkdtempSync(join(tmpdir(), "tilvane-reload-"));
  writeFileSync(join(fixtures, "soak.png"), picture(16));
  const server = await startServer({ extra: fixtures });
  const profile = await openProfile();
  try {
    let kept = [];  // cells known committed before the last reload
    for (let round = 0; round < ROUNDS; round++) {
      // Taps on random places of the board, a pause long enough for the store and IndexedDB,
      // a dump of what is committed, then more taps, during which the reload comes.
      const taps = (n) => Array.from({ length: n }, () =>
        `tap ${112 + Math.floor(Math.random() * 150)} ${290 + Math.floor(Math.random() * 310)}\nwait 0.05`).join("\n");
      const script = `round-${round}.tvs`;
      writeFileSync(join(fixtures, script), [
        "wait 3", round === 0 ? "click HelpPanel/Card/CloseButton" : "wait 0.1", "wait 0.5",
        "dump-prefs start.json", taps(6), "wait 1.5", "dump-prefs settled.json", taps(40), "",
      ].join("\n"));
      const page = await newPage(profile.context);
      const query = new URLSearchParams({ sw: "0", file: "soak.png", script,
                                          args: "--image /scripts/soak.png" });
      await page.goto(`${server.url}?${query}`);
      await page.waitForFunction(() => {
        if (Tilvane.state.script) return true;
        try { return Tilvane.readFile("/scripts/settled.json").length > 0; } catch (e) { return false; }
      }, null, { timeout: 60000 });
      const failed = await page.evaluate(() => Tilvane.state.script && !Tilvane.state.script.ok &&
                                               Tilvane.state.script.message);
      assert.ok(!failed, `round ${round}: ${failed}`);
      const start = cellKeys(JSON.parse(await readText(page, "/scripts/start.json")), "Image_soak");
      for (const key of kept) assert.ok(start.includes(key), `round ${round}: ${key} was lost`);
      kept = cellKeys(JSON.parse(await readText(page, "/scripts/settled.json")), "Image_soak");
      await page.waitForTimeout(2000 + Math.random() * 1200);  // settled: older than 1.5 s
      await page.waitForTimeout(Math.random() * 1500);          // the random moment
      await page.close();
    }
    assert.ok(kept.length > 0, "no cell was ever filled");
  } finally {
    await profile.close();
    server.stop();
    rmSync(fixtures, { recursive: true, force: true });
  }
});
