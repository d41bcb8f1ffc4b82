#!/usr/bin/env python3
"""Audio latency of both directions, with the phone simulator, the built Lumenor and an audio server.

Microphone path: the simulator sends its tone in bursts and logs when each burst's first chunk goes
out; a parec recording of lumenor_mic (--latency-msec=20, as call programs record) notes when each
burst arrives. Speaker path: this script plays bursts through pacat (--latency-msec=10) into the
default output, noting when each burst's first block is handed over; the simulator logs when the
sound arrives (decoded from Opus, or PCM). Both sides use the wall clock of this one machine.
Prints figures only; it never fails on a slow result.
"""

import argparse
import math
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

RATE = 48000
QUIET, LOUD = 300, 1000
QUIET_S = 0.2


def start_server(root):
    """Environment of an audio server: the run's own (LU_AUDIO_SERVER) or a private one."""
    if os.environ.get("LU_AUDIO_SERVER"):
        return dict(os.environ), None
    base = tempfile.mkdtemp(prefix="lu-lat-", dir="/tmp")
    os.chmod(base, 0o700)
    script = os.path.join(root, "scripts/services/pipewire.sh")
    subprocess.run([script, "start", base], check=True)
    env = dict(os.environ)
    with open(os.path.join(base, "env/pipewire.env")) as f:
        for line in f:
            k, _, v = line.strip().partition("=")
            if k:
                env[k] = v
    return env, (script, base)


class Proc:
    """A child whose output lines are kept, with the wall-clock time each arrived."""

    def __init__(self, args, env):
        self.lines = []
        self.p = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.t = threading.Thread(target=self._read, daemon=True)
        self.t.start()

    def _read(self):
        for line in self.p.stdout:
            self.lines.append(line.rstrip("\n"))

    def wait_for(self, pattern, timeout=15):
        rx = re.compile(pattern)
        end = time.time() + timeout
        while time.time() < end:
            for line in list(self.lines):
                m = rx.search(line)
                if m:
                    return m
            if self.p.poll() is not None:
                break
            time.sleep(0.01)
        raise RuntimeError("timed out waiting for %r; output:\n%s" % (pattern, "\n".join(self.lines[-30:])))

    def stop(self):
        if self.p.poll() is None:
            self.p.kill()
            self.p.wait(5)


def record_onsets(env, stop, out):
    """parec of lumenor_mic; appends the wall-clock time of each read that holds a burst onset."""
    p = subprocess.Popen(["parec", "--device=lumenor_mic", "--format=s16le", "--rate=%d" % RATE, "--channels=1",
                          "--latency-msec=20", "--raw"], env=env, stdout=subprocess.PIPE)
    quiet_run = 0
    since_rise = None  # samples since the signal rose after enough silence; None: not risen
    try:
        while not stop.is_set():
            data = os.read(p.stdout.fileno(), 65536)
            now = time.time()
            if not data:
                break
            for s in struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2]):
                # The first audible samples may swing through silence: only the silence before them counts.
                if abs(s) < QUIET:
                    quiet_run += 1
                else:
                    if quiet_run >= QUIET_S * RATE:
                        since_rise = 0
                    quiet_run = 0
                if since_rise is not None:
                    if abs(s) >= LOUD:
                        out.append(now)
                        since_rise = None
                    elif since_rise > RATE * 0.03:
                        since_rise = None
                    else:
                        since_rise += 1
    finally:
        p.kill()
        p.wait(5)


def play_bursts(env, count, times):
    """Plays `count` 300 ms bursts of 1 kHz, one a second, through pacat; notes each hand-over."""
    p = subprocess.Popen(["pacat", "--playback", "--raw", "--format=s16le", "--rate=%d" % RATE, "--channels=2",
                          "--latency-msec=10"], env=env, stdin=subprocess.PIPE)
    block = RATE // 100  # 10 ms
    silence = b"\0" * (block * 4)
    start = time.time()
    n = 0
    phase = 0
    total_blocks = (count + 1) * 100
    while n < total_blocks:
        # Real-time pacing: a block is written when it is due, so nothing piles up in front of pacat.
        due = start + n * 0.01
        delay = due - time.time()
        if delay > 0:
            time.sleep(delay)
        in_cycle = n % 100
        if n >= 100 and in_cycle < 30:
            if in_cycle == 0:
                phase = 0
                times.append(time.time())
            pcm = b"".join(struct.pack("<hh", v, v) for v in
                           (int(12000 * math.sin(2 * math.pi * 1000 * (phase + i) / RATE)) for i in range(block)))
            phase += block
            p.stdin.write(pcm)
        else:
            p.stdin.write(silence)
        p.stdin.flush()
        n += 1
    time.sleep(0.5)
    p.kill()
    p.wait(5)


def pair(sent, arrived, window=1.0):
    """Delay of each arrival after the latest send before it (within `window` seconds)."""
    out = []
    for a in arrived:
        before = [s for s in sent if s <= a and a - s < window]
        if before:
            out.append((a - max(before)) * 1000)
    return out


def describe(name, delays, goal):
    if not delays:
        return "%-30s no bursts measured" % name
    med = statistics.median(delays)
    p99 = sorted(delays)[min(len(delays) - 1, int(len(delays) * 0.99))]
    verdict = "meets" if p99 < goal else "MISSES"
    return "%-30s median %6.1f ms  p99 %6.1f  min %6.1f  max %6.1f  (n=%d; goal p99 < %d ms: %s)" % (
        name, med, p99, min(delays), max(delays), len(delays), goal, verdict)


def run(bin_dir, env, codec, bursts, verbose, video):
    home = tempfile.mkdtemp(prefix="lu-lat-home-")
    conf_dir = os.path.join(home, "config", "Quillon Software")
    os.makedirs(conf_dir)
    with open(os.path.join(conf_dir, "Lumenor.conf"), "w") as f:
        f.write("[network]\nautoDiscovery=false\n[updates]\nautoDownload=false\n"
                "[sources]\nmicEnabled=true\ncaptureSystemAudio=true\nlocalPlayback=true\n")
    os.makedirs(os.path.join(home, "bin"))
    for tool in ("modinfo", "pkexec"):  # no kernel module is ever looked up or loaded
        path = os.path.join(home, "bin", tool)
        with open(path, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(path, 0o755)
    desk_env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                    XDG_DATA_HOME=os.path.join(home, "data"), QT_QPA_PLATFORM="offscreen",
                    PATH=os.path.join(home, "bin") + ":" + env.get("PATH", ""))
    desk_env.pop("LUMENOR_MIC_TEST", None)

    # With video, a camera-like 1080p30 MJPEG stream runs beside the audio, as in a call.
    video_args = ["--width", "1920", "--height", "1080", "--camera-like"] if video else ["--no-video"]
    sim = Proc([os.path.join(bin_dir, "lumenor-phone-sim"), "--port", "0", "--no-beacon"] + video_args + [
                "--tone-hz", "660", "--tone-burst", "500", "--speaker-codec", codec, "--audio-onset"], env)
    desk = None
    try:
        port = sim.wait_for(r"listening on port (\d+)").group(1)
        desk = Proc([os.path.join(bin_dir, "Lumenor"), "--connect", "127.0.0.1:" + port], desk_env)
        desk.wait_for(r"Virtual microphone active")
        desk.wait_for(r"System audio capture started")
        time.sleep(0.5)

        stop = threading.Event()
        arrived = []
        rec = threading.Thread(target=record_onsets, args=(env, stop, arrived), daemon=True)
        rec.start()
        played = []
        play_bursts(env, bursts, played)
        stop.set()
        rec.join(5)

        sent = [int(m.group(1)) / 1e6 for m in
                (re.search(r"microphone tone onset sent at (\d+) us", l) for l in list(sim.lines)) if m]
        heard = [int(m.group(1)) / 1e6 for m in
                 (re.search(r"AUDIO onset: format=\d+ at (\d+) us", l) for l in list(sim.lines)) if m]
        if verbose:
            for l in desk.lines:
                if "underrun" in l or "Opus encoder" in l:
                    print("  lumenor: " + l)
        return pair(sent, arrived), pair(played, heard)
    finally:
        if desk:
            desk.stop()
        sim.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin", required=True, help="directory with Lumenor and lumenor-phone-sim")
    ap.add_argument("--bursts", type=int, default=10)
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--with-video", action="store_true", help="a camera-like 1080p30 MJPEG stream beside the audio")
    args = ap.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    env, private = start_server(root)
    try:
        mic, spk_opus = run(args.bin, env, "opus", args.bursts, args.verbose, args.with_video)
        _, spk_pcm = run(args.bin, env, "pcm", args.bursts, args.verbose, args.with_video)
    finally:
        if private:
            subprocess.run([private[0], "stop", private[1]])
            shutil.rmtree(private[1], ignore_errors=True)
    print("Audio latency, tone onset to arrival (wall clock of this machine)%s:"
          % (", beside 1080p30 camera-like video" if args.with_video else ""))
    print(describe("microphone path (phone->mic)", mic, 120))
    print(describe("speaker path, Opus (pc->phone)", spk_opus, 100))
    print(describe("speaker path, PCM (pc->phone)", spk_pcm, 100))
    return 0


if __name__ == "__main__":
    sys.exit(main())
