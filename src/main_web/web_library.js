// The page's side of the browser front end: the canvas, the sound output, the
// cover and pause overlay, the pointer, fullscreen and mute. Linked with
// --js-library; C names without the leading underscore. The page's own script
// (index.html) keeps its layout, messages and touch controls in Module.krnPage.
mergeInto(LibraryManager.library, {
  // Copies the 800 x 600 RGBA picture in the module's memory to the canvas.
  // Memory never grows, so one view of it serves every frame.
  webPresent: function (rgba) {
    if (!Module.krnImage) {
      Module.krnContext = Module.canvas.getContext('2d', { alpha: false });
      Module.krnImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 800 * 600 * 4), 800, 600);
      Module.krnFrames = 0;
    }
    Module.krnContext.putImageData(Module.krnImage, 0, 0);
    Module.krnFrames++;
  },

  // Sound: 8000 unsigned 8-bit samples a second from the sound module
  // (krondal_sound.wasm, fetched by the page), played on the browser's audio
  // thread (krondal_sound.js, an AudioWorklet), through a gain that pause,
  // going on and mute move in short ramps: a step in the output is a click.
  // Browsers let a page start sound only in answer to input, so the first
  // call comes from an input event; later ones resume what that call started.
  webAudioStart: function () {
    if (!Module.audioContext) {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      var context;
      try {
        context = new AudioContextType({ sampleRate: 8000 });
      } catch (e) {
        Module.print('web: no sound: ' + e);
        return;
      }
      var gain = context.createGain();
      gain.gain.value = 0;
      gain.connect(context.destination);
      Module.audioContext = context;
      Module.audioGain = gain;
      Module.krnAudioTurn = 0;
      // The gain to where the page's sound should be, in a ramp from where
      // it is now.
      Module.krnSoundLevel = function () {
        var g = gain.gain, t = context.currentTime;
        g.cancelScheduledValues(t);
        g.setValueAtTime(g.value, t);
        g.linearRampToValueAtTime(Module.krnMuted ? 0 : 1, t + 0.02);
      };
      Module.krnPage.soundModule.then(function (bytes) {
        var connect = function (node, send) {
          node.connect(gain);
          Module.audioNode = node;
          Module.krnSoundSend = send;
          send([1, Module.krnMusicOn === undefined ? 1 : Module.krnMusicOn]);
        };
        if (context.audioWorklet && window.AudioWorkletNode) {
          return context.audioWorklet.addModule('krondal_sound.js').then(function () {
            var node = new AudioWorkletNode(context, 'krondal-sound', {
              numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [1],
              processorOptions: { wasm: bytes } });
            connect(node, function (c) { node.port.postMessage(c); });
          });
        }
        // No AudioWorklet (a page not served from a secure origin): the
        // same output on the page's own thread, which a busy page can stall.
        return new Promise(function (loaded, failed) {
          var script = document.createElement('script');
          script.src = 'krondal_sound.js';
          script.onload = loaded;
          script.onerror = failed;
          document.body.appendChild(script);
        }).then(function () {
          var output = new KrnSoundOutput(bytes);
          var node = context.createScriptProcessor(512, 0, 1);
          node.onaudioprocess = function (e) { output.render(e.outputBuffer.getChannelData(0)); };
          connect(node, function (c) { output.command(c); });
        });
      }).catch(function (e) {
        Module.krnPage.note('no sound: ' + e);
      });
    }
    // Going on: from silence, in a ramp once the output runs again.
    var turn = ++Module.krnAudioTurn;
    Module.krnSoundPlaying = true;
    if (Module.audioContext.state !== 'running') {
      Module.audioGain.gain.cancelScheduledValues(0);
      Module.audioGain.gain.value = 0;
      Module.audioContext.resume().then(function () {
        if (turn === Module.krnAudioTurn) Module.krnSoundLevel();
      });
    } else {
      Module.krnSoundLevel();
    }
  },

  // Pausing: the gain ramps down first, then the output stops.
  webAudioStop: function () {
    var context = Module.audioContext;
    if (!context) return;
    var turn = ++Module.krnAudioTurn;
    Module.krnSoundPlaying = false;
    var g = Module.audioGain.gain, t = context.currentTime;
    g.cancelScheduledValues(t);
    g.setValueAtTime(g.value, t);
    g.linearRampToValueAtTime(0, t + 0.02);
    setTimeout(function () {
      if (turn === Module.krnAudioTurn) context.suspend();
    }, 50);
  },

  // The game's sound commands (see krondal_sound.js): an effect, the music
  // switch, silence. Before the output exists only the music switch counts.
  webSoundCommand: function (kind, a, b) {
    if (kind === 1) Module.krnMusicOn = a;
    if (Module.krnSoundSend) Module.krnSoundSend([kind, a, b]);
  },

  webToggleMute: function () {
    Module.krnPage.toggleMute();
  },

  webShowCover: function (show) {
    Module.krnPage.showCover(show);
  },

  webShowPaused: function (show) {
    Module.krnPage.showPaused(show);
  },

  webPageReady: function () {
    return Module.krnPage.ready() ? 1 : 0;
  },

  webGamepadSeen: function () {
    return Module.krnPage.gamepadSeen ? 1 : 0;
  },

  webNoteController: function () {
    Module.krnPage.noteFor('this controller has no standard layout in this browser', 6000);
  },

  webTouchSeen: function () {
    return Module.krnPage.touchSeen ? 1 : 0;
  },

  webToggleFullscreen: function () {
    Module.krnPage.toggleFullscreen();
  },

  // Pointer lock for mouse look. A browser refuses it for a moment after
  // Escape gave it back; the request is made again every quarter second for
  // a few seconds (the input that asked stays valid that long), with a note
  // over the picture meanwhile.
  webTakePointer: function () {
    var canvas = Module.canvas;
    if (!canvas.requestPointerLock) return;
    var page = Module.krnPage;
    var giveUpAt = performance.now() + 4000;
    var attempt = ++page.pointerAttempt;
    function refused() {
      if (attempt !== page.pointerAttempt || document.pointerLockElement === canvas) return;
      if (performance.now() > giveUpAt) {
        page.note('click the picture for mouse look');
        return;
      }
      page.note('mouse look in a moment\u2026');
      setTimeout(request, 250);
    }
    function request() {
      if (attempt !== page.pointerAttempt || document.pointerLockElement === canvas) return;
      page.onPointerRefused = refused;
      var promise;
      try {
        promise = canvas.requestPointerLock();
      } catch (e) {
        refused();
        return;
      }
      if (promise && promise.then) promise.then(function () { page.note(''); }, refused);
    }
    request();
  },
});
