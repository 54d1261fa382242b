// Shared steps of the browser tests: the web build's site served on a free port, the system's
// chromium (headless, WebGL 2 on its software rasterizer), pages that collect the console, and
// the game's state dump read through the page.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '../..');
const SITE = process.env.ISLEHEIST_WEB_SITE || path.join(ROOT, 'build-web/site');
const PICTURES = process.env.ISLEHEIST_PICTURES || path.join(ROOT, 'build/pictures/web');
const CHROMIUM = process.env.ISLEHEIST_CHROMIUM || '/usr/bin/chromium';

// Serves the site, with this folder's scripts/ beside it; resolves with {url, stop}.
function serveSite() {
  if (!fs.existsSync(path.join(SITE, 'isleheist.wasm'))) {
    throw new Error(`${SITE} holds no web build: run scripts/web --build-only first`);
  }
  const server = spawn('/usr/bin/python3',
    [path.join(ROOT, 'scripts/lib/serve_site.py'), SITE, '0', path.join(__dirname, 'scripts')],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let said = '';
    server.stderr.on('data', (chunk) => {
      said += chunk;
      const port = /127\.0\.0\.1:(\d+)/.exec(said);
      if (port) resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code}): ${said}`)));
  });
}

const FLAGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--no-first-run', '--autoplay-policy=no-user-gesture-required'];
// The sandbox needs user namespaces that root does not get.
const SANDBOX = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];

// `extra`: more switches, such as the benchmark's frame-rate limit off; `options`: more of
// playwright's launch options, such as a window on the X display (`headless: false`).
function launch(extra = [], options = {}) {
  return chromium.launch({ executablePath: CHROMIUM, args: [...FLAGS, ...SANDBOX, ...extra], ...options });
}

function chromiumChildren() {
  const children = require('node:child_process')
    .execFileSync('ps', ['-o', 'pid=,comm=', '--ppid', String(process.pid)], { encoding: 'utf8' });
  return children.trim().split('\n').map((line) => line.trim().split(/\s+/))
    .filter(([, name]) => name && name.startsWith('chrom')).map(([pid]) => Number(pid));
}

// A browser whose profile (IndexedDB included) lives in `folder`, so it outlives a killed browser.
async function launchKeeping(folder, contextOptions = {}) {
  const before = chromiumChildren();
  const context = await chromium.launchPersistentContext(folder,
    { executablePath: CHROMIUM, args: [...FLAGS, ...SANDBOX], ...contextOptions });
  context.processes = chromiumChildren().filter((pid) => !before.includes(pid));
  return context;
}

// Kills the browser of a context from launchKeeping at once, as a phone kills an app: no page
// event runs, nothing more is written.
function killBrowser(context) {
  for (const pid of context.processes) process.kill(pid, 'SIGKILL');
}

// Opens the page with `query` and waits for its first picture; the console lines are kept
// ({lines, errors}) and each error line fails the test that reads `errors`.
async function openGame(context, url, query = '') {
  const page = await context.newPage();
  const log = watchConsole(page);
  await page.goto(url + query);
  await waitForLine(log, /first picture (\d+) ms/);
  return { page, log };
}

function watchConsole(page) {
  const log = { lines: [], errors: [], waiters: [] };
  const take = (type, text) => {
    log.lines.push(text);
    if (type === 'error') log.errors.push(text);
    log.waiters = log.waiters.filter((w) => !w(text));
  };
  page.on('console', (m) => take(m.type(), m.text()));
  page.on('pageerror', (e) => take('error', 'uncaught: ' + e.message));
  return log;
}

function waitForLine(log, pattern, timeoutMs = 20000) {
  const seen = log.lines.find((l) => pattern.test(l));
  if (seen) return Promise.resolve(pattern.exec(seen));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no console line like ${pattern}; saw:\n${log.lines.join('\n')}`)), timeoutMs);
    log.waiters.push((text) => {
      const match = pattern.exec(text);
      if (match) { clearTimeout(timer); resolve(match); }
      return !!match;
    });
  });
}

const dumpState = (page) => page.evaluate(() => window.isleheist.dumpState());
const boundsOf = (page, objectPath) => page.evaluate((p) => window.isleheist.boundsOf(p), objectPath);

// Polls the state dump until `test(state)` holds; resolves with that state.
async function waitForState(page, test, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  let state;
  while (Date.now() < until) {
    state = await dumpState(page);
    if (test(state)) return state;
    await page.waitForTimeout(100);
  }
  throw new Error('the state never got there: ' + JSON.stringify(state).slice(0, 2000));
}

// Waits for a new game to be in play: its opening camera flight over the first sign, which
// holds the game for a few seconds soon after the start, has come and gone.
async function waitForPlay(page) {
  await waitForState(page, (st) => st.scene === 'GameScenceMain01' && st.paused);
  return waitForState(page, (st) => !st.paused && st.camera.follow);
}

// Keeps a screenshot with the other window pictures; returns its PNG bytes.
async function keepPicture(page, name) {
  fs.mkdirSync(PICTURES, { recursive: true });
  return page.screenshot({ path: path.join(PICTURES, name + '.png') });
}

// How many different colours a PNG screenshot (8-bit RGB or RGBA, as chromium writes) holds.
function colourCount(png) {
  let at = 8, width = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') { width = body.readUInt32BE(0); channels = body[9] === 6 ? 4 : 3; }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, colours = new Set();
  let previous = Buffer.alloc(stride);
  for (let row = 0; row * (stride + 1) < raw.length; ++row) {
    const filter = raw[row * (stride + 1)];
    const line = Buffer.from(raw.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0, up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const p = left + up - upLeft;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - upLeft)
        ? left : Math.abs(p - up) <= Math.abs(p - upLeft) ? up : upLeft;
      line[i] = (line[i] + [0, left, up, (left + up) >> 1, paeth][filter]) & 255;
    }
    for (let i = 0; i < stride; i += channels) colours.add((line[i] << 16) | (line[i + 1] << 8) | line[i + 2]);
    previous = line;
  }
  return colours.size;
}

module.exports = { serveSite, launch, launchKeeping, killBrowser, openGame, watchConsole, waitForLine, dumpState,
                   boundsOf, waitForState, waitForPlay, keepPicture, colourCount, PICTURES };
