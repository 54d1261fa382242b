// The game's sound in the page: the mixer's blocks reach the speakers through an audio worklet,
// or through a script processor where the browser has no worklets; either way the island's tune
// is heard.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support');

// The loudest sample of the game's sound over half a second, taken after its own node.
function loudness(page) {
  return page.evaluate(async () => {
    const audio = window.Module.isleheistAudio;
    const analyser = audio.context.createAnalyser();
    analyser.fftSize = 2048;
    audio.node.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let loudest = 0;
    for (let i = 0; i < 10; ++i) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      analyser.getFloatTimeDomainData(samples);
      for (const v of samples) loudest = Math.max(loudest, Math.abs(v));
    }
    audio.node.disconnect(analyser);
    return loudest;
  });
}

const cases = [
  { name: 'an audio worklet', kind: 'worklet', prepare: () => {} },
  {
    name: 'a script processor where worklets are absent',
    kind: 'script-processor',
    prepare: () => { delete window.AudioWorkletNode; },
  },
];

test('the sound', async (t) => {
  const site = await s.serveSite();
  const browser = await s.launch();
  t.after(async () => { await browser.close(); site.stop(); });

  for (const c of cases) {
    await t.test(`plays the island's tune through ${c.name}`, async () => {
      const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
      await context.addInitScript(c.prepare);
      const { page, log } = await s.openGame(context, site.url, '?seed=1&start=game');
      // The first touch starts the sound, as browsers require.
      await page.mouse.click(5, 5);
      await page.waitForFunction(() => {
        const audio = window.Module.isleheistAudio;
        return audio && audio.node && audio.context.state === 'running' && audio.blocks > 4;
      });
      assert.equal(await page.evaluate(() => window.Module.isleheistAudio.kind), c.kind);
      assert.ok(await loudness(page) > 0.01, 'the tune is heard');
      assert.deepEqual(log.errors, []);
      await context.close();
    });
  }
});
