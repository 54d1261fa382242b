// The HUD fits the screen of a phone held upright (360 x 640 at pixel ratio 3) and of a wide
// desktop window, in both languages; the pictures are kept with the other window pictures.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

const HUD = ['CoinCount', 'DiamondCount', 'ExpGroup', 'IslandCount', 'FurnitureCount', 'SetButton',
             'MissionButton', 'DoubleButton', 'BackHomeButton', 'TileCameraOnBtn', 'Joystick-Left'].map((n) => 'HUD/' + n);
const SCREENS = [
  { name: 'phone', viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { name: 'landscape', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 },
];

test('the HUD layout', async (t) => {
  const site = await s.serveSite();
  const browser = await s.launch();
  t.after(async () => { await browser.close(); site.stop(); });
  for (const screen of SCREENS) {
    for (const lang of ['en', 'zh']) {
      await t.test(`${screen.name} ${lang}`, async () => {
        const { name, ...options } = screen;
        const context = await browser.newContext(options);
        const { page, log } = await s.openGame(context, site.url, `?seed=1&start=game&lang=${lang}`);
        await page.waitForTimeout(1000);
        const { width, height } = screen.viewport;
        for (const element of HUD) {
          const box = await s.boundsOf(page, element);
          assert.ok(box, `${element} is shown`);
          assert.ok(box.x >= -0.5 && box.y >= -0.5 && box.x + box.width <= width + 0.5 &&
                    box.y + box.height <= height + 0.5, `${element} lies inside: ${JSON.stringify(box)}`);
        }
        // The layout's scale follows the smaller side, so nothing is squeezed.
        const state = await s.dumpState(page);
        assert.equal(state.ui.scale[0], state.ui.scale[1]);
        const picture = await s.keepPicture(page, `web_hud_${name}_${lang}`);
        assert.ok(s.colourCount(picture) > 50);
        assert.deepEqual(log.errors, []);
        await context.close();
      });
    }
  }
});
