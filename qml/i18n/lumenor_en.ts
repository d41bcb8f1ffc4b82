<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Available devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scanning…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No phones found yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Or connect manually</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type its address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Retry now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan for devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LIVE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Microphone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Snapshot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playback volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available</source>
            <translation>Not available</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>Being read · clients: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Published · nothing reads it yet</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>Published on %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>CONNECTED</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Microphone off — click to turn on</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Microphone on — click to mute</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>No picture to save yet — waiting for video</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>Zoom with + and − or Ctrl+wheel · 0 resets</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Click to reset</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect to %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RightPanel</name>
        <message>
            <source>Network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Signal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Latency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bitrate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FPS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uptime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Battery</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>charging</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Capture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device control</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Torch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>This camera has no flash</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exposure lock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>Hold the phone's exposure</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High dynamic range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flip lens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tap to focus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Optimization</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>Bitrate set by the phone</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Video decoded on the CPU</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Lower size when decoding lags</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>No brightening applied</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>No denoising applied</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color profile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Front</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Telephoto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Not available yet: video is decoded on the CPU; no GPU video engine is used.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Not available yet: the resolution changes only when you choose one.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Not available yet: the picture is passed on as the phone takes it.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stream engine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GPU processing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Active: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stream protocol</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Encoder preset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quality</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Balanced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max output resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buffered frames</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 frames</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Listen port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Beta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check frequency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On launch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Daily</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weekly</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Up to date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appearance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Studio appearance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>App display language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accent color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Launch at login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lumenor website</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Qt runtime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renderer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics backend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Third-party components</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Video decoded on the CPU</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Violet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Green</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Blue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yellow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Decrease %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Increase %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Not available yet: video is decoded on the CPU; no GPU video engine is used.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 is not available yet: phones send MJPEG or H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Listen for phones that announce themselves on this network</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Terrible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Live View</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sources</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scanning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LIVE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Available devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No phones found yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect manually</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pair a device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>Switch from %1 to %2?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Switch</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>Keep %1</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sources</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inputs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phone microphone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Application capture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pick app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loopback device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Processing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sample rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mixer clock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buffer size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Medium</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Channels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mono</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stereo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Noise gate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phone speaker</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Capture system audio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speaker volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>The phone stopped reading from the connection</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>The phone is outside the local subnet</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>The phone's connection refused a message</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>camera device: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the program using the camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DoctorReport</name>
        <message>
            <extracomment>Between what a set-up check found and the step that fixes it.</extracomment>
            <source>%1 — %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FirewallChecks</name>
        <message>
            <source>no firewall tool (nft, ufw, firewall-cmd) is installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pactl is installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>audio server: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the default input is %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no kernel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>network: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check set-up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy report</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>warn</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>fail</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>Settings cannot be saved</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Dismiss</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Show Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quit</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Checking for updates…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>Could not check for updates — bad manifest</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>Could not check for updates — network error</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor is up to date</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>Update %1 available — visit </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>Update %1 is available</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>Update %1 needs a manual install</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Download failed</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>Download failed — visit </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Downloading %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>Unpacking update %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Install failed — cannot write to disk</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>Verifying download…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Update verification failed — size mismatch</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Update verification failed — cannot read download</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Update verification failed — checksum mismatch</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Update verification failed — bad signing key</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Update verification failed — invalid signature</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>Update %1 verified and ready</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Install failed — nothing staged</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>Update %1 is available — install it from </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Install failed — could not unpack update</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Install failed — update package is malformed</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Install failed — updater helper not found</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Install failed — could not start updater</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>Installing update %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Updates are provided by your distribution</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Camera output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PipeWire</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Both</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>host not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>network unreachable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no answer in time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the connection was reset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>network error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · browser</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>Browser phone</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Use a phone's browser</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Any phone becomes the camera: scan the code with its camera app</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>The phone server cannot start: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>QR code of the pairing address</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Open this address on the phone, accept the certificate warning once, and tap Start:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Address the code names</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>New code</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>“%1” paired as a camera</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Forget</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Browser phones</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Certificate fingerprint (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>Paired %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Forget</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>No browser phone paired yet</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Turn on “Use a phone's browser” on the start screen and scan its code</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>Browser phone</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>The certificate could not be made</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Restart now</translation>
        </message>
    </context>
</TS>
