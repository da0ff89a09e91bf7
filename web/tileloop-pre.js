// Runs inside the game's module before main. The data folder (/save, where the game's SQLite
// store and log live) is mounted on the page's IndexedDB and read back before the game starts;
// after every change the store commits, the game calls Module.persistFiles, which copies the
// changed files back. Requests that arrive while a copy runs are folded into one more copy.
(function () {
  var SAVE_DIR = '/save';
  var busy = false, again = false;

  Module.saveDir = SAVE_DIR;
  Module.persistFiles = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('tileloop: saved data could not be written to the browser: ' + err);
      if (again) { again = false; Module.persistFiles(); return; }
      if (Module.onPersisted) Module.onPersisted(err);
    });
  };
  Module.persistPending = function () { return busy || again; };
  // For the page's smoke test and its figures: frames run so far, when the first one ended, the
  // time each of the last 600 took (ms), and a saved file's bytes.
  Module.framesRun = 0;
  Module.frameTimes = [];
  var frameStart = 0;
  Module.preMainLoop = function () { frameStart = performance.now(); };
  Module.postMainLoop = function () {
    var now = performance.now();
    if (Module.framesRun++ === 0) Module.firstFrameAt = now;
    Module.frameTimes.push(now - frameStart);
    if (Module.frameTimes.length > 600) Module.frameTimes.shift();
  };
  Module.readSavedFile = function (name) {
    try { return Array.from(FS.readFile(SAVE_DIR + '/' + name)); } catch (e) { return null; }
  };

  var preRun = Module.preRun ? [].concat(Module.preRun) : [];
  preRun.unshift(function () {
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('saved-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('tileloop: saved data could not be read from the browser: ' + err);
      removeRunDependency('saved-data');
    });
  });
  Module.preRun = preRun;
})();
