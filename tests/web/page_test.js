// The page as a player first meets it: it loads without a console error, draws the menu (with
// the game scene drawn once behind it, which leaves the new player's save empty), and PLAY opens
// the game with its HUD.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

test('the page', async (t) => {
  const site = await s.serveSite();
  const browser = await s.launch();
  t.after(async () => { await browser.close(); site.stop(); });
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 });
  const { page, log } = await s.openGame(context, site.url);

  await t.test('draws the menu without a console error', async () => {
    await page.waitForTimeout(300);
    assert.equal((await s.dumpState(page)).scene, 'MenuScene');
    const picture = await s.keepPicture(page, 'web_menu_360x640');
    assert.ok(s.colourCount(picture) > 50, 'the canvas shows a picture, not one colour');
    assert.deepEqual(log.errors, []);
  });

  await t.test('the game scene drawn behind the menu writes nothing to the save', async () => {
    await s.waitForLine(log, /game scene drawn behind the menu/);
    const saved = await page.evaluate(() => {
      Module._isleheist_flush();
      return Module.FS.analyzePath('/save/prefs.json').exists
        ? Module.FS.readFile('/save/prefs.json', { encoding: 'utf8' }) : '{}';
    });
    assert.deepEqual(JSON.parse(saved), {});
  });

  await t.test('PLAY opens the game with the HUD', async () => {
    const play = await s.boundsOf(page, 'Canvas/MainPanel/StartBtn');
    assert.ok(play, 'PLAY is on the menu');
    await page.mouse.click(play.centre.x, play.centre.y);
    // The counters show the new game's coins and diamonds.
    await s.waitForState(page, (st) => st.scene === 'GameScenceMain01' && st.ui.texts &&
                                       st.ui.texts.coins === '100' && st.ui.texts.diamonds === '100');
    await page.waitForTimeout(500);
    const hud = await s.boundsOf(page, 'HUD/SetButton');
    assert.ok(hud && hud.width > 0, 'the settings button is drawn');
    await s.keepPicture(page, 'web_play_360x640');
    assert.deepEqual(log.errors, []);
  });
});
