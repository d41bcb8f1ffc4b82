// The phone page: camera and microphone to Lumenor over the page's own WebSocket, desktop audio back.
// Query options (for kiosks and tests): codec=h264|vp8|jpeg, width, height, autostart=1.
"use strict";

(() => {
  const P = LumenorProtocol;
  const $ = (id) => document.getElementById(id);
  const query = new URLSearchParams(location.search);
  const lang = P.pickLanguage(navigator.languages || [navigator.language]);
  const text = (key) => (LumenorText[lang] && LumenorText[lang][key]) || LumenorText.en[key] || key;
  const nowUs = () => (performance.timeOrigin + performance.now()) * 1000;
  const KEYFRAME_INTERVAL = 60;
  const MAX_BUFFERED = 2 * 1024 * 1024; // bytes waiting in the WebSocket before frames are skipped
  const TRIAL_FRAMES = 8;

  document.documentElement.lang = lang;
  document.documentElement.dir = lang === "ar" ? "rtl" : "ltr";
  for (const el of document.querySelectorAll("[data-t]")) el.textContent = text(el.dataset.t);

  // Credentials: the fragment's one-time token (never sent over HTTP), then the key this phone keeps.
  let token = location.hash.length > 1 ? decodeURIComponent(location.hash.slice(1)) : "";
  if (token) history.replaceState(null, "", location.pathname + location.search);
  const store = {
    get: (k) => { try { return localStorage.getItem(k) || ""; } catch (e) { return ""; } },
    set: (k, v) => { try { localStorage.setItem(k, v); } catch (e) { /* private mode: pair again next time */ } },
  };
  $("name").value = store.get("lumenor.name") || defaultName();

  const state = {
    running: false, ws: null, stream: null, facing: "user", micOn: true, desktopMic: true, speakerOn: false,
    codec: "", encoder: null, forceKey: true, frameCount: 0, desktopCodecs: null, width: 0, height: 0,
    jpegQuality: 0.85, audio: null, mic: null, speaker: null, played: 0, playedRms: 0, playedHz: 0, statusTimer: 0, wakeLock: null,
    reader: null, reconnectTimer: 0, stats: { encodeMs: [], sent: 0, skipped: 0 }, lastCaptureUs: new Map(),
  };
  window.lumenorStats = state.stats;

  function defaultName() {
    const ua = navigator.userAgentData;
    const platform = (ua && ua.platform) || navigator.platform || "";
    return platform ? `${platform} browser` : "Browser phone";
  }

  function setState(key) { $("state").textContent = text(key); $("state").dataset.state = key; }
  function showMessage(key) {
    const m = $("message");
    m.hidden = !key;
    m.textContent = key ? text(key) : "";
    m.dataset.key = key || "";
  }

  // ---- Connection ------------------------------------------------------------------------------

  function connect() {
    clearTimeout(state.reconnectTimer);
    if (!state.running || (state.ws && state.ws.readyState <= 1)) return;
    setState("state.connecting");
    const ws = new WebSocket(`wss://${location.host}/ws`);
    ws.binaryType = "arraybuffer";
    state.ws = ws;
    let accepted = false;
    ws.onopen = () => {
      const device = store.get("lumenor.device");
      const key = store.get("lumenor.key");
      const name = $("name").value.trim().slice(0, 64) || defaultName();
      store.set("lumenor.name", name);
      ws.send(JSON.stringify(token ? { token, name } : { device, key, name }));
    };
    ws.onmessage = (e) => {
      if (typeof e.data === "string") {
        const o = JSON.parse(e.data);
        if (o.accepted) {
          accepted = true;
          if (o.key) { store.set("lumenor.device", o.device); store.set("lumenor.key", o.key); }
          token = "";
          showMessage("");
          onSession();
        } else if (o.refused) {
          const why = { token: "msg.token", key: "msg.unpaired", credentials: "msg.unpaired", busy: "msg.busy",
                        "too many attempts": "msg.attempts" }[o.refused] || "msg.unpaired";
          if (o.refused === "key") { store.set("lumenor.device", ""); store.set("lumenor.key", ""); }
          showMessage(why);
          state.refused = o.refused;
        }
        return;
      }
      onDesktopFrame(e.data);
    };
    ws.onclose = () => {
      if (state.ws !== ws) return;
      state.ws = null;
      stopEncoding();
      clearInterval(state.statusTimer);
      if (state.running && accepted) {
        setState("state.reconnecting");
        state.reconnectTimer = setTimeout(connect, 1000);
      } else if (state.running && !state.refused) {
        state.reconnectTimer = setTimeout(connect, 3000);
      } else {
        setState("state.stopped");
      }
    };
  }

  function send(bytes) {
    const ws = state.ws;
    if (!ws || ws.readyState !== 1) return false;
    ws.send(bytes);
    return true;
  }

  async function onSession() {
    setState("state.streaming");
    const track = state.stream.getVideoTracks()[0];
    const s = track.getSettings();
    const lens = state.facing === "environment" ? "back" : "front";
    let battery = {};
    try { if (navigator.getBattery) { const b = await navigator.getBattery(); battery = { battery: Math.round(b.level * 100), charging: b.charging }; } } catch (e) { /* none */ }
    const codecs = ["mjpeg"];
    if (window.VideoEncoder) codecs.push("h264", "vp8");
    send(P.jsonFrame(P.Format.Hello, { name: $("name").value.trim() || defaultName(), os: navigator.userAgent.slice(0, 120),
      maxW: s.width || 0, maxH: s.height || 0, lens, audio: true, codecs, browser: true, ...battery }, nowUs()));
    clearInterval(state.statusTimer);
    state.statusTimer = setInterval(sendStatus, 1000);
    sendStatus();
  }

  async function sendStatus() {
    let battery = {};
    try { if (navigator.getBattery) { const b = await navigator.getBattery(); battery = { battery: Math.round(b.level * 100), charging: b.charging }; } } catch (e) { /* none */ }
    const caps = capabilities();
    send(P.jsonFrame(P.Format.Status, { ...battery, lens: state.facing === "environment" ? "back" : "front",
      controls: { mic: state.micOn && state.desktopMic, speaker: state.speakerOn, micPermission: true,
                  torchAvailable: !!caps.torch, played: state.played, playedRms: state.playedRms,
                  playedHz: state.playedHz, codec: state.codec, keyRequestTakenUs: state.keyRequestTakenUs,
                  skipped: state.stats.skipped } },
      nowUs()));
  }

  // ---- Desktop to phone ---------------------------------------------------------------------------

  function onDesktopFrame(buffer) {
    const f = P.parse(buffer);
    if (!f) return;
    if (f.format === P.Format.Control) {
      const c = P.parseJson(f.payload);
      if (c) applyControl(c);
    } else if (f.format === P.Format.AudioPcm && state.speaker && f.height > 0) {
      state.speaker.port.postMessage(P.s16ToFloat(f.payload, f.height));
    }
  }

  function applyControl(c) {
    if (c.keyframe === true) {
      state.forceKey = true;
      // Reported in STATUS: frames captured before this were encoded (or queued) already.
      state.keyRequestTakenUs = nowUs();
    }
    if (Array.isArray(c.codecs)) {
      const first = state.desktopCodecs === null;
      state.desktopCodecs = c.codecs.map(String);
      if (first || !state.encoder) chooseCodec();
    }
    if (typeof c.jpegQuality === "number") state.jpegQuality = Math.max(0.1, Math.min(1, c.jpegQuality / 100));
    if (typeof c.micEnabled === "boolean") state.desktopMic = c.micEnabled;
    if (typeof c.speakerEnabled === "boolean") { state.speakerOn = c.speakerEnabled; if (state.speakerOn) startSpeaker(); }
    const track = state.stream && state.stream.getVideoTracks()[0];
    if (!track) return;
    const caps = capabilities();
    const advanced = {};
    if (typeof c.torch === "boolean" && caps.torch) advanced.torch = c.torch;
    if (typeof c.zoom === "number" && caps.zoom) advanced.zoom = Math.max(caps.zoom.min, Math.min(caps.zoom.max, c.zoom));
    if (typeof c.focusLock === "boolean" && caps.focusMode) advanced.focusMode = c.focusLock ? "manual" : "continuous";
    if (Object.keys(advanced).length) track.applyConstraints({ advanced: [advanced] }).catch(() => { /* refused quietly */ });
    const w = Number(c.resWidth), h = Number(c.resHeight);
    if (!query.has("width") && w > 0 && h > 0 && (w !== state.width || h !== state.height)) {
      track.applyConstraints({ width: { ideal: w }, height: { ideal: h } }).catch(() => { /* keeps its size */ });
    }
  }

  function capabilities() {
    const track = state.stream && state.stream.getVideoTracks()[0];
    try { return (track && track.getCapabilities && track.getCapabilities()) || {}; } catch (e) { return {}; }
  }

  // ---- Video ------------------------------------------------------------------------------------

  // Tries the candidates in order on the first frames: the first whose encode delay is short enough
  // stays. JPEG needs no trial.
  function chooseCodec() {
    stopEncoding();
    state.queue = P.candidates(state.desktopCodecs || ["mjpeg"], query.get("codec"));
    nextCandidate();
  }

  function nextCandidate() {
    const c = state.queue.shift() || "jpeg";
    state.codec = c;
    // A codec the page was told to use is not put on trial.
    state.trial = c === "jpeg" || query.get("codec") === c ? null : [];
    state.forceKey = true;
    $("codec").textContent = c.toUpperCase();
    if (c !== "jpeg") openEncoder(c);
  }

  function openEncoder(c) {
    if (!window.VideoEncoder || !state.width) { state.pendingOpen = c; return; }
    state.pendingOpen = "";
    const config = { codec: c === "h264" ? P.h264CodecFor(state.width, state.height) : "vp8", width: state.width,
      height: state.height, bitrate: state.width * state.height >= 1920 * 1080 ? 8000000 : 5000000, framerate: 30,
      latencyMode: "realtime" };
    if (c === "h264") config.avc = { format: "annexb" };
    const enc = new VideoEncoder({
      output: (chunk) => onChunk(enc, c, chunk),
      error: () => { if (state.encoder === enc) { state.encoder = null; nextCandidate(); } },
    });
    VideoEncoder.isConfigSupported(config).then((r) => {
      if (state.encoder !== enc) return;
      if (!r.supported) { state.encoder = null; nextCandidate(); return; }
      enc.configure(config);
    }).catch(() => { if (state.encoder === enc) { state.encoder = null; nextCandidate(); } });
    state.encoder = enc;
    state.encoderSize = [state.width, state.height];
  }

  function onChunk(enc, c, chunk) {
    if (state.encoder !== enc) return;
    const started = state.lastCaptureUs.get(chunk.timestamp);
    state.lastCaptureUs.delete(chunk.timestamp);
    const delayMs = started !== undefined ? (nowUs() - started.at) / 1000 : 0;
    state.stats.encodeMs.push(delayMs);
    if (state.stats.encodeMs.length > 600) state.stats.encodeMs.shift();
    if (state.trial) {
      state.trial.push(delayMs);
      if (state.trial.length >= TRIAL_FRAMES) {
        state.stats.trials = (state.stats.trials || []).concat([{ codec: c, medianMs: P.median(state.trial) }]);
        if (!P.fastEnough(state.trial)) {
          try { enc.close(); } catch (e) { /* closed */ }
          state.encoder = null;
          nextCandidate();
          return;
        }
        state.trial = null;
      }
    }
    const bytes = new Uint8Array(chunk.byteLength);
    chunk.copyTo(bytes);
    const f = P.frame(c === "h264" ? P.Format.H264 : P.Format.Vp8, bytes,
      { timestampUs: started ? started.captureUs : nowUs(), width: state.encoderSize[0], height: state.encoderSize[1],
        aux: chunk.type === "key" ? 1 : 0 });
    // An encoded frame that is not sent leaves a gap the next frames depend on.
    if (send(f)) state.stats.sent++;
    else state.forceKey = true;
  }

  function stopEncoding() {
    if (state.encoder) { try { state.encoder.close(); } catch (e) { /* closed */ } }
    state.encoder = null;
  }

  let jpegCanvas = null;
  let jpegBusy = false;
  async function onVideoFrame(frame) {
    const captureUs = nowUs();
    const w = frame.displayWidth, h = frame.displayHeight;
    if (w !== state.width || h !== state.height) {
      state.width = w; state.height = h;
      if (state.encoder || state.pendingOpen) { const c = state.codec; stopEncoding(); openEncoder(c); }
    }
    if (state.pendingOpen) openEncoder(state.pendingOpen);
    const ws = state.ws;
    const live = ws && ws.readyState === 1 && state.desktopCodecs !== null;
    // A frame skipped here never reaches the encoder: the stream stays whole, no key frame is needed.
    if (!live || ws.bufferedAmount > MAX_BUFFERED) {
      if (live) state.stats.skipped++;
      frame.close();
      return;
    }
    if (state.codec === "jpeg") {
      if (jpegBusy) { state.stats.skipped++; frame.close(); return; }
      jpegBusy = true;
      try {
        if (!jpegCanvas || jpegCanvas.width !== w || jpegCanvas.height !== h) jpegCanvas = new OffscreenCanvas(w, h);
        const ctx = jpegCanvas.getContext("2d");
        ctx.drawImage(frame, 0, 0, w, h);
        frame.close();
        const t0 = performance.now();
        const blob = await jpegCanvas.convertToBlob({ type: "image/jpeg", quality: state.jpegQuality });
        const bytes = new Uint8Array(await blob.arrayBuffer());
        state.stats.encodeMs.push(performance.now() - t0);
        if (state.stats.encodeMs.length > 600) state.stats.encodeMs.shift();
        if (send(P.frame(P.Format.Mjpeg, bytes, { timestampUs: captureUs, width: w, height: h }))) state.stats.sent++;
      } finally {
        jpegBusy = false;
      }
      return;
    }
    const enc = state.encoder;
    // One frame in the encoder at a time: a frame waiting behind another waits a whole encode more (a
    // slow VP8 encoder's delay, doubled), so it is skipped instead.
    if (!enc || enc.state !== "configured" || enc.encodeQueueSize > 0) {
      if (enc && enc.state === "configured") state.stats.skipped++;
      frame.close();
      return;
    }
    const keyFrame = state.forceKey || state.frameCount % KEYFRAME_INTERVAL === 0;
    state.forceKey = false;
    state.frameCount++;
    state.lastCaptureUs.set(frame.timestamp, { at: nowUs(), captureUs });
    if (state.lastCaptureUs.size > 64) state.lastCaptureUs.delete(state.lastCaptureUs.keys().next().value);
    const input = state.codec === "h264" ? await limitedRange(frame) : frame;
    enc.encode(input, { keyFrame });
    if (input !== frame) input.close();
    frame.close();
  }

  // Chromium's H.264 encoder flags its stream full range whatever the camera's frame says; a frame that
  // states limited range (as cameras give) is encoded as such. Other browsers keep the frame's own.
  async function limitedRange(frame) {
    const cs = frame.colorSpace || {};
    if (cs.fullRange === false || !frame.format || !frame.format.startsWith("I420")) return frame;
    try {
      const bytes = new Uint8Array(frame.allocationSize());
      const layout = await frame.copyTo(bytes);
      return new VideoFrame(bytes, { format: frame.format, codedWidth: frame.codedWidth, codedHeight: frame.codedHeight,
        timestamp: frame.timestamp, layout, colorSpace: { primaries: cs.primaries || "bt709", transfer: cs.transfer || "bt709",
        matrix: cs.matrix || "bt709", fullRange: false } });
    } catch (e) {
      return frame;
    }
  }

  // Every camera frame once: MediaStreamTrackProcessor where the browser has it, otherwise the frames
  // a video element presents.
  function startFrames(track) {
    if (window.MediaStreamTrackProcessor) {
      const reader = new MediaStreamTrackProcessor({ track }).readable.getReader();
      state.reader = reader;
      (async () => {
        for (;;) {
          const { value, done } = await reader.read();
          if (done) return;
          await onVideoFrame(value);
        }
      })().catch(() => { /* track ended */ });
      return;
    }
    const video = $("preview");
    const step = () => {
      if (!state.running || video.srcObject !== state.stream) return;
      try { onVideoFrame(new VideoFrame(video, { timestamp: Math.round(performance.now() * 1000) })); } catch (e) { /* not ready */ }
      video.requestVideoFrameCallback(step);
    };
    video.requestVideoFrameCallback(step);
  }

  // ---- Audio ------------------------------------------------------------------------------------

  async function startAudio() {
    const ctx = new AudioContext({ sampleRate: 48000 });
    state.audio = ctx;
    await ctx.audioWorklet.addModule("mic-worklet.js");
    const track = state.stream.getAudioTracks()[0];
    if (track) {
      const source = ctx.createMediaStreamSource(new MediaStream([track]));
      const mic = new AudioWorkletNode(ctx, "lumenor-mic", { numberOfOutputs: 0, channelCount: 1, channelCountMode: "explicit" });
      mic.port.onmessage = (e) => {
        if (!state.micOn || !state.desktopMic) return;
        send(P.frame(P.Format.AudioPcm, new Uint8Array(e.data), { timestampUs: nowUs(), width: 48000, height: 1 }));
      };
      source.connect(mic);
      state.mic = mic;
    }
    if (ctx.state !== "running") ctx.resume().catch(() => { /* stays suspended without an audio device */ });
  }

  function startSpeaker() {
    if (state.speaker || !state.audio) return;
    const node = new AudioWorkletNode(state.audio, "lumenor-speaker", { outputChannelCount: [2] });
    node.port.onmessage = (e) => { state.played = e.data.played; state.playedRms = e.data.rms; state.playedHz = e.data.hz; };
    node.connect(state.audio.destination);
    state.speaker = node;
  }

  // ---- Start and stop ---------------------------------------------------------------------------

  async function openCamera() {
    const w = Number(query.get("width")) || 1280, h = Number(query.get("height")) || 720;
    const stream = await navigator.mediaDevices.getUserMedia({
      video: { facingMode: state.facing, width: { ideal: w }, height: { ideal: h }, frameRate: { ideal: 30 } },
      audio: { channelCount: 1, sampleRate: 48000, echoCancellation: true, noiseSuppression: true },
    });
    if (state.stream) for (const t of state.stream.getTracks()) t.stop();
    state.stream = stream;
    $("preview").srcObject = stream;
    const caps = capabilities();
    $("torch").hidden = !caps.torch;
    $("zoomBox").hidden = !caps.zoom;
    if (caps.zoom) { const z = $("zoom"); z.min = caps.zoom.min; z.max = caps.zoom.max; z.step = caps.zoom.step || 0.1; }
    startFrames(stream.getVideoTracks()[0]);
  }

  async function start() {
    if (!window.isSecureContext || !navigator.mediaDevices) { showMessage("msg.insecure"); return; }
    if (state.running) return;
    state.running = true;
    state.refused = "";
    showMessage("");
    try {
      await openCamera();
    } catch (e) {
      state.running = false;
      showMessage("msg.nocamera");
      return;
    }
    try { await startAudio(); } catch (e) { /* video still works */ }
    if (!window.VideoEncoder && (!state.desktopCodecs || state.desktopCodecs.includes("h264"))) $("codec").textContent = text("msg.nocodec");
    $("start").hidden = true;
    $("controls").hidden = false;
    keepAwake();
    connect();
  }

  function stop() {
    state.running = false;
    clearTimeout(state.reconnectTimer);
    clearInterval(state.statusTimer);
    stopEncoding();
    if (state.ws) state.ws.close(1000);
    if (state.stream) for (const t of state.stream.getTracks()) t.stop();
    if (state.audio) state.audio.close();
    state.audio = null; state.speaker = null; state.mic = null; state.stream = null;
    if (state.wakeLock) state.wakeLock.release().catch(() => {});
    state.wakeLock = null;
    state.desktopCodecs = null;
    $("start").hidden = false;
    $("controls").hidden = true;
    setState("state.stopped");
  }

  async function keepAwake() {
    try { if (navigator.wakeLock && !state.wakeLock) state.wakeLock = await navigator.wakeLock.request("screen"); } catch (e) { /* not offered */ }
  }

  $("start").addEventListener("click", start);
  $("stop").addEventListener("click", stop);
  $("flip").addEventListener("click", async () => {
    state.facing = state.facing === "user" ? "environment" : "user";
    try { await openCamera(); state.forceKey = true; } catch (e) { showMessage("msg.nocamera"); }
  });
  $("mute").addEventListener("click", () => {
    state.micOn = !state.micOn;
    $("mute").textContent = text(state.micOn ? "mute" : "unmute");
    $("mute").setAttribute("aria-pressed", String(!state.micOn));
  });
  $("torch").addEventListener("click", () => {
    const track = state.stream && state.stream.getVideoTracks()[0];
    const on = $("torch").getAttribute("aria-pressed") !== "true";
    if (track) track.applyConstraints({ advanced: [{ torch: on }] }).then(() => $("torch").setAttribute("aria-pressed", String(on))).catch(() => {});
  });
  $("zoom").addEventListener("input", () => {
    const track = state.stream && state.stream.getVideoTracks()[0];
    if (track) track.applyConstraints({ advanced: [{ zoom: Number($("zoom").value) }] }).catch(() => {});
  });
  document.addEventListener("visibilitychange", () => {
    if (!state.running) return;
    if (document.visibilityState === "hidden") { showMessage("msg.background"); return; }
    showMessage("");
    state.wakeLock = null;
    keepAwake();
    const track = state.stream && state.stream.getVideoTracks()[0];
    if (!track || track.readyState === "ended") openCamera().catch(() => showMessage("msg.nocamera"));
    connect();
  });
  window.addEventListener("online", () => connect());

  if (!window.isSecureContext) showMessage("msg.insecure");
  if (query.get("autostart") === "1") start();
})();
