#!/usr/bin/env python3
"""The real Lumenor fed a recorded phone stream at its frame rate: what a user's machine pays.

Runs inside standin-ns.sh (a stand-in camera at /dev/video10 that lists every written frame in
FRAMES_LOG). Starts the phone simulator replaying STREAM over TCP on loopback, Xvfb when there is no
display, and Lumenor connected to the simulator (optionally pinned with taskset), waits for the first
written frame and a warm-up, then samples once a second: frames written to the camera, the process's CPU
time (all threads, and of the threads that draw the window), its RSS and the window's scene-graph renders (Qt's render-loop timing log). Prints one
line of figures; then, for a stream, the ffmpeg CLI decoding the same stream to yuyv422 at the same rate
(-re; default threads, then one thread) on the same cores, so that both figures come from one run. Never
judges.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

RENDERED = re.compile(r"rendered (with|in) ")


def frames_written(log):
    try:
        with open(log, "rb") as f:
            return f.read().count(b"\n")
    except FileNotFoundError:
        return 0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def window_cpu_seconds(pid):
    """CPU time of the threads that draw the window: the GUI thread (the software renderer and Qt's basic
    render loop draw there) and the scene graph's render threads."""
    total = 0.0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                head, rest = f.read().rsplit(")", 1)
        except FileNotFoundError:
            continue
        comm = head.split("(", 1)[1]
        if tid == str(pid) or comm.startswith("QSG"):
            fields = rest.split()
            total += (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    return total


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def wait_for(pred, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = pred()
        if value:
            return value
        time.sleep(0.05)
    sys.exit(f"realapp: {what} within {timeout} s")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lumenor", required=True)
    ap.add_argument("--sim", required=True)
    ap.add_argument("--stream", default="", help="recording to replay; without it, the idle pairing screen")
    ap.add_argument("--frames-log", default="")
    ap.add_argument("--fps", type=float, default=30)
    ap.add_argument("--seconds", type=int, default=60)
    ap.add_argument("--warmup", type=int, default=5)
    ap.add_argument("--cores", default="", help="taskset CPU list for Lumenor, e.g. 0,1")
    ap.add_argument("--backend", default="default", help="default, software or opengl")
    ap.add_argument("--label", default="")
    ap.add_argument("--cap", default="", help="resolution cap setting index (0 720p, 1 1080p, 2 2160p)")
    ap.add_argument("--no-cli", action="store_true", help="leave out the ffmpeg CLI beside the app")
    a = ap.parse_args()
    run_app(a)
    if a.stream and not a.no_cli:
        figures = [cli_ms_per_frame(a, extra) for extra in ([], ["-threads", "1", "-filter_threads", "1"])]
        print(f"{'  ffmpeg CLI, same stream':<28} | -re {a.fps:.0f} fps to yuyv422: CPU {figures[0]:5.1f} ms/frame "
              f"(default threads), {figures[1]:5.1f} ms/frame (-threads 1)" + (f" | cores {a.cores}" if a.cores else ""),
              flush=True)


def cli_ms_per_frame(a, extra):
    """CPU per frame of the ffmpeg CLI decoding the stream to yuyv422 at the replay's rate, for as many frames
    as the app was measured over (or the stream's, when shorter: raw streams cannot be looped by seeking)."""
    cmd = ["ffmpeg", "-nostdin", "-loglevel", "error", "-progress", "pipe:1", "-re", "-framerate", str(a.fps)]
    cmd += extra + ["-i", a.stream, "-frames:v", str(int(a.seconds * a.fps)), "-f", "rawvideo", "-pix_fmt", "yuyv422",
                    "-y", os.devnull]
    if a.cores:
        cmd = ["taskset", "-c", a.cores] + cmd
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True)
    frames = 0
    for line in p.stdout:
        if line.startswith("frame="):
            frames = int(line.split("=", 1)[1])
    _, status, usage = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or frames == 0:
        return float("nan")
    return (usage.ru_utime + usage.ru_stime) * 1000 / frames


def run_app(a):

    procs = []
    tmp = tempfile.mkdtemp(prefix="lu-realapp.")
    try:
        env = dict(os.environ)
        for key, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_STATE_HOME", "state"),
                         ("XDG_CACHE_HOME", "cache")):
            env[key] = os.path.join(tmp, sub)
            os.makedirs(env[key])
        if a.cap:
            conf = os.path.join(env["XDG_CONFIG_HOME"], "Quillon Software")
            os.makedirs(conf, exist_ok=True)
            with open(os.path.join(conf, "Lumenor.conf"), "w") as f:
                f.write(f"[engine]\nmaxResolution={a.cap}\n")
        if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
            r, w = os.pipe()
            procs.append(subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1440x900x24", "-nolisten", "tcp"],
                                          pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            os.close(w)
            with os.fdopen(r) as f:
                env["DISPLAY"] = ":" + f.readline().strip()
        port = None
        if a.stream:
            port = start_sim(a, procs)
        env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true"
        # "default" is Lumenor's own choice (the software renderer where OpenGL is only a software
        # rasteriser); "opengl" forces Qt's OpenGL route, "software" its software renderer.
        env.pop("QT_QUICK_BACKEND", None)
        env.pop("QSG_RHI_BACKEND", None)
        if a.backend == "software":
            env["QT_QUICK_BACKEND"] = "software"
        elif a.backend == "opengl":
            env["QSG_RHI_BACKEND"] = "opengl"
        cmd = [a.lumenor] + (["--connect", f"127.0.0.1:{port}"] if port else [])
        if a.cores:
            cmd = ["taskset", "-c", a.cores] + cmd
        app = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        procs.append(app)
        renders = [0]

        def count_renders():
            for line in app.stderr:
                if RENDERED.search(line):
                    renders[0] += 1
        threading.Thread(target=count_renders, daemon=True).start()

        if a.stream:
            wait_for(lambda: frames_written(a.frames_log) > 0, 30, "no frame reached the camera")
        time.sleep(a.warmup)
        written = (lambda: frames_written(a.frames_log)) if a.stream else (lambda: 0)
        per_second, rss = [], []
        f0, c0, w0, r0, t0 = written(), cpu_seconds(app.pid), window_cpu_seconds(app.pid), renders[0], time.monotonic()
        last_f = f0
        for i in range(a.seconds):
            next_t = t0 + i + 1
            time.sleep(max(0.0, next_t - time.monotonic()))
            f = written()
            per_second.append(f - last_f)
            last_f = f
            rss.append(rss_mib(app.pid))
        elapsed = time.monotonic() - t0
        frames = last_f - f0
        cpu = cpu_seconds(app.pid) - c0
        window_cpu = window_cpu_seconds(app.pid) - w0
        rendered = renders[0] - r0
        rss.sort()
        label = a.label or (os.path.basename(a.stream) if a.stream else "idle pairing screen")
        video = (f"written {frames / elapsed:5.1f} fps (every second >= {min(per_second)}) | "
                 f"CPU {cpu * 1000 / max(1, frames):5.1f} ms/frame, ") if a.stream else "no phone | CPU "
        print(f"{label:<28} | {video}{100 * cpu / elapsed:5.1f} % of a core (window {100 * window_cpu / elapsed:4.1f} %) | "
              f"renders {rendered / elapsed:5.1f}/s | RSS {rss[len(rss) // 2]:.0f} MiB (max {rss[-1]:.0f})"
              + (f" | cores {a.cores}" if a.cores else ""), flush=True)
    finally:
        for p in reversed(procs):
            p.terminate()
        for p in reversed(procs):
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(tmp, ignore_errors=True)


def start_sim(a, procs):
    sim = subprocess.Popen([a.sim, "--no-beacon", "--port", "0", "--no-audio", "--replay", a.stream, "--fps", str(a.fps)],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    procs.append(sim)
    for line in sim.stdout:
        m = re.search(r"listening on port (\d+)", line)
        if m:
            threading.Thread(target=lambda: [None for _ in sim.stdout], daemon=True).start()
            return m.group(1)
    sys.exit("realapp: the phone simulator did not start")


if __name__ == "__main__":
    main()
