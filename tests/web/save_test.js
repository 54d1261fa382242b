// The save in the browser: a scripted run buys the first tile and a reload shows it with the
// coins; a tab killed while playing loses at most the last second; two tabs never both play.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const s = require('./support');

test('the save', async (t) => {
  const site = await s.serveSite();
  const browser = await s.launch();
  t.after(async () => { await browser.close(); site.stop(); });
  const viewport = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };

  await t.test('a scripted run buys the first tile and a reload keeps it and the coins', async () => {
    const context = await browser.newContext(viewport);
    const { page, log } = await s.openGame(context, site.url, '?seed=1&script=buy-first-tile.txt');
    assert.equal(await page.evaluate(() => window.isleheist.finished), 0, 'the script reached its end');
    const bought = await s.dumpState(page);
    assert.equal(bought.tiles.length, 2);
    // Opened again in the same tab, without the script.
    log.lines.length = 0;
    await page.goto(site.url + '?start=game');
    await s.waitForLine(log, /first picture/);
    const reloaded = await s.waitForState(page, (st) => st.scene === 'GameScenceMain01');
    assert.equal(reloaded.mapInfo, bought.mapInfo);
    assert.equal(reloaded.coins, bought.coins);
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  await t.test('a killed browser loses at most the last second', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'isleheist-profile-'));
    t.after(() => fs.rmSync(profile, { recursive: true, force: true }));
    let context = await s.launchKeeping(profile, viewport);
    const { page, log } = await s.openGame(context, site.url, '?seed=1&script=coins-then-wait.txt');
    await s.waitForState(page, (st) => st.coins === 877);
    await page.waitForTimeout(1200);
    assert.deepEqual(log.errors, []);
    s.killBrowser(context);
    context = await s.launchKeeping(profile, viewport);
    const again = await s.openGame(context, site.url, '?start=game');
    const state = await s.waitForState(again.page, (st) => st.scene === 'GameScenceMain01');
    assert.equal(state.coins, 877);
    assert.deepEqual(again.log.errors, []);
    await context.close();
  });

  await t.test('a second tab offers "Play here" and takes the game over', async () => {
    const context = await browser.newContext(viewport);
    const first = await s.openGame(context, site.url, '?start=game');
    await s.waitForState(first.page, (st) => st.coins === 100);
    const second = await context.newPage();
    const secondLog = s.watchConsole(second);
    await second.goto(site.url + '?start=game');
    await second.getByText('Isle Heist is open in another tab.').waitFor();
    assert.equal(await second.evaluate(() => window.isleheist.running()), false);

    await second.getByRole('button', { name: 'Play here' }).click();
    await s.waitForLine(secondLog, /first picture/);
    await first.page.getByText('Isle Heist went on in another tab.').waitFor();
    assert.equal(await first.page.evaluate(() => window.isleheist.running()), false);
    const state = await s.waitForState(second, (st) => st.scene === 'GameScenceMain01');
    assert.equal(state.coins, 100);

    // And back: the first tab reloads and takes it over again.
    await first.page.getByRole('button', { name: 'Play here' }).click();
    await s.waitForLine(first.log, /first picture.*\n?/);
    await second.getByText('Isle Heist went on in another tab.').waitFor();
    assert.deepEqual([...first.log.errors, ...secondLog.errors], []);
    await context.close();
  });
});
