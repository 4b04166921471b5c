// Emscripten library entries the browser build replaces or keeps (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL's browser audio calls emscripten's autoResumeAudioContext and dynCall helpers from its
  // inline script without declaring them, so the link would leave them out; this function,
  // which app/web/WebLoop.cpp calls once, declares them and so keeps them in.
  tv_js_keep_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  tv_js_keep_audio_helpers: function () {},

  // With asyncify, emscripten's fsync pauses the program until the whole IndexedDB mirror is
  // written, in the middle of a frame, once for every file synced. The page mirrors the data
  // directory itself, between frames and in one transaction (web/shell/page.js), so an fsync
  // has nothing to wait for: the in-memory file is already complete.
  fd_sync: function (fd) {
    return 0;
  },
});
