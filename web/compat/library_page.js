// Emscripten library entries the browser build replaces or keeps (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL's browser audio calls emscripten's autoResumeAudioContext and dynCall helpers from its
  // inline script without declaring them, so the link would leave them out; this function,
  // which app/web/WebLoop.cpp calls once, declares them and so keeps them in.
  tv_js_keep_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  tv_js_keep_audio_helpers: function () {},

  // Pauses the program (asyncify keeps its stack) until the browser's next animation frame.
  tv_js_next_animation_frame__deps: ["$Asyncify"],
  tv_js_next_animation_frame: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      requestAnimationFrame(function () { Tilvane.frameStarted(); wakeUp(); });
    });
  },

  // The page's own script (web/shell/page.js) is the global Tilvane; these hand calls to it.
  tv_js_frame_ended: function () { Tilvane.frameEnded(); },
  tv_js_started: function () { Tilvane.started(); },
  tv_js_quit: function () { Tilvane.quit(); },
  tv_js_script_ended: function (ok, message) { Tilvane.scriptEnded(!!ok, UTF8ToString(message)); },
  tv_js_share: function (id, file, subject, text, url) {
    Tilvane.share(id, UTF8ToString(file), UTF8ToString(subject), UTF8ToString(text),
                  UTF8ToString(url));
  },
  tv_js_download: function (file, name) { Tilvane.download(UTF8ToString(file), UTF8ToString(name)); },

  // 1 when the browser took the vibration.
  tv_js_vibrate: function (ms) {
    return typeof navigator !== "undefined" && navigator.vibrate && navigator.vibrate(ms) ? 1 : 0;
  },
  tv_js_online: function () {
    return typeof navigator === "undefined" || navigator.onLine !== false ? 1 : 0;
  },
  // 0: the user-agent text, 1: the platform text; a copy the caller frees.
  tv_js_navigator_text: function (which) {
    var text = typeof navigator === "undefined" ? "" :
               which === 0 ? (navigator.userAgent || "") : (navigator.platform || "");
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  // With asyncify, emscripten's fsync pauses the program until the whole IndexedDB mirror is
  // written, in the middle of a frame, once for every file synced. The page mirrors the data
  // directory itself, between frames and in one transaction (web/shell/page.js), so an fsync
  // has nothing to wait for: the in-memory file is already complete.
  fd_sync: function (fd) {
    return 0;
  },
});
