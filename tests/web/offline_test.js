// The installed page: after one visit the game starts with the network cut, from the service
// worker's cache; the manifest names the game, its colours and its icons, which load.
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
    assert.ok(manifest.theme_color);
    // A phone's home screen takes a PNG of at least 192 pixels; each icon is what it says it is.
    const sizes = manifest.icons.filter((i) => i.type === 'image/png').map((i) => i.sizes);
    assert.deepEqual(sizes, ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const got = await page.evaluate(async (src) => {
        const response = await fetch(src);
        return { ok: response.ok, bytes: Array.from(new Uint8Array(await response.arrayBuffer()).slice(0, 24)) };
      }, icon.src);
      assert.ok(got.ok, icon.src);
      if (icon.type !== 'image/png') continue;
      const head = Buffer.from(got.bytes);
      assert.equal(head.toString('latin1', 1, 4), 'PNG', icon.src);
      assert.equal(`${head.readUInt32BE(16)}x${head.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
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
    // The sound's worklet came from the cache too, or the page would fall back to a script processor.
    await page.waitForFunction(() => window.Module.isleheistAudio && window.Module.isleheistAudio.kind);
    assert.equal(await page.evaluate(() => window.Module.isleheistAudio.kind), 'worklet');
    assert.deepEqual(log.errors, []);
  });
});
