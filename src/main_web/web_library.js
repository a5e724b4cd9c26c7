// The page's side of the browser front end: the canvas, the sound output and
// the cover. Linked with --js-library; C names without the leading underscore.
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
  // for 256 at a time (32 ms) on the page's own thread. Browsers let a page
  // start sound only in answer to input, so the first call comes from an
  // input event; later ones resume what that call started.
  webAudioStart: function () {
    if (!Module.audioContext) {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      var context;
      try {
        context = new AudioContextType({ sampleRate: 8000 });
      } catch (e) {
        console.log('web: no sound: ' + e);
        return;
      }
      var node = context.createScriptProcessor(256, 0, 1);
      Module.audioSamples = 0;
      node.onaudioprocess = function (event) {
        var out = event.outputBuffer.getChannelData(0);
        var from = _webAudioFill(out.length);
        for (var i = 0; i < out.length; i++) out[i] = (HEAPU8[from + i] - 128) / 128;
        Module.audioSamples += out.length;
      };
      node.connect(context.destination);
      Module.audioContext = context;
      Module.audioNode = node;
    }
    if (Module.audioContext.state !== 'running') Module.audioContext.resume();
  },

  webAudioStop: function () {
    if (Module.audioContext) Module.audioContext.suspend();
  },

  webShowCover: function (show) {
    var cover = document.getElementById('cover');
    if (cover) cover.hidden = !show;
  },
});
