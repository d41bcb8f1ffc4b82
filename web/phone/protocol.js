// The phone stream's frames as the page sends and reads them, and the page's pure rules (codec choice,
// sample conversion). No DOM here: the page's unit tests load this file alone.
"use strict";

const LumenorProtocol = (() => {
  const HEADER_SIZE = 24;
  const PAYLOAD_CAP = 16777216;
  const Format = Object.freeze({ Mjpeg: 0, H264: 1, Hello: 2, Status: 3, Control: 4, AudioPcm: 5, AudioOpus: 6, Vp8: 7 });
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // One frame: "LUMN", payload length, timestamp (µs), width, height, format, aux, flags (little-endian).
  function frame(format, payload, opts = {}) {
    const body = payload instanceof Uint8Array ? payload : new Uint8Array(payload || 0);
    const out = new Uint8Array(HEADER_SIZE + body.byteLength);
    const v = new DataView(out.buffer);
    out.set([0x4c, 0x55, 0x4d, 0x4e], 0);
    v.setUint32(4, body.byteLength, true);
    v.setBigInt64(8, BigInt(Math.round(opts.timestampUs || 0)), true);
    v.setUint16(16, opts.width || 0, true);
    v.setUint16(18, opts.height || 0, true);
    out[20] = format;
    out[21] = opts.aux || 0;
    out[22] = opts.flags || 0;
    out.set(body, HEADER_SIZE);
    return out;
  }

  function jsonFrame(format, obj, timestampUs) {
    return frame(format, encoder.encode(JSON.stringify(obj)), { timestampUs });
  }

  // A frame from the desktop, or null for anything that is not exactly one frame.
  function parse(buffer) {
    const bytes = new Uint8Array(buffer);
    if (bytes.byteLength < HEADER_SIZE || bytes[0] !== 0x4c || bytes[1] !== 0x55 || bytes[2] !== 0x4d || bytes[3] !== 0x4e)
      return null;
    const v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const length = v.getUint32(4, true);
    if (length > PAYLOAD_CAP || length !== bytes.byteLength - HEADER_SIZE) return null;
    return {
      timestampUs: Number(v.getBigInt64(8, true)),
      width: v.getUint16(16, true),
      height: v.getUint16(18, true),
      format: bytes[20],
      aux: bytes[21],
      flags: bytes[22],
      payload: bytes.subarray(HEADER_SIZE),
    };
  }

  function parseJson(payload) {
    try {
      const o = JSON.parse(decoder.decode(payload));
      return o && typeof o === "object" && !Array.isArray(o) ? o : null;
    } catch (e) {
      return null;
    }
  }

  // Float samples (-1..1) to signed 16-bit little-endian, clamped.
  function floatToS16(samples) {
    const out = new Int16Array(samples.length);
    for (let i = 0; i < samples.length; i++) {
      const s = Math.max(-1, Math.min(1, samples[i]));
      out[i] = s < 0 ? Math.round(s * 32768) : Math.round(s * 32767);
    }
    return out;
  }

  // Interleaved s16 PCM (little-endian bytes) to one Float32Array per channel.
  function s16ToFloat(bytes, channels) {
    const n = Math.floor(bytes.byteLength / 2 / channels);
    const v = new DataView(bytes.buffer, bytes.byteOffset, n * 2 * channels);
    const out = [];
    for (let c = 0; c < channels; c++) out.push(new Float32Array(n));
    for (let i = 0; i < n; i++)
      for (let c = 0; c < channels; c++) out[c][i] = v.getInt16((i * channels + c) * 2, true) / 32768;
    return out;
  }

  // The H.264 codec string for a picture size: Constrained Baseline at the lowest level that holds it
  // (3.1 up to 1280x720, 4.0 up to 2048x1088, 5.1 beyond).
  function h264CodecFor(width, height) {
    const macroblocks = Math.ceil(width / 16) * Math.ceil(height / 16);
    if (macroblocks <= 3600) return "avc1.42E01F";
    if (macroblocks <= 8704) return "avc1.42E028";
    return "avc1.42E033";
  }

  // Encode delays (ms) of the first frames of a trial: a codec is taken when the median stays below
  // the limit (a frame time at 30 fps less the network's share).
  const ENCODE_DELAY_LIMIT_MS = 25;
  function median(values) {
    if (!values.length) return Infinity;
    const s = [...values].sort((a, b) => a - b);
    const m = s.length >> 1;
    return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
  }
  function fastEnough(delaysMs) {
    return median(delaysMs) < ENCODE_DELAY_LIMIT_MS;
  }

  // Candidates in order of preference among what the desktop accepts: "h264" in its list allows the
  // browser's compressed codecs (H.264, then VP8); JPEG always works.
  function candidates(desktopCodecs, forced) {
    const list = [];
    const compressed = desktopCodecs.includes("h264") || desktopCodecs.includes("vp8");
    if (compressed && desktopCodecs.includes("h264")) list.push("h264");
    if (compressed) list.push("vp8");
    list.push("jpeg");
    if (forced && list.includes(forced)) return [forced];
    return list;
  }

  // The page's language among the product's ten, from the browser's list ("pt-BR" falls to English).
  const LANGUAGES = ["zh", "ru", "uk", "tr", "ar", "de", "fr", "en", "es", "hi"];
  function pickLanguage(preferred) {
    for (const tag of preferred || []) {
      const base = String(tag).toLowerCase().split("-")[0];
      if (LANGUAGES.includes(base)) return base;
    }
    return "en";
  }

  return { HEADER_SIZE, PAYLOAD_CAP, Format, frame, jsonFrame, parse, parseJson, floatToS16, s16ToFloat,
           h264CodecFor, ENCODE_DELAY_LIMIT_MS, median, fastEnough, candidates, LANGUAGES, pickLanguage };
})();
