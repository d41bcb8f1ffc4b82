<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>Cihaz eşleştir</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>Telefonunuzu bağlayın</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1, herhangi bir telefonu bu bilgisayar için kablosuz bir kamera ve mikrofona dönüştürür.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>Telefonunuzda Lumenor’u açın</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>Mobil uygulamayı başlatın ve ön planda tutun.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>Aynı Wi-Fi ağına bağlanın</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>İki cihazın da aynı ağda olması gerekir.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>Listeden seçin →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>Telefonunuz birkaç saniye içinde sağda görünür.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>Ağınız taranıyor…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Kullanılabilir cihazlar</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Taranıyor…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Henüz telefon bulunamadı</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>Otomatik bulma kapalı</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>Ya da elle bağlanın</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1 cihazına bağlanılıyor…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>Sanal kamera hazır · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>Sanal kamera etkin değil · 0 istemci</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>Sanal kamera “%1” hazır · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>Adresini yazın</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>Otomatik keşif kapalı: telefon uygulamasının gösterdiği adresi girin veya keşfi açın.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>Görüşme programınızda Lumenor'u seçin</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>Görüşme programınızda “Lumenor Camera” kamerasını ve “Lumenor Microphone” mikrofonunu seçin.</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>%1 cihazına yeniden bağlanılıyor…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>%1 ile bağlantı koptu</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>Sonraki deneme %1 sn sonra · deneme %2 / %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>Deneniyor · deneme %1 / %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>%1 cihazının ağda görünmesi bekleniyor</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>Şimdi yeniden dene</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>Keşfi aç</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>Bağlı kamera yok</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>Canlı yayını başlatmak için Lumenor çalışan bir telefon bağlayın.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>Cihaz ara</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>CANLI</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>Anlık görüntü Resimler/Lumenor klasörüne kaydedildi</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>Anlık görüntü kaydedilemedi</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Anlık görüntü</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Sanal Kamera</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>%1 cihazından video bekleniyor…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>Çözünürlük %1 olarak düşürüldü — bu bilgisayar %2 videoyu gerçek zamanlı çözemiyor</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>Lumenor uygulamasını telefonda kamerası görünür şekilde açık tutun.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>Yakınlaştırmayı sıfırla</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>Çalma sesi</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Kullanılamıyor</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>Okunuyor · istemci: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Yayında · henüz okuyan yok</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>%1 üzerinde yayında</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>BAĞLI</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Mikrofon kapalı — açmak için tıklayın</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Mikrofon açık — sessize almak için tıklayın</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>Henüz kaydedilecek görüntü yok — video bekleniyor</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>+ ve − ya da Ctrl+tekerlek ile yakınlaştır · 0 sıfırlar</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Sıfırlamak için tıklayın</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Bağlan</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>%1 cihazına bağlan</translation>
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
            <translation>Ağ</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Bağlantı</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adres</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Sinyal</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Gecikme</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Bit hızı</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>Çalışma süresi</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Cihaz</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>Pil</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>şarj oluyor</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>Lens</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>Çekim</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>Cihaz kontrolü</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>Fener</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>Arka flaş</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>Bu kamerada flaş yok</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>Odak kilidi</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>Otomatik odağı sabitle</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>Pozlama kilidi</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>Telefonun pozlamasını sabitle</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>Yüksek dinamik aralık</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>Bu cihazda desteklenmiyor</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Çözünürlük</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>En boy oranı</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Tam</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>Kamerayı çevir</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>Dokun ve odakla</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>Optimizasyon</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>Uyarlanabilir bit hızı</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>Bit hızını telefon belirler</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Donanım hızlandırma</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Video CPU'da çözülür</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Uyarlanabilir çözünürlük</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Çözme geride kalınca boyutu düşürür</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Düşük ışık desteği</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>Aydınlatma uygulanmaz</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Gürültü azaltma</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>Gürültü giderme uygulanmaz</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>Aynalı görüntü</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>Yatay çevir</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>Renk profili</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Otomatik</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>Ses örnekleme hızı</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>Cihazın bağlantısını kes</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Arka</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Ön</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>Geniş</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>Ultra geniş</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>Telefoto</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>Henüz yok: görüntü telefonun renklerini korur; profil dönüşümü uygulanmaz.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>Sabit: telefon mikrofonu 48 kHz olarak yayımlanır.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Henüz kullanılamıyor: telefon uygulaması bit hızını kendisi belirler ve akış başka bir değer isteyemez.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Henüz kullanılamıyor: video CPU'da çözülür; GPU video motoru kullanılmaz.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Henüz kullanılamıyor: çözünürlük yalnızca siz seçtiğinizde değişir.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Henüz kullanılamıyor: görüntü telefonun çektiği gibi aktarılır.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Yazılım</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>%1 için motor, ağ ve görünüm tercihleri.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>Yayın motoru</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Donanım hızlandırma</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>GPU kodlayıcıyı kullan (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>GPU ile video kodlama — sanal kamera akışını GPU’da kodlar (NVENC / VideoToolbox). Kapalı = CPU ile kodlama.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>GPU işleme</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>Etkin: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>Kare işleme ve filtreler</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>GPU hızlandırmalı kare işleme ve filtreler — NVIDIA’da CUDA, AMD/Intel’de Vulkan hesaplama. Kapalı = CPU.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>Yayın protokolü</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>Telefon destekliyorsa H.264 otomatik olarak seçilir</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>Kodlayıcı ön ayarı</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>Görüntü kalitesi ile bant genişliği dengesi — yayına anında uygulanır</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kalite</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Dengeli</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>En yüksek çıkış çözünürlüğü</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>Sanal kamera üst sınırı</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>Anahtar kare aralığı</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>H.264/H.265 için I-kare sıklığı — MJPEG’de etkisi yok</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>Arabellekteki kareler</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>Ağ dalgalanmasını yumuşatmak için görüntüyü N kare geciktirir</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 kare</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Ağ</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>Otomatik bulma</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>Bu bilgisayarı yakındaki telefonlara duyur</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>Dinleme bağlantı noktası</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>TCP yayın soketi — sonraki bağlantıda uygulanır</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>Otomatik yeniden bağlan</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>Bir cihaz düştüğünde yeniden eşleştir</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>Yerel alt ağla sınırla</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>Yalnızca aynı ağdaki cihazlara izin ver</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Güncellemeler</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>Güncelleme kanalı</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>Kararlı, test edilmiş sürümleri alır · Beta onları erken alır</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>Kararlı</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>Beta</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>Otomatik güncellemeler</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>Yeni sürümleri arka planda indir</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>Denetleme sıklığı</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>%1 güncellemeleri ne sıklıkla denetlesin</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>Açılışta</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Günlük</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Haftalık</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Sürüm %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Güncel</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>Yönetilen kurulum — %1 üzerinden güncelleyin</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Denetleniyor…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>Şimdi denetle</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>Stüdyo görünümü</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Koyu</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>Uygulama dili</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Vurgu rengi</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>Vurgular ve etkin durumlar</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>Telemetri katmanı</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>Vizörde bit hızı, FPS ve gecikme</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>Sıkı kenar çubuğu</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>Daha sıkı gezinme ve cihaz listesi</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Oturum açılınca başlat</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Lumenor’u arka planda başlat</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Lumenor web sitesi</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>Sürüm %1 · derleme %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Güncellemeleri denetle</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Qt çalışma ortamı</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>Çok platformlu çatı</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>CUDA çalışma ortamı</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>NVIDIA paralel hesaplama platformu</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>Oluşturucu</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>Grafik arka ucu</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Açık kaynak lisansları</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>Üçüncü taraf bileşenler</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Video CPU'da çözülür</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>VA-API (Intel, AMD) veya NVENC (NVIDIA) ile GPU video kodlama. Kapalı = yalnızca CPU.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Mor</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Yeşil</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Mavi</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Sarı</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>%1 azalt</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>%1 artır</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>Henüz yok: telefon uygulaması anahtar kare aralığını kendisi seçer; akış başka bir aralık isteyemez.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>Dil: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>Web tarayıcısı açılamadı — şu adresi ziyaret edin: %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Henüz kullanılamıyor: video CPU'da çözülür; GPU video motoru kullanılmaz.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 henüz kullanılamıyor: telefonlar MJPEG veya H.264 gönderir.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Bu ağda kendini duyuran telefonları dinle</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>Güçlü</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>İyi</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Zayıf</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>Çok kötü</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Canlı Görüntü</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Kaynaklar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Cihazlar</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>Taranıyor</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>CANLI</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>Diğer cihazlar</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Kullanılabilir cihazlar</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Henüz telefon bulunamadı</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>Elle bağlan</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>Cihaz eşleştir</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1 adresine bağlanılıyor…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1” bir adres değil — 192.168.1.45 veya 192.168.1.45:8080 gibi bir adres yazın</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>%1 yerine %2 kullanılsın mı?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>%1 kalsın</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>Mikrofonunu aktarmak için bir telefon bağlayın</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>Ses aktarmak için telefondaki uygulamayı güncelleyin</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>Sessiz · PCM 48 kHz</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>Telefonda mikrofon erişimine izin verin</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>Canlı · PCM 48 kHz mono</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>Telefondan ses bekleniyor…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>Bu bilgisayarda yakalanacak çıkış cihazı bulunamadı</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>Telefonda çalıyor — kablosuz hoparlör</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>Bu bilgisayarda duyduklarınızı telefonda çalın</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Kaynaklar</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>Bu bilgisayarın sesi nasıl yakaladığı, karıştırdığı ve çaldığı. Bağlı telefon zaten eşleşmiş — yeniden eşleştirmeye gerek yok.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Giriş</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Çıkış</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Girişler</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — Mikrofon</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>Telefon mikrofonu</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>Giriş ses düzeyi</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>Telefon mikrofonunda yazılım kazancı</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>Uygulama yakalama</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>Yalnızca tek bir uygulamanın sesini yakala</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>Uygulama seç</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>Geri döngü cihazı</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>Herhangi bir uygulamada mikrofon olarak seçin</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>Telefon mikrofonu etkinken görünür</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>İşleme</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>Örnekleme hızı</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>Mikser saati</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>Arabellek boyutu</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>Düşük = daha az gecikme</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Düşük</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Yüksek</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>Ses/görüntü kayması</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>Sesi görüntüye göre kaydır</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>Kanallar</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>Mono ağı daha az yorar</translation>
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
            <translation>Gürültü kapısı</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>Eşiğin altındaki sesi sustur</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>Telefon hoparlörü</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>Sistem sesini yakala</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>Bu bilgisayarda da çal</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>Yayın sırasında bu bilgisayarın hoparlörleri açık kalır</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>Yalnızca telefon — yayın sırasında bu bilgisayar sessiz kalır</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>Çıkış ve izleme</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>Çıkış cihazı</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>Dönüş sesinin çalındığı yer</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Sistem varsayılanı</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>Hoparlör ses düzeyi</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>Telefona gönderilen sesin düzeyi</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>Konuşurken izlemeyi sustur</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>Aramalarda yankıyı önler</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Tek bir uygulama seçmek Linux'ta henüz yok: “Sistem sesini yakala” bu bilgisayarın çaldığı her şeyi gönderir.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>Sabit: telefon mikrofonu, telefonun gönderdiği 48 kHz hızında yayımlanır.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>Ses sunucusu belirler: PipeWire kayıt yapan her program için arabelleği seçer.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>Sabit: telefon tek kanal gönderir; mono mikrofon olarak yayımlanır.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>Henüz yok: telefon mikrofonu işlenmeden aktarılır.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>Henüz yok: telefon hoparlörüne giden ses kendiliğinden kısılmaz.</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>Telefon bağlantıdan okumayı bıraktı</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>Telefon yerel alt ağın dışında</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>Telefonun bağlantısı bir iletiyi reddetti</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>önce v4l2loopback'i yükleyin (yukarıya bakın)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>hiç v4l2loopback kamera aygıtı (/dev/video*) yok</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>kamera aygıtı: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>%1 sizin için okunabilir ve yazılabilir</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>%1 sizin için okunabilir ve yazılabilir değil (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>çalıştırın: %1, ardından oturumu kapatıp yeniden açın</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>başka hiçbir program %1 aygıtını açmamış</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 şu programlarda açık: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(diğer kullanıcıların programlarına bakılamadı)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>%1 biçimi okunamadı</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>önce aygıta erişimi düzeltin (yukarıya bakın)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>henüz hiçbir program %1 için biçim ayarlamadı</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>hiçbir tüketici %1 biçimini tutmuyor (şu an %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>kamerayı kullanan program</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>%1 programını kapatın, önce Lumenor'u başlatın, sonra kamerayı %1 içinde yeniden açın</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1, %2 boyutunda %3 biçiminde tutuluyor, YUYV değil: Lumenor onu besleyemez</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%1, %3 tarafından %2 boyutunda tutuluyor; Lumenor en fazla %4 yazar ve görüntüyü siyah bantlarla sığdırır</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%1, %3 tarafından %2 boyutunda tutuluyor; bu, Lumenor'un yazdığı boyut</translation>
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
            <translation>hiçbir güvenlik duvarı aracı (nft, ufw, firewall-cmd) kurulu değil</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>%1 kuralları root olmadan okunamadı</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>bunları da denetlemek için çalıştırın: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>nftables kuralları okunamadı: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>nftables kuralları gelen UDP %1 trafiğini düşürüyor: telefonlar bulunamıyor</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>nftables kuralları %1 portuna giden TCP trafiğini düşürüyor: yayın bağlanamıyor</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>nftables output zincirinizde %1 portuna giden TCP trafiğine izin verin</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>nftables kuralları gelen UDP %1 ve giden TCP %2 trafiğine izin veriyor</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>ufw kuralları okunamadı: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw etkin değil</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw gelen UDP %1 trafiğini düşürüyor: telefonlar bulunamıyor</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw %1 portuna giden TCP trafiğini düşürüyor: yayın bağlanamıyor</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw gelen UDP %1 ve giden TCP %2 trafiğine izin veriyor</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld çalışmıyor</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld gelen UDP %1 trafiğine izin veriyor</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>nftables kuralları gelen TCP %1 trafiğini düşürüyor: telefon tarayıcıları sayfaya ulaşamıyor</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>nftables kuralları gelen TCP %1 trafiğine izin veriyor: telefon tarayıcıları sayfaya ulaşabilir</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw gelen TCP %1 trafiğini düşürüyor: telefon tarayıcıları sayfaya ulaşamıyor</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw gelen TCP %1 trafiğine izin veriyor: telefon tarayıcıları sayfaya ulaşabilir</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld gelen TCP %1 trafiğine izin vermiyor: telefon tarayıcıları sayfaya ulaşamıyor</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld gelen TCP %1 trafiğine izin veriyor: telefon tarayıcıları sayfaya ulaşabilir</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld gelen UDP %1 trafiğine izin vermiyor: telefonlar bulunamıyor</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>PipeWire kamerası %1 mevcut</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor çalışıyor ama PipeWire kamerası %1 yok: kamera portalını kullanan programlar onu görmüyor</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>Lumenor'u yeniden başlatın</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>PipeWire kamerası %1, Lumenor çalışırken görünür</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl kurulu</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl eksik: Lumenor yedek mikrofonunu kuramaz ve varsayılan girişi denetleyemez</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>ses sunucusu: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire çalışıyor ama PulseAudio hizmeti (pipewire-pulse) yanıt vermiyor</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>erişilebilir bir PipeWire veya PulseAudio sunucusu yok: Lumenor mikrofonu görünemez</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>Lumenor mikrofonu (%1) mevcut</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>telefonun mikrofonu açık ama Lumenor mikrofonu (%1) yok</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>mikrofonu kapatıp yeniden açın; hâlâ yoksa çalıştırın: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>Lumenor mikrofonu (%1), mikrofonu açık bir telefon bağlıyken görünür</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>varsayılan giriş: %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>varsayılan giriş Lumenor mikrofonu (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>varsayılan giriş Lumenor pipe kaynağı: programlar sorulmadan telefonu kaydeder, Lumenor durunca da sessizliği</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>varsayılan giriş olarak kendi mikrofonunuzu seçin veya çalıştırın: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>%1 için çekirdek başlık dosyalarını kurun, ardından çalıştırın: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback, %1 çekirdeği için kurulu (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback çalışan %1 çekirdeği için derlenmemiş</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback kurulu değil</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS burada v4l2loopback'i yönetmiyor</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS, v4l2loopback %1 sürümünü %2 çekirdeği için derledi</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>hiçbir çekirdek</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS, v4l2loopback %1 sürümünü %2 için derlemiş, çalışan %3 çekirdeği için değil</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback yüklü</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback kurulu ama yüklü değil</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback yüklü değil</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>önce kurun (yukarıya bakın), ardından çalıştırın: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>çalıştırın: %1, yeniden başlatın ve sorulduğunda anahtarı kaydedin</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot açık: çekirdek, kayıtlı bir anahtarla imzalanmamış v4l2loopback modülünü reddeder</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot kapalı veya yok: modülün yüklenmesini engellemez</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>Secure Boot durumu okunamadı</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>modül yüklenirken "Key was rejected by service" hatası alırsanız: %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>v4l2loopback'in exclusive_caps ayarı okunamadı</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback exclusive_caps=1 ile çalışıyor, bu yüzden tarayıcılar kamerayı listeler</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback exclusive_caps=1 olmadan çalışıyor: Chrome ve diğer tarayıcılar kamerayı listelemez</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback açılışta yüklenecek şekilde ayarlanmamış: yeniden başlattıktan sonra tekrar yüklenene kadar kamera yok</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback açılışta exclusive_caps=1 olmadan yükleniyor</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback açılışta exclusive_caps=1 ile yükleniyor</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>UDP %1 burada bağlanabiliyor: telefon sinyalleri gelebilir</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 Lumenor tarafından tutuluyor: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>TCP %1 burada bağlanabiliyor: telefon tarayıcıları sayfaya ulaşabilir</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 Lumenor tarafından tutuluyor: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1, %2 tarafından kullanılıyor: telefon tarayıcıları sayfaya ulaşamıyor</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>%1 programını sonlandırın veya Ayarlar'da telefon tarayıcıları için başka bir bağlantı noktası seçin</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>TCP %1 bağlanamıyor (%2): telefon tarayıcıları sayfaya ulaşamıyor</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1, %2 tarafından kullanılıyor: telefonlar bulunamıyor</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>%1 programını sonlandırın veya adresle bağlanın: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>UDP %1 bağlanamıyor (%2): telefonlar bulunamıyor</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>onu tutan programı şununla bulun: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>loopback dışında ağ bağlantısı yok: telefon bu bilgisayara ulaşamaz</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>bu bilgisayarı telefonla aynı ağa bağlayın</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>ağ: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>son telefon (%1) bu bilgisayarın %2/%3 ağında</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>son telefon (%1) bu bilgisayardan farklı bir alt ağda: sinyaller alt ağlar arasında geçmez</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>ikisini aynı ağa koyun veya adresle bağlanın: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>birden fazla Lumenor çalışıyor: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>diğer Lumenor'u kapatın veya sonlandırın: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>ikinci bir Lumenor çalışmıyor</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor çalışmıyor</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor çalışıyor: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>çalıştırın: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>%1 paketini dağıtımınızın paket yöneticisiyle kurun</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>Kurulum</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>Kurulumu denetle</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>Bu bilgisayarda sanal kamerayı, mikrofonu veya telefon bulmayı neyin engellediğini ve nasıl düzeltileceğini bulur.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>Raporu kopyala</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Denetleniyor…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>tamam</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>uyarı</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>hata</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>Ayarlar kaydedilemiyor</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor %1 dosyasına yazamıyor (salt okunur klasör veya dolu disk). Değişiklikler Lumenor kapanınca kaybolur ve bu bilgisayar, ses telefona gönderilirken de sesini çalmaya devam eder.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Bazı değişiklikler henüz kaydedilmedi. Lumenor, dosya yeniden yazılabilir olduğunda bunları kaydeder.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Kapat</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Lumenor'u göster</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Çık</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Güncellemeler denetleniyor…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>Güncellemeler denetlenemedi — geçersiz bildirim</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>Güncellemeler denetlenemedi — ağ hatası</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor güncel</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>%1 güncellemesi mevcut — ziyaret edin: </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>%1 güncellemesi mevcut</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>%1 güncellemesinin elle kurulması gerekiyor</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>İndirme başarısız</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>İndirme başarısız — ziyaret edin: </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 indiriliyor…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>%1 güncellemesi açılıyor…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Kurulum başarısız — diske yazılamıyor</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>İndirme doğrulanıyor…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Güncelleme doğrulanamadı — boyut uyuşmuyor</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Güncelleme doğrulanamadı — indirilen dosya okunamıyor</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Güncelleme doğrulanamadı — sağlama toplamı uyuşmuyor</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Güncelleme doğrulanamadı — geçersiz imza anahtarı</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Güncelleme doğrulanamadı — geçersiz imza</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>%1 güncellemesi doğrulandı ve hazır</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Kurulum başarısız — hazırlanmış bir şey yok</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>%1 güncellemesi mevcut — şuradan kurun: </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Kurulum başarısız — güncelleme açılamadı</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Kurulum başarısız — güncelleme paketi bozuk</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Kurulum başarısız — güncelleme yardımcısı bulunamadı</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Kurulum başarısız — güncelleme yardımcısı başlatılamadı</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>%1 güncellemesi kuruluyor…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Güncellemeler dağıtımınız tarafından sağlanır</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>Sanal kamera hazır · %1 + PipeWire · istemci: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>Sanal kamera hazır · yalnızca PipeWire · istemci: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>Kamera çıkışı</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>Sanal Kamera anahtarının görüntüyü gönderdiği yer</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>Çekirdek aygıtı (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>İkisi de</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>bağlantı reddedildi</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>ana makine bulunamadı</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>ağa ulaşılamıyor</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>telefon bağlantıyı kapattı</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>zamanında yanıt yok</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>bağlantı sıfırlandı</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>bu bilgisayarda izin verilmiyor</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>ağ hatası</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>%1 adresine bağlanılamadı — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>%1 ile bağlantı koptu — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>%1 yanıt vermiyor — Lumenor uygulaması telefonda açık mı?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1” bir adres değil — 192.168.1.45 veya 192.168.1.45:8080 gibi bir adres yazın</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>telefon yerel alt ağın dışında</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>telefon bağlantıdan okumayı bıraktı</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>Elle (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · tarayıcı</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>Tarayıcıdaki telefon</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>yazılım (GPU bulunamadı)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>%1 cihazına bağlan</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>Telefon adresi</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Bağlan</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>Ayarlara dön</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Açık kaynak lisansları</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 bu bileşenler üzerine kuruludur; her biri ardından gelen lisansla kullanılır.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>Lisans listesi eksik: %1 bulunamadı. Geri getirmek için %2 uygulamasını yeniden kurun.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Bir telefonun tarayıcısını kullan</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Her telefon kamera olur: kodu kamera uygulamasıyla tarayın</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>Telefon sunucusu başlatılamıyor: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>Eşleştirme adresinin QR kodu</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Bu adresi telefonda açın, sertifika uyarısını bir kez kabul edin ve Başlat'a dokunun:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Kodun gösterdiği adres</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>Yeni kod</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>“%1” kamera olarak eşleştirildi</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Unut</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Tarayıcıdaki telefonlar</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Sertifika parmak izi (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>Telefonun tarayıcısı bu parmak izini sertifika uyarısında gösterir; Lumenor sertifikasını korudukça değişmez.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>Eşleştirme: %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Unut</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>Henüz tarayıcıyla eşleştirilmiş telefon yok</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Başlangıç ekranında “Bir telefonun tarayıcısını kullan”ı açın ve kodu tarayın</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>Tarayıcıdaki telefon</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>Sertifika oluşturulamadı</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Sonra</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Şimdi yeniden başlat</translation>
        </message>
    </context>
</TS>
