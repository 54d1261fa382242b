// Touch, as on a phone: a tap on a HUD button opens its panel, the back gesture closes it, and a
// finger dragged over the stick walks the robber.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

// A finger pressed at `from`, moved to `to` in steps over `ms`, held there `holdMs`, lifted.
async function drag(page, from, to, ms, holdMs) {
  const devtools = await page.context().newCDPSession(page);
  const touch = (type, at) => devtools.send('Input.dispatchTouchEvent',
    { type, touchPoints: at ? [{ x: at.x, y: at.y, id: 1 }] : [] });
  await touch('touchStart', from);
  const steps = 10;
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
    await page.waitForTimeout(ms / steps);
  }
  await page.waitForTimeout(holdMs);
  await touch('touchEnd');
}

test('touch', async (t) => {
  const site = await s.serveSite();
  const browser = await s.launch();
  t.after(async () => { await browser.close(); site.stop(); });
  const context = await browser.newContext(
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const { page, log } = await s.openGame(context, site.url, '?seed=1&start=game');
  await s.waitForPlay(page);

  await t.test('a tap on the settings button opens its panel', async () => {
    const button = await s.boundsOf(page, 'HUD/SetButton');
    await page.touchscreen.tap(button.centre.x, button.centre.y);
    const state = await s.waitForState(page, (st) => st.ui.open.length > 0);
    assert.deepEqual(state.ui.open, ['SetPanel']);
    await s.keepPicture(page, 'web_settings_touch_360x640');
    assert.deepEqual(log.errors, []);
  });

  await t.test('the back gesture closes it, as Esc does', async () => {
    await page.goBack();
    const state = await s.waitForState(page, (st) => st.ui.open.length === 0);
    assert.equal(state.scene, 'GameScenceMain01');
    assert.ok(page.url().startsWith(site.url), 'the page stays');
  });
  // Last: the walk picks up the bat lying north, whose card then covers the HUD.
  await t.test('a drag over the stick walks the robber', async () => {
    const before = (await s.dumpState(page)).player.pos;
    const stick = await s.boundsOf(page, 'HUD/Joystick-Left');
    assert.ok(stick, 'the stick area is on the HUD');
    await drag(page, stick.centre, { x: stick.centre.x, y: stick.centre.y - 50 }, 300, 1500);
    const after = (await s.dumpState(page)).player.pos;
    const walked = Math.hypot(after[0] - before[0], after[2] - before[2]);
    assert.ok(walked > 2, `the robber walked ${walked} units`);
    assert.deepEqual(log.errors, []);
  });
});
