// Cuts the microphone into 20 ms chunks of 48 kHz mono s16 and posts each to the page; plays the
// desktop's audio from the chunks the page posts back.
"use strict";

class LumenorMic extends AudioWorkletProcessor {
  constructor() {
    super();
    this.chunk = new Int16Array(960);
    this.filled = 0;
  }
  process(inputs) {
    const input = inputs[0] && inputs[0][0];
    if (!input) return true;
    for (let i = 0; i < input.length; i++) {
      const s = Math.max(-1, Math.min(1, input[i]));
      this.chunk[this.filled++] = s < 0 ? Math.round(s * 32768) : Math.round(s * 32767);
      if (this.filled === this.chunk.length) {
        this.port.postMessage(this.chunk.buffer, [this.chunk.buffer]);
        this.chunk = new Int16Array(960);
        this.filled = 0;
      }
    }
    return true;
  }
}

// A ring of at most 200 ms per channel; older audio is dropped so that playback stays live. Every
// half second of played audio it reports its RMS (s16 units) and its pitch from the upward zero
// crossings of the first channel, so that the desktop can tell what the phone really played.
class LumenorSpeaker extends AudioWorkletProcessor {
  constructor() {
    super();
    this.size = 9600;
    this.ring = [new Float32Array(this.size), new Float32Array(this.size)];
    this.read = 0;
    this.write = 0;
    this.played = 0;
    this.window = { samples: 0, squares: 0, crossings: 0, last: 0 };
    this.rms = 0;
    this.hz = 0;
    this.port.onmessage = (e) => this.push(e.data);
  }
  push(channels) {
    const n = channels[0].length;
    for (let i = 0; i < n; i++) {
      for (let c = 0; c < 2; c++) this.ring[c][this.write % this.size] = (channels[c] || channels[0])[i];
      this.write++;
      if (this.write - this.read > this.size) this.read = this.write - this.size;
    }
  }
  process(inputs, outputs) {
    const out = outputs[0];
    const n = out[0].length;
    const w = this.window;
    let peak = 0;
    for (let i = 0; i < n; i++) {
      const have = this.read < this.write;
      for (let c = 0; c < out.length; c++) {
        const s = have ? this.ring[Math.min(c, 1)][this.read % this.size] : 0;
        out[c][i] = s;
        peak = Math.max(peak, Math.abs(s));
      }
      if (!have) continue;
      const s = out[0][i];
      w.squares += s * s;
      if (w.last < 0 && s >= 0) w.crossings++;
      w.last = s;
      w.samples++;
      this.read++;
    }
    if (peak > 0.01) this.played += n;
    if (w.samples >= sampleRate / 2) {
      this.rms = Math.round(Math.sqrt(w.squares / w.samples) * 32768);
      this.hz = Math.round(w.crossings * sampleRate / w.samples);
      this.window = { samples: 0, squares: 0, crossings: 0, last: w.last };
    }
    if (currentFrame % 4800 < n) this.port.postMessage({ played: this.played, rms: this.rms, hz: this.hz });
    return true;
  }
}

registerProcessor("lumenor-mic", LumenorMic);
registerProcessor("lumenor-speaker", LumenorSpeaker);
