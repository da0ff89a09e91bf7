// The browser smoke test: the game's page in Debian's Chromium, headless (WebGL 2 on the
// SwiftShader CPU renderer), served from build-web/ on 127.0.0.1 by a server of its own.
//   node web/smoke-test.js BUILD_DIR [--shot FILE] [--scale 2] [--figures FILE]
// Checks: frames advance; a tap on Play starts the run; with the bot the first roll lands and the
// board shows (screenshot); a value the game saved is in its store after a reload. Prints the
// figures (time to the first frame, frame times on the board). Needs puppeteer-core on NODE_PATH
// (scripts/web-test.sh installs it outside the source tree).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const args = process.argv.slice(2);
const buildDir = path.resolve(args[0] || 'build-web');
const option = (name) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : null; };
const shotFile = option('--shot');
const figuresFile = option('--figures');
const scale = Number(option('--scale') || 1);  // device pixels per CSS pixel (2: a 1080x1920 shot)
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// Only the build folder's own files, by their plain names.
function serve(root) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '');
    const file = path.join(root, name);
    if (!name || name.includes('..') || !file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0, passes = 0;
function check(ok, what, detail) {
  if (ok) { passes++; console.log('PASS ' + what + (detail ? ' (' + detail + ')' : '')); }
  else { failures++; console.log('FAIL ' + what + (detail ? ': ' + detail : '')); }
}

// Resolves with the first console line matching `pattern`, or null after `ms`.
function waitForLine(lines, pattern, ms) {
  return new Promise((resolve) => {
    const found = () => lines.find((l) => pattern.test(l));
    if (found()) return resolve(found());
    const timer = setInterval(() => {
      const l = found();
      if (l) { clearInterval(timer); clearTimeout(limit); resolve(l); }
    }, 50);
    const limit = setTimeout(() => { clearInterval(timer); resolve(null); }, ms);
  });
}

// Where the screen shows a colour (within 40 of it per channel) below `fromY` (a fraction of the
// height): how many pixels, and their centre in page pixels. Read off a screenshot: the canvas
// keeps no copy of its frame.
async function findColour(page, colour, fromY) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data, colour, fromY) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const d = ctx.getImageData(0, 0, c.width, c.height).data;
    let n = 0, sx = 0, sy = 0;
    for (let y = Math.floor(c.height * fromY); y < c.height; y += 2)
      for (let x = 0; x < c.width; x += 2) {
        const k = (y * c.width + x) * 4;
        if (Math.abs(d[k] - colour[0]) < 40 && Math.abs(d[k + 1] - colour[1]) < 40 && Math.abs(d[k + 2] - colour[2]) < 40) {
          n++; sx += x; sy += y;
        }
      }
    const r = window.devicePixelRatio || 1;
    return { pixels: n, x: n ? sx / n / r : 0, y: n ? sy / n / r : 0 };
  }, png, colour, fromY);
}

async function open(page, lines, url) {
  lines.length = 0;
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.framesRun > 0, { timeout: 60000, polling: 50 });
  return { wallMs: Date.now() - t0, firstFrameMs: await page.evaluate(() => Module.firstFrameAt) };
}

// Median and 95th percentile of the game's own frame times (ms) over `ms` of play.
async function frameTimes(page, ms) {
  await page.evaluate(() => { Module.frameTimes.length = 0; });
  const before = await page.evaluate(() => Module.framesRun);
  await new Promise((r) => setTimeout(r, ms));
  return page.evaluate((b) => {
    const t = Module.frameTimes.slice().sort((x, y) => x - y);
    const at = (q) => t[Math.min(t.length - 1, Math.floor(q * t.length))];
    return { frames: Module.framesRun - b, median: at(0.5), p95: at(0.95) };
  }, before);
}

// The saved value `key` in the store's bytes, read with SQLite itself (python3's module).
function storedValue(bytes, key) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tileloop-web-')), 'prefs.sqlite3');
  fs.writeFileSync(file, Buffer.from(bytes));
  const r = spawnSync('python3', ['-c',
    'import sqlite3,sys,json; r=sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key=?",(sys.argv[2],)).fetchone(); print(json.dumps(r[0] if r else None))',
    file, key], { encoding: 'utf8' });
  fs.rmSync(path.dirname(file), { recursive: true, force: true });
  return r.status === 0 ? JSON.parse(r.stdout) : undefined;
}

(async () => {
  const server = await serve(buildDir);
  const base = 'http://127.0.0.1:' + server.address().port + '/tileloop.html';
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--mute-audio',
           '--window-size=540,960'],
  });
  const figures = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    page.on('pageerror', (e) => lines.push('page error: ' + e.message));

    // 1. The home screen: frames advance.
    const first = await open(page, lines, base + '?verbose&seed=1');
    figures.firstFrameMs = Math.round(first.firstFrameMs);
    const f0 = await page.evaluate(() => Module.framesRun);
    await new Promise((r) => setTimeout(r, 2000));
    const f1 = await page.evaluate(() => Module.framesRun);
    check(f1 >= f0 + 2, 'frames advance', (f1 - f0) + ' frames in 2 s, first frame after ' + figures.firstFrameMs + ' ms');
    const gl = lines.find((l) => /SdlPlatform: OpenGL ES 3/.test(l));
    check(!!gl, 'WebGL 2 as OpenGL ES 3.0', gl || lines.slice(0, 5).join(' | '));

    // 2. A tap on Play starts the run: a touch on the home screen's green Play button, and the
    //    board's orange Roll button shows low on the screen.
    const PLAY_GREEN = [79, 201, 92], ROLL_ORANGE = [255, 153, 46];
    // Pixels (every second one counted) of a whole button: the home screen's bottom bar shows
    // a few hundred of the orange too.
    const enough = 2000;
    let play = await findColour(page, PLAY_GREEN, 0.5);
    for (let i = 0; i < 40 && play.pixels < enough; i++) {  // the splash fades out over home
      await new Promise((r) => setTimeout(r, 250));
      play = await findColour(page, PLAY_GREEN, 0.5);
    }
    check(play.pixels >= enough, 'the home screen shows Play', JSON.stringify(play));
    await page.touchscreen.tap(play.x, play.y);
    let roll = await findColour(page, ROLL_ORANGE, 0.7);
    for (let i = 0; i < 40 && roll.pixels < enough; i++) {
      await new Promise((r) => setTimeout(r, 250));
      roll = await findColour(page, ROLL_ORANGE, 0.7);
    }
    check(roll.pixels >= enough, 'a tap on Play starts the run (Roll shows)', JSON.stringify(roll));

    // What a fresh profile saves at its start, to tell the run's own saves from it.
    const savesOf = (ls) => ls.map((l) => /Saved: (.+?) = (.*)$/.exec(l)).filter(Boolean).map((m) => [m[1], m[2]]);
    const freshSaves = new Map(savesOf(lines));

    // 3. The bot plays: its first roll lands; the board as it shows.
    await open(page, lines, base + '?autoplay&seed=1&verbose');
    const landed = await waitForLine(lines, /Landed on tile: /, 120000);
    check(!!landed, "the bot's first roll lands", landed);
    const board = await frameTimes(page, 5000);
    figures.boardFrameMedianMs = +board.median.toFixed(2);
    figures.boardFrameP95Ms = +board.p95.toFixed(2);
    figures.boardFramesPerSecond = +(board.frames / 5).toFixed(1);
    if (shotFile) {
      await page.screenshot({ path: shotFile });
      const size = fs.statSync(shotFile).size;
      check(size > 20000, 'a screenshot of the board', shotFile + ', ' + size + ' bytes');
    }

    // 4. A value the game saved is still in its store after a reload (read back from IndexedDB
    //    into the page's files, then read with SQLite).
    // The bot plays on until it earns something (coins, the first fight's drops).
    const runSaves = () => savesOf(lines).filter(([k, v]) => freshSaves.get(k) !== v);
    for (let i = 0; i < 180 && runSaves().length === 0; i++) await new Promise((r) => setTimeout(r, 500));
    const saved = runSaves().pop();
    check(!!saved, 'the run saves what a fresh start does not', saved && saved.join(' = '));
    if (saved) {
      // The game stops (no more saves), and the page reloads at once: no waiting for the copy
      // to IndexedDB, as when a tab is closed.
      await page.evaluate(() => Module.pauseMainLoop());
      const key = saved[0];
      const value = JSON.parse(savesOf(lines).filter(([k]) => k === key).pop()[1]);
      await open(page, lines, base + '?seed=2');
      const bytes = await page.evaluate(() => Module.readSavedFile('prefs.sqlite3'));
      const after = bytes ? storedValue(bytes, key) : undefined;
      check(JSON.stringify(after) === JSON.stringify(value), 'a saved value survives a reload',
            key + ' = ' + JSON.stringify(after) + ' (saved ' + JSON.stringify(value) + ')');
    }
    const errors = lines.filter((l) => /page error|Aborted|RuntimeError/.test(l));
    check(errors.length === 0, 'no script errors', errors.slice(0, 3).join(' | '));
  } catch (e) {
    check(false, 'the smoke test ran to its end', e.stack || String(e));
  } finally {
    await browser.close();
    server.close();
  }
  console.log('Figures: ' + JSON.stringify(figures));
  if (figuresFile) fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
  console.log(passes + ' passed, ' + failures + ' failed');
  process.exit(failures ? 1 : 0);
})();
