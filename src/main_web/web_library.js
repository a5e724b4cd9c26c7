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

  // Sound: 8000 unsigned 8-bit samples a second from the game's mixer, asked
  // for 256 at a time (32 ms) on the page's own thread, through a gain that
  // the mute button sets. Browsers let a page start sound only in answer to
  // input, so the first call comes from an input event; later ones resume
  // what that call started.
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
      var node = context.createScriptProcessor(256, 0, 1);
      var gain = context.createGain();
      gain.gain.value = Module.krnMuted ? 0 : 1;
      // Samples fed, and those of them not silence, for the browser test.
      Module.audioSamples = 0;
      Module.audioSounding = 0;
      node.onaudioprocess = function (event) {
        var out = event.outputBuffer.getChannelData(0);
        var from = _webAudioFill(out.length);
        var sounding = 0;
        for (var i = 0; i < out.length; i++) {
          var s = HEAPU8[from + i];
          out[i] = (s - 128) / 128;
          if (s !== 128) sounding++;
        }
        Module.audioSamples += out.length;
        Module.audioSounding += sounding;
      };
      node.connect(gain);
      gain.connect(context.destination);
      Module.audioContext = context;
      Module.audioNode = node;
      Module.audioGain = gain;
    }
    if (Module.audioContext.state !== 'running') Module.audioContext.resume();
  },

  webAudioStop: function () {
    if (Module.audioContext) Module.audioContext.suspend();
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
