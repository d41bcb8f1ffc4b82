// The phone page's pure rules against values written out by hand: frame bytes, sample conversion,
// codec strings, codec order, language choice, and that every language has every text.
"use strict";

(() => {
  const P = LumenorProtocol;
  const results = [];
  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  function check(name, got, want) {
    results.push(same(got, want) ? `PASS ${name}` : `FAIL ${name}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
  }

  // 3-byte audio payload, 1 s, 48000 Hz mono: the 24-byte little-endian header written out.
  const f = P.frame(P.Format.AudioPcm, new Uint8Array([1, 2, 3]), { timestampUs: 1000000, width: 48000, height: 1 });
  check("frame bytes", Array.from(f), [0x4c, 0x55, 0x4d, 0x4e, 3, 0, 0, 0, 0x40, 0x42, 0x0f, 0, 0, 0, 0, 0,
    0x80, 0xbb, 1, 0, 5, 0, 0, 0, 1, 2, 3]);
  const parsed = P.parse(f.buffer);
  check("parse reads the header back", parsed && [parsed.format, parsed.width, parsed.height, parsed.timestampUs,
    Array.from(parsed.payload)], [5, 48000, 1, 1000000, [1, 2, 3]]);
  const cut = f.slice(0, 26);
  check("parse refuses a cut frame", P.parse(cut.buffer), null);
  const longer = new Uint8Array(28); longer.set(f);
  check("parse refuses trailing bytes", P.parse(longer.buffer), null);
  const wrong = f.slice(); wrong[0] = 0x4d;
  check("parse refuses another magic", P.parse(wrong.buffer), null);
  check("parseJson takes objects only", [P.parseJson(new TextEncoder().encode("[1]")),
    P.parseJson(new TextEncoder().encode('{"keyframe":true}'))], [null, { keyframe: true }]);

  check("float to s16, clamped", Array.from(P.floatToS16([1, -1, 0, 0.5, 2, -3])), [32767, -32768, 0, 16384, 32767, -32768]);
  const stereo = P.s16ToFloat(new Uint8Array([0x00, 0x80, 0xff, 0x7f, 0x00, 0x40, 0x00, 0x00]), 2);
  check("s16 to float, two channels", stereo.map((c) => Array.from(c)), [[-1, 0.5], [32767 / 32768, 0]]);

  check("H.264 codec strings by size", [P.h264CodecFor(1280, 720), P.h264CodecFor(1920, 1080), P.h264CodecFor(3840, 2160)],
    ["avc1.42E01F", "avc1.42E028", "avc1.42E033"]);
  check("codec candidates", [P.candidates(["mjpeg"]), P.candidates(["mjpeg", "h264"]), P.candidates(["mjpeg", "h264"], "vp8"),
    P.candidates(["mjpeg"], "h264")], [["jpeg"], ["h264", "vp8", "jpeg"], ["vp8"], ["jpeg"]]);
  check("encode delay rule", [P.fastEnough([30, 30, 5]), P.fastEnough([10, 40, 12]), P.fastEnough([])], [false, true, false]);
  check("language choice", [P.pickLanguage(["pt-BR", "de-AT"]), P.pickLanguage([]), P.pickLanguage(["AR"]), P.pickLanguage(["zh-Hans-CN"])],
    ["de", "en", "ar", "zh"]);

  const keys = Object.keys(LumenorText.en).sort();
  for (const lang of P.LANGUAGES)
    check(`texts of ${lang}`, Object.keys(LumenorText[lang] || {}).sort(), keys);

  const failed = results.filter((r) => r.startsWith("FAIL")).length;
  document.getElementById("result").textContent = `${results.join("\n")}\nRESULT ${results.length - failed} passed ${failed} failed`;
})();
