// The page's sound output: the sound module (krondal_sound.wasm: the mixer
// and the music generator) asked for 128 samples at a time, through a DC
// blocker. Loaded as an AudioWorklet module, it runs on the browser's audio
// thread, where a busy or stalled page thread leaves no gap; a browser
// without AudioWorklet loads it as a plain script and drives
// KrnSoundOutput from a ScriptProcessor on the page's thread instead.
(function (scope) {
  'use strict';
  // The mixer's silence is 127 and it mixes the music at half weight, so its
  // output sits near half of full scale below the middle. A one-pole DC
  // blocker takes that away: 0.995 at 8000 Hz passes everything above about
  // 6 Hz.
  var DC_POLE = 0.995;

  // Commands from the game's thread, as arrays: [0, sound, volume] mixes an
  // effect, [1, on] switches the music, [2] fills the ring with silence.
  var PLAY = 0, MUSIC = 1, CLEAR = 2;

  function KrnSoundOutput(wasmBytes) {
    var instance = new WebAssembly.Instance(new WebAssembly.Module(wasmBytes), {});
    this.sound = instance.exports;
    if (this.sound._initialize) this.sound._initialize();
    this.sound.webSoundClear();
    this.lastIn = null;  // the blocker starts at the first sample: no step at the start
    this.lastOut = 0;
  }

  KrnSoundOutput.prototype.command = function (c) {
    if (c[0] === PLAY) this.sound.webSoundPlay(c[1], c[2]);
    else if (c[0] === MUSIC) this.sound.webSoundMusic(c[1]);
    else if (c[0] === CLEAR) this.sound.webSoundClear();
  };

  // Fills out (floats, -1 ... 1) with the next samples.
  KrnSoundOutput.prototype.render = function (out) {
    var n = out.length;
    var samples = new Uint8Array(this.sound.memory.buffer, this.sound.webSoundFill(n), n);
    var x0 = this.lastIn === null ? (samples[0] - 128) / 128 : this.lastIn, y = this.lastOut;
    for (var i = 0; i < n; i++) {
      var x = (samples[i] - 128) / 128;
      y = x - x0 + DC_POLE * y;
      x0 = x;
      out[i] = y;
    }
    this.lastIn = x0;
    this.lastOut = y;
  };

  if (typeof registerProcessor === 'function') {
    registerProcessor('krondal-sound', class extends AudioWorkletProcessor {
      constructor(options) {
        super();
        this.output = new KrnSoundOutput(options.processorOptions.wasm);
        this.port.onmessage = (e) => this.output.command(e.data);
      }

      process(inputs, outputs) {
        this.output.render(outputs[0][0]);
        return true;
      }
    });
  } else {
    scope.KrnSoundOutput = KrnSoundOutput;
  }
})(globalThis);
