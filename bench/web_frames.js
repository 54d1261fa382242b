// The web build's frame times in headless chromium on its software rasterizer, to set beside
// `isleheist --bench-render` in a native window: the same play scene (every tile bought, people
// on every tile, coins thrown up, the robber walking its route) at the same picture size, the
// browser's frame-rate limit off. Prints the first picture after load and the longest frame once
// PLAY is pressed on the menu (the medians of cold loads), the time between animation frames that
// drew (median, p99) and the game's own share of each (the step and the renderer's calls).
//   node bench/web_frames.js [SECONDS] [WIDTHxHEIGHT]      after scripts/web --build-only
// BENCH_QUERY="?start=game" measures another page address, BENCH_WARM_UP_MS another warm-up,
// BENCH_COLD_LOADS another number of cold loads (5), BENCH_FLAGS="..." adds browser switches, e.g.
// "--use-angle=gl-egl --ignore-gpu-blocklist" to draw on Mesa's llvmpipe as the native window does.
// BENCH_WINDOW=1 opens the browser in a window on $DISPLAY (under xvfb-run, as the native window)
// instead of headless, whose software path reads every composited frame back: with llvmpipe, the
// page then draws, composes and presents as a desktop browser does (see README.md, Speed).
'use strict';
const path = require('node:path');
const s = require(path.join(__dirname, '../tests/web/support'));

const seconds = Number(process.argv[2] || 10);
const [width, height] = (process.argv[3] || '720x1280').split('x').map(Number);
const flags = (process.env.BENCH_FLAGS || '').split(' ').filter(Boolean);
const launchOptions = process.env.BENCH_WINDOW ? { headless: false } : {};
if (process.env.BENCH_WINDOW && !process.env.DISPLAY) {
  console.error('BENCH_WINDOW needs an X display: run it under xvfb-run -a -s "-screen 0 1280x1400x24"');
  process.exit(2);
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.round(p * (sorted.length - 1)))];
}

// Times the animation-frame callbacks that drew a picture (the game's whole frame) and the gaps
// between them; the callbacks that found the browser two pictures behind only wait.
function timeAnimationFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.frameTimes = { own: [], between: [], last: 0 };
  window.requestAnimationFrame = (callback) => request((now) => {
    const t = window.frameTimes, start = performance.now(), drawn = window.Module.picturesDrawn;
    callback(now);
    if (window.Module.picturesDrawn === drawn) return;
    if (t.last) t.between.push(now - t.last);
    t.last = now;
    t.own.push(performance.now() - start);
  });
}

// The menu's first picture after the page was opened, in ms, each load in a browser of its own
// (nothing cached, no service worker, the browser's GPU process not yet started), and the longest
// frame after PLAY is pressed a second later: the game scene's first pictures.
async function coldLoads(site, count) {
  const loads = [];
  for (let i = 0; i < count; ++i) {
    const browser = await s.launch(flags, launchOptions);
    try {
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
      await context.addInitScript(timeAnimationFrames);
      const { page, log } = await s.openGame(context, site.url);
      const first = Number((await s.waitForLine(log, /first picture (\d+) ms/))[1]);
      loads.push({ first, ...await firstGameFrame(page) });
    } finally {
      await browser.close();
    }
  }
  return loads;
}

async function firstGameFrame(page) {
  await page.waitForTimeout(1000);
  const play = await s.boundsOf(page, 'Canvas/MainPanel/StartBtn');
  await page.evaluate(() => { window.frameTimes.own = []; window.frameTimes.between = []; });
  await page.mouse.click(play.centre.x, play.centre.y);
  await s.waitForState(page, (st) => st.scene === 'GameScenceMain01');
  await page.waitForTimeout(2000);
  const t = await page.evaluate(() => window.frameTimes);
  return { gameFrame: Math.max(...t.between), gameFrameOwn: Math.max(...t.own) };
}

const median = (values) => percentile(values, 0.5);
const range = (values) => `${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)} ms`;

(async () => {
  const site = await s.serveSite();
  const loads = await coldLoads(site, Number(process.env.BENCH_COLD_LOADS || 5));
  const browser = await s.launch([...flags, '--disable-gpu-vsync', '--disable-frame-rate-limit'], launchOptions);
  try {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.addInitScript(timeAnimationFrames);
    const log = s.watchConsole(page);
    await page.goto(site.url + (process.env.BENCH_QUERY || '?bench-render'));
    await s.waitForLine(log, /first picture/);
    // Shaders, first uploads and the still things merged into chunks, as the native benchmark skips.
    await page.waitForTimeout(Number(process.env.BENCH_WARM_UP_MS || 3000));
    await page.evaluate(() => { window.frameTimes.own = []; window.frameTimes.between = []; });
    await page.waitForTimeout(seconds * 1000);
    const t = await page.evaluate(() => window.frameTimes);
    const firsts = loads.map((l) => l.first), gameFrames = loads.map((l) => l.gameFrame);
    console.log(`first picture ${median(firsts)} ms after the page was opened (median of ` +
                `${loads.length} cold loads of the menu, ${range(firsts)})`);
    console.log(`first game frame ${median(gameFrames).toFixed(0)} ms (the longest after PLAY, median; ` +
                `${range(gameFrames)}), our own longest frame meanwhile ` +
                `${Math.max(...loads.map((l) => l.gameFrameOwn)).toFixed(1)} ms`);
    console.log(`frames ${t.between.length}, canvas ${width} x ${height}`);
    console.log(`our own time ${percentile(t.own, 0.5).toFixed(2)} ms per frame (median), ` +
                `p99 ${percentile(t.own, 0.99).toFixed(2)} ms`);
    console.log(`median ${percentile(t.between, 0.5).toFixed(2)} ms, p99 ${percentile(t.between, 0.99).toFixed(2)} ms`);
    if (log.errors.length) throw new Error(log.errors.join('\n'));
  } finally {
    await browser.close();
    site.stop();
  }
})().catch((e) => { console.error(e); process.exit(1); });
