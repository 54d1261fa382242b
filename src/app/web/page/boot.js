// Starts Isle Heist in the page: one tab plays at a time (a second offers "Play here"), the
// save folder lives in IndexedDB, the address's query gives the run's options, and
// window.isleheist lets tests and tools read the game's state dump.
//   ?lang=zh  ?seed=N  ?start=menu|game  ?seconds=S  ?fps=N  ?autoplay  ?bench-render  ?script=FILE
// FILE is an input script beside the page (letters, digits, '.', '_' and '-' only).
'use strict';
(() => {
  const params = new URLSearchParams(location.search);
  const LOCK = 'isleheist-game';
  const TAKE_OVER = 'isleheist-take-over';
  const channel = 'BroadcastChannel' in self ? new BroadcastChannel('isleheist') : null;
  const card = document.getElementById('card');
  const cardText = document.getElementById('card-text');
  const playHere = document.getElementById('play-here');
  let releaseLock = null;
  let running = false;

  function showCard(text, offerPlayHere) {
    cardText.textContent = text;
    playHere.hidden = !offerPlayHere;
    card.classList.add('shown');
  }

  function fail(text) {
    console.error('[error] page: ' + text);
    showCard(text, false);
  }

  // The game's log: its level is the line's prefix.
  function log(line) {
    if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  function optionsFromAddress(scriptPath) {
    const args = [];
    for (const name of ['seed', 'start', 'seconds', 'fps', 'lang']) {
      if (params.has(name)) args.push('--' + name, params.get(name));
    }
    if (!params.has('lang') && /^zh\b/i.test(navigator.language || '')) args.push('--lang', 'zh');
    if (params.has('autoplay')) args.push('--autoplay');
    if (params.has('bench-render')) args.push('--bench-render');
    if (scriptPath) args.push('--script', scriptPath);
    return args;
  }

  // --- the save in IndexedDB: one copy at a time, another after it when asked meanwhile ---
  let copying = false, copyAgain = false, waiting = [];
  function saveToIndexedDb(done) {
    if (done) waiting.push(done);
    if (copying) { copyAgain = true; return; }
    copying = true;
    FS.syncfs(false, (err) => {
      copying = false;
      if (err) console.error('[error] page: the save could not be kept in IndexedDB: ' + err);
      if (copyAgain) { copyAgain = false; saveToIndexedDb(); return; }
      const finished = waiting; waiting = [];
      finished.forEach((f) => f());
    });
  }

  function flush() {
    if (running) Module._isleheist_flush();
  }

  // --- one tab at a time ---
  function stopForAnotherTab() {
    if (!running) return;
    running = false;
    Module._isleheist_stop();
    saveToIndexedDb(() => { if (releaseLock) releaseLock(); });
    showCard('Isle Heist went on in another tab.', true);
    playHere.onclick = () => { sessionStorage.setItem(TAKE_OVER, '1'); location.reload(); };
  }

  function takeOver() {
    showCard('Taking the game over from the other tab…', false);
    if (channel) channel.postMessage('take-over');
    navigator.locks.request(LOCK, () => new Promise((resolve) => { releaseLock = resolve; loadGame(); }));
  }

  function claimTheGame() {
    if (!navigator.locks) { loadGame(); return; }
    if (sessionStorage.getItem(TAKE_OVER)) { sessionStorage.removeItem(TAKE_OVER); takeOver(); return; }
    navigator.locks.request(LOCK, {ifAvailable: true}, (lock) => {
      if (!lock) {
        showCard('Isle Heist is open in another tab.', true);
        playHere.onclick = takeOver;
        return null;
      }
      return new Promise((resolve) => { releaseLock = resolve; loadGame(); });
    });
  }
  if (channel) channel.onmessage = (event) => { if (event.data === 'take-over') stopForAnotherTab(); };

  // --- the game ---
  async function fetchScript() {
    const name = params.get('script');
    if (!name) return null;
    if (!/^[A-Za-z0-9._-]+$/.test(name)) throw new Error('script name "' + name + '" is not a plain file name');
    const response = await fetch(name, {cache: 'no-store'});
    if (!response.ok) throw new Error('script ' + name + ': ' + response.status + ' ' + response.statusText);
    return {name, text: await response.text()};
  }

  function loadGame() {
    card.classList.remove('shown');
    let script = null;
    window.Module = {
      canvas: document.getElementById('canvas'),
      print: log,
      printErr: log,
      preRun: [() => {
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        addRunDependency('isleheist-save');
        FS.syncfs(true, (err) => {
          if (err) console.error('[error] page: the save could not be read from IndexedDB: ' + err);
          removeRunDependency('isleheist-save');
        });
        addRunDependency('isleheist-script');
        fetchScript().then((found) => {
          script = found;
          if (found) { FS.mkdir('/scripts'); FS.writeFile('/scripts/' + found.name, found.text); }
          removeRunDependency('isleheist-script');
        }, (err) => { fail(err.message); });
      }],
      onRuntimeInitialized: () => {
        running = true;
        const code = Module.callMain(optionsFromAddress(script && '/scripts/' + script.name));
        if (code !== 0) { running = false; fail('The game could not start (code ' + code + '); the console says why.'); }
      },
      onRunEnded: (code) => {
        running = false;
        saveToIndexedDb();
        window.isleheist.ended(code);
        // The menu's QUIT: a page cannot close itself, so it offers the game again.
        if (!params.has('script') && !params.has('seconds')) {
          showCard('See you on the islands.', true);
          playHere.textContent = 'Play again';
          playHere.onclick = () => location.reload();
        }
      },
      // The offline copy is fetched only once the game is drawn, so that on a slow network its
      // download does not hold up the first one.
      onFirstPicture: registerServiceWorker,
      isleheistSaveToIndexedDb: () => saveToIndexedDb(),
      // A context closed when another tab took the game over is left alone.
      resumeAudioOnTouch: (context) => {
        const resume = () => {
          if (context.state === 'suspended' && document.visibilityState === 'visible') context.resume();
        };
        for (const type of ['pointerdown', 'touchend', 'keydown']) addEventListener(type, resume, true);
        document.addEventListener('visibilitychange', () => {
          if (document.visibilityState === 'hidden') {
            if (context.state === 'running') context.suspend();
          } else if (navigator.userActivation && navigator.userActivation.hasBeenActive) {
            resume();
          }
        });
      },
    };
    const game = document.createElement('script');
    game.src = 'isleheist.js';
    game.onerror = () => fail('The game could not be loaded.');
    document.body.appendChild(game);
  }

  // The page is hidden (another app, a closed tab): the save is written now.
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') flush(); });
  addEventListener('pagehide', flush);

  // The phone's back gesture closes the top panel, as Esc does, and the page stays.
  history.pushState({isleheist: true}, '');
  addEventListener('popstate', () => {
    if (running) Module._isleheist_back();
    history.pushState({isleheist: true}, '');
  });

  let ended;
  window.isleheist = {
    // The game's state as --dump-state prints it.
    dumpState: () => JSON.parse(Module.UTF8ToString(Module._isleheist_dump_state())),
    // Resolves with the exit code once a run with a script or --seconds is over.
    finished: new Promise((resolve) => { ended = resolve; }),
    ended: (code) => ended(code),
    running: () => running,
    // Where the UI element at an object path ("HUD/SetButton") is drawn, in CSS pixels of the
    // page: {x, y, width, height, centre: {x, y}}, or null.
    boundsOf: (path) => {
      const canvas = Module.canvas;
      const at = JSON.parse(Module.UTF8ToString(Module.ccall('isleheist_bounds_of', 'number', ['string'], [path])));
      if (!at) return null;
      const box = canvas.getBoundingClientRect();
      const sx = box.width / canvas.width, sy = box.height / canvas.height;
      const r = {x: box.left + at[0] * sx, y: box.top + at[1] * sy, width: at[2] * sx, height: at[3] * sy};
      r.centre = {x: r.x + r.width / 2, y: r.y + r.height / 2};
      return r;
    },
  };

  function registerServiceWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((err) => console.warn('[warning] page: no offline copy: ' + err));
  }

  claimTheGame();
})();
