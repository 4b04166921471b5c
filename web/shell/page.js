// The page around the game: storage in the browser's IndexedDB, the canvas filling the
// viewport, the back button, audio unlocking, sharing and downloads, and the hooks an
// automation harness reads. The game (tilvane.js, tilvane.wasm) calls into `Tilvane`.
"use strict";

var Tilvane = (function () {
  var DATA = "/data";
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById("canvas");
  var state = {
    status: "loading",      // loading, running, closed, failed
    output: [],             // every line the game printed (dump-tree and dump-prefs among them)
    script: null,           // {ok, message} once an automation script has ended
    syncs: 0,               // finished storage syncs
    syncErrors: 0,
    firstFrameAt: 0,        // performance.now() of the first frame
  };

  // --- Storage: the data directory is a folder in memory, mirrored into IndexedDB. ---------
  // A sync writes every file changed since the last one in one IndexedDB transaction, which
  // the browser applies whole or not at all; the game commits its store at the end of a frame,
  // and syncs start between frames, so what is stored is always a state the game committed.
  var syncing = false, syncAgain = false, lastLook = 0, syncedSignature = "";
  var aborted = false;

  function signature() {
    var parts = [];
    (function walk(path) {
      var node = FS.lookupPath(path).node;
      Object.keys(node.contents || {}).sort().forEach(function (name) {
        var child = node.contents[name];
        var full = path + "/" + name;
        parts.push(full + ":" + child.timestamp + ":" + (child.usedBytes || 0));
        if (FS.isDir(child.mode)) walk(full);
      });
    })(DATA);
    return parts.join("|");
  }

  function sync() {
    if (aborted) return;  // a stopped game may have been stopped mid-write
    if (syncing) { syncAgain = true; return; }
    var taken = signature();
    if (taken === syncedSignature) return;
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) { state.syncErrors++; console.warn("tilvane: storage sync failed", error); }
      else { syncedSignature = taken; state.syncs++; }
      if (syncAgain) { syncAgain = false; sync(); }
    });
  }

  // After each frame; a look at the files costs little, a sync is started only when one
  // changed, at most four times a second.
  // How long each of the last frames took, from its animation frame to its end (milliseconds).
  var frameStart = 0;
  state.frameTimes = [];
  function frameStarted() { frameStart = performance.now(); }

  function frameEnded() {
    var now = performance.now();
    if (!state.firstFrameAt) state.firstFrameAt = now;
    if (frameStart) {
      state.frameTimes.push(now - frameStart);
      if (state.frameTimes.length > 600) state.frameTimes.shift();
    }
    if (now - lastLook < 250) return;
    lastLook = now;
    sync();
  }

  function flushNow() {
    if (state.status !== "running" || aborted) return;
    try { Module._tv_web_flush(); } catch (e) { console.warn("tilvane: flush failed", e); }
    sync();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") flushNow();
  });
  window.addEventListener("pagehide", flushNow);

  function mountStorage() {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    Module.addRunDependency("tilvane-storage");
    FS.syncfs(true, function (error) {
      if (error) console.warn("tilvane: stored progress could not be read", error);
      syncedSignature = error ? "" : signature();
      Module.removeRunDependency("tilvane-storage");
    });
    // Without this the browser may clear the site's storage when space runs short.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        state.persistent = granted;
      }, function () { state.persistent = false; });
    }
  }

  // --- Automation: ?script=NAME runs scripts/NAME from beside the page. -------------------
  function plainName(name) { return /^[A-Za-z0-9._-]+$/.test(name) && name[0] !== "."; }

  // Added to the arguments at once; fetched into the in-memory files before main() runs, with
  // every ?file=NAME (a picture a script or --image opens) beside it.
  function loadScript(args) {
    params.getAll("file").forEach(fetchBeside);
    var name = params.get("script");
    if (!name) return;
    args.push("--script", "/scripts/" + name);
    fetchBeside(name);
  }
  function fetchBeside(name) {
    if (!plainName(name)) { fail("not a plain file name: " + name); return; }
    Module.preRun.push(function () {
      Module.addRunDependency("tilvane-script");
      fetch("scripts/" + name, { cache: "no-store" }).then(function (answer) {
        if (!answer.ok) throw new Error("HTTP " + answer.status);
        return answer.arrayBuffer();
      }).then(function (text) {
        FS.mkdirTree("/scripts");
        FS.writeFile("/scripts/" + name, new Uint8Array(text));
        Module.removeRunDependency("tilvane-script");
      }, function (error) { fail(name + " could not be loaded: " + error.message); });
    });
  }

  function readFile(path) {
    var bytes = FS.readFile(path);
    var text = "";
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  // --- The canvas: the viewport's height, as wide as a portrait screen allows. ------------
  function cssSize() {
    var w = window.innerWidth, h = window.innerHeight;
    return { w: Math.max(1, Math.floor(Math.min(w, h * 0.75))), h: Math.max(1, h) };
  }
  function layout() {
    var size = cssSize();
    canvas.style.width = size.w + "px";
    canvas.style.height = size.h + "px";
  }
  window.addEventListener("resize", layout);

  // --- The back button: one page entry of our own, so the browser's back comes to the game.
  function trapBack() {
    history.pushState({ tilvane: true }, "");
    window.addEventListener("popstate", function () {
      if (state.status !== "running") return;
      Module._tv_web_back();
      history.pushState({ tilvane: true }, "");
    });
  }

  // --- Audio: a browser starts sound only after the player touched the page. -------------
  function unlockAudio() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
    if (context && context.state === "running") {
      ["pointerdown", "touchend", "keydown"].forEach(function (type) {
        window.removeEventListener(type, unlockAudio, true);
      });
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, unlockAudio, true);
  });

  // --- Services the game asks for. ---------------------------------------------------------
  function fileBlob(path) {
    var bytes = FS.readFile(path);
    var type = /\.jpe?g$/i.test(path) ? "image/jpeg" : "image/png";
    return new File([bytes], path.split("/").pop(), { type: type });
  }

  function download(path, name) {
    var url = URL.createObjectURL(fileBlob(path));
    var link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    state.downloads = (state.downloads || []).concat([name]);
  }

  function answer(id, ok, text) {
    var size = lengthBytesUTF8(text) + 1, copy = Module._malloc(size);
    stringToUTF8(text, copy, size);
    Module.ccall("tv_web_answer", null, ["number", "number", "number"], [id, ok ? 1 : 0, copy]);
    Module._free(copy);
  }

  function share(id, path, subject, text, url) {
    var data = { title: subject, text: text };
    if (url) data.url = url;
    var file = null;
    try { if (path) file = fileBlob(path); } catch (e) { file = null; }
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) data.files = [file];
    if (navigator.share && (!file || data.files)) {
      navigator.share(data).then(function () { answer(id, true, "share"); },
                                 function (e) { answer(id, false, e && e.name || "cancelled"); });
      return;
    }
    // No share sheet here: the picture as a download, the words and link to the clipboard.
    if (file) download(path, file.name);
    if (navigator.clipboard && (text || url))
      navigator.clipboard.writeText([text, url].filter(Boolean).join(" ")).catch(function () {});
    answer(id, !!file, file ? "download" : "unavailable");
  }

  function started() {
    state.status = "running";
    document.body.classList.add("running");
  }
  function quit() {
    state.status = "closed";
    flushNow();
    document.body.classList.add("closed");
    history.go(-2);
  }
  function scriptEnded(ok, message) {
    state.script = { ok: ok, message: message, at: performance.now() };
  }
  function fail(message) {
    state.status = "failed";
    state.error = message;
    document.getElementById("status").textContent = message;
    document.body.classList.add("failed");
  }

  // --- Start. -----------------------------------------------------------------------------
  layout();
  var size = cssSize();
  var args = ["--data-dir", DATA, "--assets", "/assets", "--size", size.w + "x" + size.h];
  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountStorage],
    print: function (line) { state.output.push(line); console.log(line); },
    printErr: function (line) { console.warn(line); },
    onAbort: function (what) { aborted = true; fail("The game stopped: " + what); },
  };
  loadScript(args);
  // ?args=... adds arguments for tests ("--now 2025-03-10"); such a page keeps the browser's back.
  (params.get("args") || "").split(" ").filter(Boolean).forEach(function (a) { args.push(a); });
  if (params.get("args") === null) trapBack();

  if ("serviceWorker" in navigator && params.get("sw") !== "0")
    navigator.serviceWorker.register("sw.js").catch(function () {});

  return {
    state: state, frameStarted: frameStarted, frameEnded: frameEnded, started: started, quit: quit,
    scriptEnded: scriptEnded, share: share, download: download, readFile: readFile,
    sync: sync, flush: flushNow,
    // The data directory's files, for the test harness.
    listData: function () {
      var names = [];
      (function walk(path) {
        FS.readdir(path).forEach(function (name) {
          if (name === "." || name === "..") return;
          var full = path + "/" + name;
          if (FS.isDir(FS.stat(full).mode)) walk(full); else names.push(full);
        });
      })(DATA);
      return names;
    },
    syncIdle: function () { return !syncing && signature() === syncedSignature; },
  };
})();
