// The game's sound on the browser's audio thread: plays the blocks of interleaved stereo that the
// page's mixer posts, asks for more whenever fewer than four are queued or on their way, and
// plays silence when none has come (the mixer then waits, so no sound is skipped).
'use strict';
const QUEUED_BLOCKS = 4;

class GameSound extends AudioWorkletProcessor {
  constructor() {
    super();
    this.queue = [];
    this.played = 0;  // frames of the first queued block already played
    this.asked = 0;   // blocks asked for that have not come yet
    this.port.onmessage = (event) => {
      this.queue.push(event.data);
      this.asked--;
    };
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    let at = 0;
    while (at < left.length && this.queue.length) {
      const block = this.queue[0];
      const frames = Math.min(left.length - at, block.length / 2 - this.played);
      for (let i = 0; i < frames; ++i) {
        left[at + i] = block[2 * (this.played + i)];
        right[at + i] = block[2 * (this.played + i) + 1];
      }
      at += frames;
      this.played += frames;
      if (2 * this.played === block.length) {
        this.queue.shift();
        this.played = 0;
      }
    }
    left.fill(0, at);
    right.fill(0, at);
    const wanted = QUEUED_BLOCKS - this.queue.length - this.asked;
    if (wanted > 0) {
      this.asked += wanted;
      this.port.postMessage(wanted);
    }
    return true;
  }
}

registerProcessor('isleheist-sound', GameSound);
