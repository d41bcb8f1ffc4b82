<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>Gerät koppeln</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>Verbinden Sie Ihr Smartphone</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 macht jedes Smartphone zur kabellosen Kamera und zum Mikrofon für diesen Computer.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>Lumenor auf dem Smartphone öffnen</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>Starten Sie die mobile App und lassen Sie sie im Vordergrund.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>Mit demselben WLAN verbinden</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>Beide Geräte müssen im selben Netzwerk sein.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>In der Liste auswählen →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>Ihr Smartphone erscheint nach wenigen Sekunden rechts.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>Netzwerk wird durchsucht…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Verfügbare Geräte</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Suche läuft…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Noch keine Smartphones gefunden</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>Automatische Erkennung ist aus</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>Oder manuell verbinden</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Verbindung mit %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>Virtuelle Kamera bereit · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>Virtuelle Kamera inaktiv · 0 Clients</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>Keine Kamera verbunden</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>Verbinden Sie ein Smartphone mit Lumenor, um die Live-Übertragung zu starten.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>Nach Geräten suchen</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>Schnappschuss in Bilder/Lumenor gespeichert</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>Schnappschuss konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Schnappschuss</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Virtuelle Kamera</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
            <translation>LTR</translation>
        </message>
    </context>
    <context>
        <name>RightPanel</name>
        <message>
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Verbindung</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Latenz</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Bitrate</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Gerät</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modell</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>Akku</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>lädt</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>Objektiv</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>Gerätesteuerung</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>Taschenlampe</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>Blitzlicht hinten</translation>
        </message>
        <message>
            <source>No flash on front camera</source>
            <translation>Kein Blitz an der Frontkamera</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>Fokussperre</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>Autofokus einfrieren</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>Belichtungssperre</translation>
        </message>
        <message>
            <source>Lock AE / AWB</source>
            <translation>AE / AWB sperren</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>Hoher Dynamikumfang</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>Auf diesem Gerät nicht unterstützt</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>Seitenverhältnis</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Voll</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>Kamera wechseln</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>Fokus antippen</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>Optimierung</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>Adaptive Bitrate</translation>
        </message>
        <message>
            <source>Clamps to network</source>
            <translation>Passt sich dem Netz an</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Hardwarebeschleunigung</translation>
        </message>
        <message>
            <source>GPU encode &amp; decode</source>
            <translation>GPU-Kodierung &amp; -Dekodierung</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Adaptive Auflösung</translation>
        </message>
        <message>
            <source>Drop res before frames</source>
            <translation>Erst Auflösung, dann Bilder senken</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Schwachlicht-Boost</translation>
        </message>
        <message>
            <source>Brighten dim scenes</source>
            <translation>Dunkle Szenen aufhellen</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Rauschunterdrückung</translation>
        </message>
        <message>
            <source>Temporal denoise</source>
            <translation>Zeitliche Entrauschung</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>Bild spiegeln</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>Horizontal spiegeln</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>Farbprofil</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>Audio-Abtastrate</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>Gerät trennen</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>Engine-, Netzwerk- und Darstellungseinstellungen für %1.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>Stream-Engine</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Hardwarebeschleunigung</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>GPU-Encoder verwenden (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>GPU-Videokodierung – kodiert den Stream der virtuellen Kamera auf der GPU (NVENC / VideoToolbox). Aus = Kodierung auf der CPU.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>GPU-Verarbeitung</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>Aktiv: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>Bildverarbeitung &amp; Filter</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>GPU-beschleunigte Bildverarbeitung &amp; Filter – CUDA auf NVIDIA, Vulkan Compute auf AMD/Intel. Aus = CPU.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>Stream-Protokoll</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>H.264 wird automatisch ausgehandelt, wenn das Smartphone es unterstützt</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>Encoder-Voreinstellung</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>Bildqualität gegen Bandbreite – wirkt sofort auf den Stream</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualität</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Ausgewogen</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>Max. Ausgabeauflösung</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>Obergrenze der virtuellen Kamera</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>Keyframe-Intervall</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>I-Frame-Abstand für H.264/H.265 – ohne Wirkung bei MJPEG</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>Gepufferte Bilder</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>Verzögert die Anzeige um N Bilder, um Netzwerkschwankungen zu glätten</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 Bilder</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>Automatische Erkennung</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>Diesen Computer in der Nähe befindlichen Smartphones anzeigen</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>Empfangsport</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>TCP-Stream-Socket – gilt ab der nächsten Verbindung</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>Automatisch neu verbinden</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>Neu koppeln, wenn ein Gerät die Verbindung verliert</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>Auf lokales Subnetz beschränken</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>Nur Geräte im selben Netzwerk zulassen</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>Update-Kanal</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>Stabil liefert getestete Versionen · Beta bekommt sie früher</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>Stabil</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>Beta</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>Automatische Updates</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>Neue Versionen im Hintergrund herunterladen</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>Prüfintervall</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>Wie oft %1 nach Updates sucht</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>Beim Start</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Auf dem neuesten Stand</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>Verwaltete Installation – Update über %1</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Wird geprüft…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>Jetzt prüfen</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>Aussehen des Studios</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>Anzeigesprache der App</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>Hervorhebungen und aktive Zustände</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>Telemetrie-Einblendung</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>Bitrate, FPS und Latenz im Sucher</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>Kompakte Seitenleiste</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>Dichtere Navigation und Geräteliste</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Bei Anmeldung starten</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Lumenor im Hintergrund starten</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Lumenor-Website</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>Version %1 · Build %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Qt-Laufzeit</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>Plattformübergreifendes Framework</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>CUDA-Laufzeit</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>Plattform für paralleles Rechnen von NVIDIA</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>Renderer</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>Grafik-Backend</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Open-Source-Lizenzen</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>Komponenten von Drittanbietern</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>Stark</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>Gut</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Schwach</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>Sehr schlecht</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Live-Ansicht</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Quellen</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Geräte</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>Suche</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>Weitere Geräte</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Verfügbare Geräte</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Noch keine Smartphones gefunden</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>Manuell verbinden</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>Verbinden Sie ein Smartphone, um sein Mikrofon zu übertragen</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>Aktualisieren Sie die App auf dem Smartphone, um Audio zu übertragen</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>Stumm · PCM 48 kHz</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>Erlauben Sie den Mikrofonzugriff auf dem Smartphone</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>Live · PCM 48 kHz mono</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>Warte auf Audio vom Smartphone…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>Auf diesem Computer wurde kein Ausgabegerät zum Aufnehmen gefunden</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>Wiedergabe auf dem Smartphone – kabelloser Lautsprecher</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>Den Ton dieses Computers auf dem Smartphone abspielen</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Quellen</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>Wie dieser Computer Audio aufnimmt, mischt und wiedergibt. Das verbundene Smartphone ist bereits gekoppelt – kein erneutes Koppeln nötig.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Eingang</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Ausgang</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Eingänge</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 – Mikrofon</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>Smartphone-Mikrofon</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>Eingangslautstärke</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>Software-Verstärkung des Smartphone-Mikrofons</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>App-Aufnahme</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>Audio nur von einer App aufnehmen</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>App wählen</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>Loopback-Gerät</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>In jeder App als Mikrofon auswählbar</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>Erscheint, solange das Smartphone-Mikrofon aktiv ist</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>Verarbeitung</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>Abtastrate</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>Mixer-Takt</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>Puffergröße</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>Kleiner = weniger Verzögerung</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Schwach</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>A/V-Versatz</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>Audio gegenüber dem Video verschieben</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>Kanäle</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>Mono belastet das Netzwerk weniger</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Mono</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>Stereo</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>Noise Gate</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>Signal unterhalb eines Schwellwerts stummschalten</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>Smartphone-Lautsprecher</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>Systemton aufnehmen</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>Auch auf diesem Computer abspielen</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>Die Lautsprecher dieses Computers bleiben beim Streamen an</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>Nur Smartphone – dieser Computer ist beim Streamen stumm</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>Ausgabe &amp; Mithören</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>Ausgabegerät</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>Wo der Rückkanal abgespielt wird</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>Lautsprecherlautstärke</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>Pegel des Signals zum Smartphone</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>Mithören beim Sprechen stummschalten</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>Echo bei Anrufen vermeiden</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>Das Smartphone liest die Verbindung nicht mehr</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>Das Smartphone ist außerhalb des lokalen Subnetzes</translation>
        </message>
    </context>
</TS>
