// The installed page: after one visit the game starts with the network cut, from the service
// worker's cache; the manifest names the game and its colours.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

test('the page offline', async (t) => {
  const site = await s.serveSite();
  const browser = await s.launch();
  t.after(async () => { await browser.close(); site.stop(); });
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  const { page, log } = await s.openGame(context, site.url);

  await t.test('the manifest names the game', async () => {
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.name, 'Isle Heist');
    assert.equal(manifest.display, 'fullscreen');
    assert.ok(manifest.icons.length > 0 && manifest.theme_color);
  });

  await t.test('a second visit starts without the network', async () => {
    // Installed and in charge of the page once it has cached every file.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cache = await page.evaluate(async () => (await caches.keys()).find((k) => k.startsWith('isleheist-')));
    assert.match(cache, /^isleheist-\d+\.\d+\.\d+-[0-9a-f]{12}$/);
    site.stop();
    log.lines.length = 0;
    await page.reload();
    await s.waitForLine(log, /first picture/);
    assert.equal((await s.dumpState(page)).scene, 'MenuScene');
    assert.deepEqual(log.errors, []);
  });
});
