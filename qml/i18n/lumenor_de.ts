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
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>Virtuelle Kamera „%1“ bereit · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>Adresse eingeben</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>Die automatische Erkennung ist aus: Geben Sie die Adresse ein, die die App auf dem Smartphone zeigt, oder schalten Sie die Erkennung ein.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>Lumenor im Anrufprogramm auswählen</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>Wählen Sie im Anrufprogramm die Kamera „Lumenor Camera“ und das Mikrofon „Lumenor Microphone“.</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>Erneute Verbindung mit %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>Verbindung zu %1 verloren</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>Nächster Versuch in %1 s · Versuch %2 von %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>Versuch läuft · Versuch %1 von %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>Warte, bis %1 im Netzwerk erscheint</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>Jetzt erneut versuchen</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>Erkennung einschalten</translation>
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
        <message>
            <source>Waiting for video from %1…</source>
            <translation>Warte auf Video von %1…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>Auf %1 gesenkt — dieser Computer kann %2 nicht in Echtzeit decodieren</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>Lassen Sie die Lumenor-App auf dem Smartphone mit sichtbarer Kamera geöffnet.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>Zoom zurücksetzen</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>Wiedergabelautstärke</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Nicht verfügbar</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>Wird gelesen · Clients: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Veröffentlicht · noch liest sie niemand</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>Veröffentlicht auf %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>VERBUNDEN</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Mikrofon aus — zum Einschalten klicken</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Mikrofon an — zum Stummschalten klicken</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>Noch kein Bild zum Speichern — warte auf Video</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>Zoomen mit + und − oder Strg+Mausrad · 0 setzt zurück</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Zum Zurücksetzen klicken</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>Mit %1 verbinden</translation>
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
            <source>This camera has no flash</source>
            <translation>Diese Kamera hat keinen Blitz</translation>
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
            <source>Hold the phone's exposure</source>
            <translation>Belichtung des Telefons festhalten</translation>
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
            <source>Bitrate set by the phone</source>
            <translation>Bitrate vom Telefon festgelegt</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Hardwarebeschleunigung</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Video wird auf der CPU dekodiert</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Adaptive Auflösung</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Senkt die Größe bei Dekodier-Rückstand</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Schwachlicht-Boost</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>Keine Aufhellung</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Rauschunterdrückung</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>Keine Entrauschung</translation>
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
        <message>
            <source>Back</source>
            <translation>Rückkamera</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Frontkamera</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>Weitwinkel</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>Ultraweitwinkel</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>Tele</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>Noch nicht verfügbar: Das Bild behält die Farben des Smartphones; es wird kein Profil umgerechnet.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>Fest: Das Smartphone-Mikrofon wird mit 48 kHz bereitgestellt.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Noch nicht verfügbar: Die Smartphone-App wählt ihre Bitrate selbst, und der Stream kann keine andere anfordern.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Noch nicht verfügbar: Video wird auf der CPU dekodiert; keine GPU-Video-Engine wird verwendet.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Noch nicht verfügbar: Die Auflösung ändert sich nur, wenn Sie eine wählen.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Noch nicht verfügbar: Das Bild wird so weitergegeben, wie das Smartphone es aufnimmt.</translation>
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
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Video wird auf der CPU dekodiert</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>GPU-Videocodierung über VA-API (Intel, AMD) oder NVENC (NVIDIA). Aus = nur CPU.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Violett</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>%1 verringern</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>%1 erhöhen</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>Noch nicht verfügbar: Die App auf dem Smartphone wählt ihr Keyframe-Intervall selbst, und der Stream kann kein anderes anfordern.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>Sprache: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>Es konnte kein Webbrowser geöffnet werden — besuchen Sie %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Noch nicht verfügbar: Video wird auf der CPU dekodiert; keine GPU-Video-Engine wird verwendet.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 ist noch nicht verfügbar: Smartphones senden MJPEG oder H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Auf Smartphones hören, die sich in diesem Netz melden</translation>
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
        <message>
            <source>Pair a device</source>
            <translation>Gerät koppeln</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Verbinde mit %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>„%1“ ist keine Adresse — geben Sie z. B. 192.168.1.45 oder 192.168.1.45:8080 ein</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>Von %1 zu %2 wechseln?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Wechseln</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>%1 behalten</translation>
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
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Einzelne Apps auszuwählen ist unter Linux noch nicht möglich: „Systemaudio aufnehmen“ sendet alles, was dieser Computer abspielt.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>Fest: Das Smartphone-Mikrofon wird mit 48 kHz bereitgestellt, wie das Smartphone sendet.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>Vom Audioserver festgelegt: PipeWire wählt den Puffer für jedes aufnehmende Programm.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>Fest: Das Smartphone sendet einen Kanal, bereitgestellt als Mono-Mikrofon.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>Noch nicht verfügbar: Das Smartphone-Mikrofon wird unbearbeitet weitergegeben.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>Noch nicht verfügbar: Der Ton zum Smartphone-Lautsprecher wird nie von selbst stummgeschaltet.</translation>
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
        <message>
            <source>The phone's connection refused a message</source>
            <translation>Die Verbindung des Telefons hat eine Nachricht abgelehnt</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>v4l2loopback zuerst laden (siehe oben)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>es gibt kein v4l2loopback-Kameragerät (/dev/video*)</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>Kameragerät: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>%1 ist für Sie lesbar und beschreibbar</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>%1 ist für Sie nicht lesbar und beschreibbar (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>ausführen: %1, dann ab- und wieder anmelden</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>kein anderes Programm hat %1 geöffnet</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 ist geöffnet in: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(Programme anderer Benutzer konnten nicht geprüft werden)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>das Format von %1 konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>zuerst den Zugriff auf das Gerät beheben (siehe oben)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>noch kein Programm hat ein Format für %1 festgelegt</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>kein Verbraucher hält das Format von %1 fest (derzeit %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>das Programm, das die Kamera nutzt</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>%1 schließen, zuerst Lumenor starten, dann die Kamera in %1 wieder öffnen</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 ist auf %2 in %3 festgelegt, nicht YUYV: Lumenor kann es nicht beliefern</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%1 wird von %3 auf %2 festgehalten; Lumenor schreibt bis zu %4 und passt das Bild mit schwarzen Balken ein</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%1 wird von %3 auf %2 festgehalten, der Größe, die Lumenor schreibt</translation>
        </message>
    </context>
    <context>
        <name>DoctorReport</name>
        <message>
            <extracomment>Between what a set-up check found and the step that fixes it.</extracomment>
            <source>%1 — %2</source>
            <translation>%1 — %2</translation>
        </message>
    </context>
    <context>
        <name>FirewallChecks</name>
        <message>
            <source>no firewall tool (nft, ufw, firewall-cmd) is installed</source>
            <translation>kein Firewall-Werkzeug (nft, ufw, firewall-cmd) installiert</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>die %1-Regeln konnten ohne root nicht gelesen werden</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>um sie ebenfalls zu prüfen, ausführen: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>die nftables-Regeln konnten nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>die nftables-Regeln verwerfen eingehendes UDP %1: Smartphones werden nicht gefunden</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>die nftables-Regeln verwerfen ausgehendes TCP zu Port %1: der Stream kann keine Verbindung aufbauen</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>ausgehendes TCP zu Port %1 in Ihrer nftables-Output-Chain erlauben</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>die nftables-Regeln lassen UDP %1 herein und TCP %2 hinaus</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>die ufw-Regeln konnten nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw ist inaktiv</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw verwirft eingehendes UDP %1: Smartphones werden nicht gefunden</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw verwirft ausgehendes TCP zu Port %1: der Stream kann keine Verbindung aufbauen</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw lässt UDP %1 herein und TCP %2 hinaus</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld läuft nicht</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld lässt UDP %1 herein</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>die nftables-Regeln verwerfen eingehendes TCP %1: Smartphone-Browser erreichen die Seite nicht</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>die nftables-Regeln lassen TCP %1 herein: Smartphone-Browser erreichen die Seite</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw verwirft eingehendes TCP %1: Smartphone-Browser erreichen die Seite nicht</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw lässt TCP %1 herein: Smartphone-Browser erreichen die Seite</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld lässt TCP %1 nicht herein: Smartphone-Browser erreichen die Seite nicht</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld lässt TCP %1 herein: Smartphone-Browser erreichen die Seite</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld lässt UDP %1 nicht herein: Smartphones werden nicht gefunden</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>die PipeWire-Kamera %1 ist vorhanden</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor läuft, aber seine PipeWire-Kamera %1 fehlt: Programme, die das Kamera-Portal nutzen, sehen sie nicht</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>Lumenor neu starten</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>die PipeWire-Kamera %1 erscheint, während Lumenor läuft</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl ist installiert</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl fehlt: Lumenor kann sein Ersatzmikrofon nicht einrichten und den Standardeingang nicht prüfen</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>Audioserver: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire läuft, aber sein PulseAudio-Dienst (pipewire-pulse) antwortet nicht</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>kein PipeWire- oder PulseAudio-Server erreichbar: das Lumenor-Mikrofon kann nicht erscheinen</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>das Lumenor-Mikrofon (%1) ist vorhanden</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>das Mikrofon des Smartphones ist an, aber das Lumenor-Mikrofon (%1) fehlt</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>das Mikrofon aus- und wieder einschalten; fehlt es weiterhin, ausführen: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>das Lumenor-Mikrofon (%1) erscheint, solange ein Smartphone mit eingeschaltetem Mikrofon verbunden ist</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>der Standardeingang ist %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>der Standardeingang ist das Lumenor-Mikrofon (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>der Standardeingang ist die Lumenor-Pipe-Quelle: Programme nehmen ungefragt das Smartphone auf und nach dem Beenden von Lumenor Stille</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>Ihr eigenes Mikrofon als Standardeingang wählen oder ausführen: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>die Kernel-Header für %1 installieren, dann ausführen: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback ist für Kernel %1 installiert (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback ist nicht für den laufenden Kernel %1 gebaut</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback ist nicht installiert</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS verwaltet v4l2loopback hier nicht</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS hat v4l2loopback %1 für Kernel %2 gebaut</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>keinen Kernel</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS hat v4l2loopback %1 für %2 gebaut, nicht für den laufenden Kernel %3</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback ist geladen</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback ist installiert, aber nicht geladen</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback ist nicht geladen</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>zuerst installieren (siehe oben), dann ausführen: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>ausführen: %1, neu starten und den Schlüssel auf Nachfrage registrieren</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot ist an: der Kernel lehnt ein v4l2loopback-Modul ab, das nicht mit einem registrierten Schlüssel signiert ist</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot ist aus oder nicht vorhanden: es verhindert das Laden des Moduls nicht</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>der Secure-Boot-Zustand konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>falls das Laden des Moduls mit „Key was rejected by service“ scheitert: %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>die Einstellung exclusive_caps von v4l2loopback konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback läuft mit exclusive_caps=1, daher listen Browser die Kamera auf</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback läuft ohne exclusive_caps=1: Chrome und andere Browser listen die Kamera nicht auf</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback wird beim Systemstart nicht geladen: nach einem Neustart fehlt die Kamera, bis es wieder geladen wird</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback wird beim Systemstart ohne exclusive_caps=1 geladen</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback wird beim Systemstart mit exclusive_caps=1 geladen</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>UDP %1 lässt sich hier binden: Smartphone-Signale können ankommen</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 wird von Lumenor gehalten: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>TCP %1 lässt sich hier binden: Smartphone-Browser erreichen die Seite</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 wird von Lumenor gehalten: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1 ist von %2 belegt: Smartphone-Browser erreichen die Seite nicht</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>%1 beenden oder in den Einstellungen einen anderen Port für Smartphone-Browser wählen</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>TCP %1 lässt sich nicht binden (%2): Smartphone-Browser erreichen die Seite nicht</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1 ist von %2 belegt: Smartphones werden nicht gefunden</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>%1 beenden oder per Adresse verbinden: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>UDP %1 lässt sich nicht binden (%2): Smartphones werden nicht gefunden</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>das Programm, das den Port belegt, finden mit: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>keine Netzwerkverbindung außer Loopback: ein Smartphone kann diesen Computer nicht erreichen</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>diesen Computer mit demselben Netzwerk wie das Smartphone verbinden</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>Netzwerk: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>das letzte Smartphone (%1) ist im Netzwerk %2/%3 dieses Computers</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>das letzte Smartphone (%1) ist in einem anderen Subnetz als dieser Computer: Signale gelangen nicht über Subnetze hinweg</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>beide ins selbe Netzwerk bringen oder per Adresse verbinden: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>mehr als ein Lumenor läuft: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>das andere Lumenor schließen oder beenden: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>kein zweites Lumenor läuft</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor läuft nicht</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor läuft: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>ausführen: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>%1 mit dem Paketmanager Ihrer Distribution installieren</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>Einrichtung</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>Einrichtung prüfen</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>Findet, was die virtuelle Kamera, das Mikrofon oder das Finden von Smartphones auf diesem Computer verhindert, und wie es sich beheben lässt.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>Bericht kopieren</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Wird geprüft…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>Fehler</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>Einstellungen können nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor kann %1 nicht schreiben (schreibgeschützter Ordner oder volle Festplatte). Änderungen gehen beim Beenden von Lumenor verloren, und dieser Computer spielt seinen Ton weiter ab, während er an das Smartphone gesendet wird.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Einige Änderungen sind noch nicht gespeichert. Lumenor speichert sie, sobald die Datei wieder geschrieben werden kann.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Lumenor anzeigen</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Suche nach Updates…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>Suche nach Updates fehlgeschlagen — ungültiges Manifest</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>Suche nach Updates fehlgeschlagen — Netzwerkfehler</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor ist auf dem neuesten Stand</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>Update %1 verfügbar — besuchen Sie </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>Update %1 ist verfügbar</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>Update %1 muss von Hand installiert werden</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Download fehlgeschlagen</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>Download fehlgeschlagen — besuchen Sie </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 wird heruntergeladen…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>Update %1 wird entpackt…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Installation fehlgeschlagen — Schreiben auf die Festplatte nicht möglich</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>Download wird geprüft…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Prüfung des Updates fehlgeschlagen — Größe stimmt nicht</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Prüfung des Updates fehlgeschlagen — Download nicht lesbar</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Prüfung des Updates fehlgeschlagen — Prüfsumme stimmt nicht</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Prüfung des Updates fehlgeschlagen — ungültiger Signaturschlüssel</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Prüfung des Updates fehlgeschlagen — ungültige Signatur</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>Update %1 geprüft und bereit</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Installation fehlgeschlagen — nichts bereitgestellt</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>Update %1 ist verfügbar — installieren Sie es von </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Installation fehlgeschlagen — Update konnte nicht entpackt werden</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Installation fehlgeschlagen — Update-Paket ist fehlerhaft</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Installation fehlgeschlagen — Update-Hilfsprogramm nicht gefunden</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Installation fehlgeschlagen — Update-Hilfsprogramm konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>Update %1 wird installiert…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Updates kommen von Ihrer Distribution</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>Virtuelle Kamera bereit · %1 + PipeWire · Clients: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>Virtuelle Kamera bereit · nur PipeWire · Clients: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>Kameraausgabe</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>Wohin der Schalter „Virtuelle Kamera“ das Bild sendet</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>Kernel-Gerät (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>Beide</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>Verbindung abgelehnt</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>Host nicht gefunden</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>Netzwerk nicht erreichbar</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>das Smartphone hat die Verbindung beendet</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>keine Antwort in der Zeit</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>die Verbindung wurde zurückgesetzt</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>auf diesem Computer nicht erlaubt</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>Netzwerkfehler</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>Verbindung mit %1 fehlgeschlagen — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>Verbindung zu %1 verloren — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>Keine Antwort von %1 — ist die Lumenor-App auf dem Smartphone geöffnet?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>„%1“ ist keine Adresse — geben Sie z. B. 192.168.1.45 oder 192.168.1.45:8080 ein</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>das Smartphone ist außerhalb des lokalen Subnetzes</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>das Smartphone liest nicht mehr von der Verbindung</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>Manuell (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · Browser</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>Telefon im Browser</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>Software (keine GPU gefunden)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>Mit %1 verbinden</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>Adresse des Smartphones</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>Zurück zu den Einstellungen</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Open-Source-Lizenzen</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 baut auf diesen Komponenten auf; jede wird unter der Lizenz verwendet, die ihr folgt.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>Die Lizenzliste fehlt: %1 wurde nicht gefunden. Installieren Sie %2 neu, um sie wiederherzustellen.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Browser eines Telefons verwenden</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Jedes Telefon wird zur Kamera: Scanne den Code mit seiner Kamera-App</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>Der Telefon-Server kann nicht starten: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>QR-Code der Kopplungsadresse</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Öffne diese Adresse auf dem Telefon, akzeptiere einmal die Zertifikatswarnung und tippe auf Start:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Adresse im Code</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>Neuer Code</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>„%1“ als Kamera gekoppelt</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Vergessen</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Telefone im Browser</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Zertifikat-Fingerabdruck (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>Der Browser des Telefons zeigt diesen Fingerabdruck in seiner Zertifikatswarnung; er bleibt gleich, solange Lumenor sein Zertifikat behält.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>Gekoppelt %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Vergessen</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>Noch kein Telefon im Browser gekoppelt</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Schalte „Browser eines Telefons verwenden“ auf dem Startbildschirm ein und scanne den Code</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>Telefon im Browser</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>Das Zertifikat konnte nicht erstellt werden</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Jetzt neu starten</translation>
        </message>
    </context>
</TS>
