<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>डिवाइस पेयर करें</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>अपना फ़ोन कनेक्ट करें</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 किसी भी फ़ोन को इस कंप्यूटर के लिए वायरलेस कैमरा और माइक्रोफ़ोन बना देता है।</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>अपने फ़ोन पर Lumenor खोलें</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>मोबाइल ऐप चालू करें और उसे सामने खुला रखें।</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>एक ही Wi-Fi से जुड़ें</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>दोनों डिवाइस एक ही नेटवर्क पर होने चाहिए।</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>सूची में से चुनें →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>कुछ ही सेकंड में आपका फ़ोन दाईं ओर दिखने लगेगा।</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>आपका नेटवर्क खोजा जा रहा है…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>उपलब्ध डिवाइस</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>खोज जारी…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>अभी तक कोई फ़ोन नहीं मिला</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>अपने-आप खोज बंद है</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>या मैन्युअल रूप से कनेक्ट करें</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1 से कनेक्ट हो रहा है…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>वर्चुअल कैमरा तैयार · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>वर्चुअल कैमरा निष्क्रिय · 0 क्लाइंट</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>वर्चुअल कैमरा “%1” तैयार · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग्स</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>उसका पता लिखें</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>स्वचालित खोज बंद है: फ़ोन ऐप में दिखाया गया पता दर्ज करें, या खोज चालू करें।</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>अपने कॉल प्रोग्राम में Lumenor चुनें</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>अपने कॉल प्रोग्राम में कैमरा “Lumenor Camera” और माइक्रोफ़ोन “Lumenor Microphone” चुनें।</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>%1 से फिर से कनेक्ट हो रहा है…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>%1 से कनेक्शन टूट गया</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>अगला प्रयास %1 से. में · प्रयास %2/%3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>प्रयास जारी · प्रयास %1/%2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>%1 के नेटवर्क पर दिखने की प्रतीक्षा</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>अभी फिर से प्रयास करें</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>रोकें</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>खोज चालू करें</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>कोई कैमरा कनेक्ट नहीं है</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>लाइव फ़ीड शुरू करने के लिए Lumenor वाला फ़ोन कनेक्ट करें।</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>डिवाइस खोजें</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>लाइव</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>स्नैपशॉट Pictures/Lumenor में सहेजा गया</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>स्नैपशॉट सहेजा नहीं जा सका</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>माइक्रोफ़ोन</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>स्नैपशॉट</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>वर्चुअल कैमरा</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>%1 से वीडियो की प्रतीक्षा…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>%1 पर घटाया गया — यह कंप्यूटर %2 को रीयल टाइम में डिकोड नहीं कर सकता</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>फ़ोन पर Lumenor ऐप को कैमरा दिखाते हुए खुला रखें।</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>ज़ूम रीसेट करें</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>प्लेबैक वॉल्यूम</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>उपलब्ध नहीं</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>बंद</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>पढ़ा जा रहा है · क्लाइंट: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>प्रकाशित · अभी कोई इसे नहीं पढ़ रहा</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>%1 पर प्रकाशित</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>कनेक्टेड</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>माइक्रोफ़ोन बंद — चालू करने के लिए क्लिक करें</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>माइक्रोफ़ोन चालू — म्यूट करने के लिए क्लिक करें</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>अभी सहेजने के लिए कोई तस्वीर नहीं — वीडियो की प्रतीक्षा</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>+ और − या Ctrl+व्हील से ज़ूम करें · 0 रीसेट करता है</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>रीसेट करने के लिए क्लिक करें</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>कनेक्ट</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>%1 से कनेक्ट करें</translation>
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
            <translation>नेटवर्क</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>कनेक्शन</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>पता</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>सिग्नल</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>लेटेंसी</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>बिटरेट</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>चालू समय</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>डिवाइस</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>मॉडल</translation>
        </message>
        <message>
            <source>System</source>
            <translation>सिस्टम</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>बैटरी</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>चार्ज हो रहा है</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>लेंस</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>कैप्चर</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>डिवाइस नियंत्रण</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>टॉर्च</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>पीछे की फ़्लैशलाइट</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>इस कैमरे में फ़्लैश नहीं है</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>फ़ोकस लॉक</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>ऑटोफ़ोकस रोकें</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>एक्सपोज़र लॉक</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>फ़ोन का एक्सपोज़र स्थिर रखें</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>हाई डायनैमिक रेंज</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>इस डिवाइस पर समर्थित नहीं</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>रिज़ॉल्यूशन</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>आस्पेक्ट रेशियो</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>पूरा</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>लेंस बदलें</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>फ़ोकस के लिए टैप करें</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>ऑप्टिमाइज़ेशन</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>अनुकूली बिटरेट</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>बिटरेट फ़ोन तय करता है</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>हार्डवेयर एक्सेलेरेशन</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>वीडियो CPU पर डिकोड होता है</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>अनुकूली रिज़ॉल्यूशन</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>डिकोडिंग पिछड़ने पर आकार घटाता है</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>कम रोशनी बूस्ट</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>कोई चमक नहीं बढ़ाई जाती</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>नॉइज़ रिडक्शन</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>कोई नॉइज़ रिडक्शन नहीं होता</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>मिरर इमेज</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>क्षैतिज रूप से पलटें</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>कलर प्रोफ़ाइल</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>ऑटो</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>ऑडियो सैंपल रेट</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>डिवाइस डिस्कनेक्ट करें</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>पीछे का</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>सामने का</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>वाइड</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>अल्ट्रा-वाइड</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>टेलीफ़ोटो</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>अभी उपलब्ध नहीं: चित्र फ़ोन के रंग रखता है; कोई प्रोफ़ाइल रूपांतरण नहीं होता।</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>स्थिर: फ़ोन माइक्रोफ़ोन 48 kHz पर प्रकाशित होता है।</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>अभी उपलब्ध नहीं: फ़ोन ऐप अपना बिटरेट ख़ुद तय करता है, और स्ट्रीम कोई दूसरा नहीं माँग सकती।</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>अभी उपलब्ध नहीं: वीडियो CPU पर डिकोड होता है; कोई GPU वीडियो इंजन इस्तेमाल नहीं होता।</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>अभी उपलब्ध नहीं: रिज़ॉल्यूशन तभी बदलता है जब आप उसे चुनते हैं।</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>अभी उपलब्ध नहीं: तस्वीर वैसे ही आगे भेजी जाती है जैसे फ़ोन उसे लेता है।</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>सिस्टम</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>सॉफ़्टवेयर</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग्स</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>%1 के लिए इंजन, नेटवर्क और रूप-रंग की प्राथमिकताएँ।</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>स्ट्रीम इंजन</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>हार्डवेयर एक्सेलेरेशन</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>GPU एन्कोडर इस्तेमाल करें (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>GPU वीडियो एन्कोडिंग — वर्चुअल कैमरा स्ट्रीम को GPU पर एन्कोड करता है (NVENC / VideoToolbox)। बंद = CPU एन्कोडिंग।</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>GPU प्रोसेसिंग</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>सक्रिय: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>फ़्रेम प्रोसेसिंग और फ़िल्टर</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>GPU से तेज़ फ़्रेम प्रोसेसिंग और फ़िल्टर — NVIDIA पर CUDA, AMD/Intel पर Vulkan कंप्यूट। बंद = CPU।</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>स्ट्रीम प्रोटोकॉल</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>फ़ोन समर्थन करे तो H.264 अपने-आप तय हो जाता है</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>एन्कोडर प्रीसेट</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>इमेज क्वालिटी बनाम बैंडविड्थ — स्ट्रीम पर तुरंत लागू</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>क्वालिटी</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>संतुलित</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>स्पीड</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>अधिकतम आउटपुट रिज़ॉल्यूशन</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>वर्चुअल कैमरा की सीमा</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>कीफ़्रेम अंतराल</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>H.264/H.265 के लिए I-फ़्रेम दर — MJPEG पर कोई असर नहीं</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>बफ़र किए गए फ़्रेम</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>नेटवर्क जिटर को सुचारु करने के लिए डिस्प्ले को N फ़्रेम देर से दिखाता है</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>बंद</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 फ़्रेम</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>नेटवर्क</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>अपने-आप खोज</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>पास के फ़ोन को इस कंप्यूटर की सूचना दें</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>लिसन पोर्ट</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>TCP स्ट्रीम सॉकेट — अगली बार कनेक्ट करने पर लागू</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>अपने-आप फिर से कनेक्ट</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>डिवाइस कट जाए तो फिर से पेयर करें</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>लोकल सबनेट तक सीमित रखें</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>केवल उसी नेटवर्क के डिवाइस की अनुमति दें</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>अपडेट</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>अपडेट चैनल</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>स्टेबल में परखे हुए बिल्ड आते हैं · बीटा में पहले मिलते हैं</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>स्टेबल</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>बीटा</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>अपने-आप अपडेट</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>नए वर्शन बैकग्राउंड में डाउनलोड करें</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>जाँच की आवृत्ति</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>%1 कितनी बार अपडेट देखे</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>शुरू होने पर</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>रोज़</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>हर हफ़्ते</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>वर्शन %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>अप-टू-डेट</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>प्रबंधित इंस्टॉल — %1 से अपडेट करें</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>जाँच हो रही है…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>अभी जाँचें</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>रूप-रंग</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>थीम</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>स्टूडियो का रूप</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>डार्क</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>लाइट</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>भाषा</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>ऐप की भाषा</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>एक्सेंट रंग</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>हाइलाइट और सक्रिय स्थितियाँ</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>टेलीमेट्री ओवरले</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>व्यूफ़ाइंडर पर बिटरेट, FPS और लेटेंसी</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>कॉम्पैक्ट साइडबार</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>सघन नेविगेशन और डिवाइस सूची</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>लॉगिन पर शुरू करें</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Lumenor को बैकग्राउंड में शुरू करें</translation>
        </message>
        <message>
            <source>About</source>
            <translation>परिचय</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Lumenor वेबसाइट</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>खोलें</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>वर्शन %1 · बिल्ड %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>अपडेट जाँचें</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Qt रनटाइम</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>क्रॉस-प्लेटफ़ॉर्म फ़्रेमवर्क</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>CUDA रनटाइम</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>NVIDIA पैरेलल कंप्यूटिंग प्लेटफ़ॉर्म</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>रेंडरर</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>ग्राफ़िक्स बैकएंड</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>ओपन-सोर्स लाइसेंस</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>थर्ड-पार्टी कंपोनेंट</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>वीडियो CPU पर डिकोड होता है</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>VA-API (Intel, AMD) या NVENC (NVIDIA) के ज़रिए GPU वीडियो कोडिंग। बंद = केवल CPU।</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>बैंगनी</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>हरा</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>नीला</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>पीला</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>%1 घटाएँ</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>%1 बढ़ाएँ</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>अभी उपलब्ध नहीं: फ़ोन ऐप अपना कीफ़्रेम अंतराल स्वयं चुनता है, और स्ट्रीम दूसरा अंतराल नहीं माँग सकती।</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>भाषा: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>कोई वेब ब्राउज़र नहीं खुल सका — %1 पर जाएँ</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>अभी उपलब्ध नहीं: वीडियो CPU पर डिकोड होता है; कोई GPU वीडियो इंजन इस्तेमाल नहीं होता।</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 अभी उपलब्ध नहीं है: फ़ोन MJPEG या H.264 भेजते हैं।</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>इस नेटवर्क पर ख़ुद की घोषणा करने वाले फ़ोन सुनें</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>मज़बूत</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>ठीक</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>कमज़ोर</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>बहुत ख़राब</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>लाइव व्यू</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>स्रोत</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग्स</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>डिवाइस</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>खोज जारी</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>लाइव</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>अन्य डिवाइस</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>उपलब्ध डिवाइस</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>अभी तक कोई फ़ोन नहीं मिला</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>मैन्युअल कनेक्ट</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>डिवाइस जोड़ें</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1 से कनेक्ट हो रहा है…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1” पता नहीं है — 192.168.1.45 या 192.168.1.45:8080 जैसा पता लिखें</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>%1 से %2 पर स्विच करें?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>स्विच करें</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>%1 रखें</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>माइक्रोफ़ोन स्ट्रीम करने के लिए फ़ोन कनेक्ट करें</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>ऑडियो स्ट्रीम करने के लिए फ़ोन का ऐप अपडेट करें</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>म्यूट · PCM 48 kHz</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>फ़ोन पर माइक्रोफ़ोन की अनुमति दें</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>लाइव · PCM 48 kHz मोनो</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>फ़ोन के ऑडियो का इंतज़ार…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>इस कंप्यूटर पर कैप्चर करने के लिए कोई आउटपुट डिवाइस नहीं मिला</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>फ़ोन पर चल रहा है — वायरलेस स्पीकर</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>इस कंप्यूटर की आवाज़ फ़ोन पर चलाएँ</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>स्रोत</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>यह कंप्यूटर ऑडियो को कैसे कैप्चर, मिक्स और प्ले करता है। कनेक्ट किया गया फ़ोन पहले से जुड़ा है — फिर से पेयर करने की ज़रूरत नहीं।</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>इनपुट</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>आउटपुट</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>इनपुट</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — माइक्रोफ़ोन</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>फ़ोन माइक्रोफ़ोन</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>इनपुट वॉल्यूम</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>फ़ोन माइक्रोफ़ोन पर सॉफ़्टवेयर गेन</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>ऐप कैप्चर</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>केवल एक ऐप का ऑडियो कैप्चर करें</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>बंद</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>ऐप चुनें</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>लूपबैक डिवाइस</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>किसी भी ऐप में इसे माइक्रोफ़ोन के रूप में चुनें</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>फ़ोन माइक्रोफ़ोन चालू रहने पर दिखता है</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>प्रोसेसिंग</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>सैंपल रेट</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>मिक्सर क्लॉक</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>बफ़र साइज़</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>कम = कम देरी</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>कम</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>मध्यम</translation>
        </message>
        <message>
            <source>High</source>
            <translation>अधिक</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>A/V सिंक ऑफ़सेट</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>वीडियो के मुक़ाबले ऑडियो खिसकाएँ</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>चैनल</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>मोनो नेटवर्क पर हल्का पड़ता है</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>मोनो</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>स्टीरियो</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>नॉइज़ गेट</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>एक सीमा से नीचे फ़ीड को चुप करें</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>फ़ोन स्पीकर</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>सिस्टम ऑडियो कैप्चर करें</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>इस कंप्यूटर पर भी चलाएँ</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>स्ट्रीमिंग के दौरान इस कंप्यूटर के स्पीकर चालू रहते हैं</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>केवल फ़ोन — स्ट्रीमिंग के दौरान यह कंप्यूटर चुप रहता है</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>आउटपुट और मॉनिटरिंग</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>आउटपुट डिवाइस</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>रिटर्न फ़ीड कहाँ चलती है</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>सिस्टम डिफ़ॉल्ट</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>स्पीकर वॉल्यूम</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>फ़ोन को भेजी गई फ़ीड का स्तर</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>बात करते समय मॉनिटर म्यूट करें</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>कॉल में गूँज से बचाता है</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Linux पर एक ऐप चुनना अभी उपलब्ध नहीं: “सिस्टम ऑडियो कैप्चर करें” इस कंप्यूटर पर चलने वाली हर आवाज़ भेजता है।</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>स्थिर: फ़ोन माइक्रोफ़ोन 48 kHz पर प्रकाशित होता है, जिस दर से फ़ोन भेजता है।</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>ऑडियो सर्वर तय करता है: PipeWire रिकॉर्ड करने वाले हर प्रोग्राम के लिए बफ़र चुनता है।</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>स्थिर: फ़ोन एक चैनल भेजता है, जो मोनो माइक्रोफ़ोन के रूप में प्रकाशित होता है।</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>अभी उपलब्ध नहीं: फ़ोन माइक्रोफ़ोन बिना प्रोसेसिंग के आगे भेजा जाता है।</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>अभी उपलब्ध नहीं: फ़ोन स्पीकर को भेजी जाने वाली आवाज़ कभी अपने-आप म्यूट नहीं होती।</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>फ़ोन ने कनेक्शन से पढ़ना बंद कर दिया</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>फ़ोन स्थानीय सबनेट से बाहर है</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>फ़ोन के कनेक्शन ने एक संदेश अस्वीकार किया</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>पहले v4l2loopback लोड करें (ऊपर देखें)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>कोई v4l2loopback कैमरा डिवाइस (/dev/video*) मौजूद नहीं है</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>कैमरा डिवाइस: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>आप %1 को पढ़ और लिख सकते हैं</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>आप %1 को पढ़ और लिख नहीं सकते (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>चलाएँ: %1, फिर लॉग आउट करके दोबारा लॉग इन करें</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>किसी अन्य प्रोग्राम ने %1 नहीं खोला है</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 इनमें खुला है: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(अन्य उपयोगकर्ताओं के प्रोग्राम जाँचे नहीं जा सके)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>%1 का फ़ॉर्मैट पढ़ा नहीं जा सका</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>पहले डिवाइस की पहुँच ठीक करें (ऊपर देखें)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>अभी तक किसी प्रोग्राम ने %1 पर फ़ॉर्मैट सेट नहीं किया है</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>कोई उपभोक्ता %1 का फ़ॉर्मैट रोके हुए नहीं है (अभी %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>कैमरा इस्तेमाल करने वाला प्रोग्राम</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>%1 बंद करें, पहले Lumenor शुरू करें, फिर %1 में कैमरा दोबारा खोलें</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 को %2 पर %3 में रोका गया है, YUYV में नहीं: Lumenor इसे फ़ीड नहीं कर सकता</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%3 ने %1 को %2 पर रोका है; Lumenor अधिकतम %4 लिखता है और तस्वीर को काली पट्टियों के साथ उसमें फ़िट करता है</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%3 ने %1 को %2 पर रोका है, वही आकार जो Lumenor लिखता है</translation>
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
            <translation>कोई फ़ायरवॉल टूल (nft, ufw, firewall-cmd) इंस्टॉल नहीं है</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>%1 नियम root के बिना पढ़े नहीं जा सके</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>उन्हें भी जाँचने के लिए चलाएँ: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>nftables नियम पढ़े नहीं जा सके: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>nftables नियम आने वाले UDP %1 को गिरा देते हैं: फ़ोन नहीं मिलते</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>nftables नियम पोर्ट %1 पर जाने वाले TCP को गिरा देते हैं: स्ट्रीम कनेक्ट नहीं हो सकती</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>अपनी nftables output चेन में पोर्ट %1 पर जाने वाले TCP की अनुमति दें</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>nftables नियम UDP %1 को अंदर और TCP %2 को बाहर जाने देते हैं</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>ufw नियम पढ़े नहीं जा सके: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw निष्क्रिय है</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw आने वाले UDP %1 को गिरा देता है: फ़ोन नहीं मिलते</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw पोर्ट %1 पर जाने वाले TCP को गिरा देता है: स्ट्रीम कनेक्ट नहीं हो सकती</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw UDP %1 को अंदर और TCP %2 को बाहर जाने देता है</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld नहीं चल रहा है</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld UDP %1 को अंदर आने देता है</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>nftables नियम आने वाले TCP %1 को गिरा देते हैं: फ़ोन के ब्राउज़र पेज तक नहीं पहुँच सकते</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>nftables नियम TCP %1 को अंदर आने देते हैं: फ़ोन के ब्राउज़र पेज तक पहुँच सकते हैं</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw आने वाले TCP %1 को गिरा देता है: फ़ोन के ब्राउज़र पेज तक नहीं पहुँच सकते</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw TCP %1 को अंदर आने देता है: फ़ोन के ब्राउज़र पेज तक पहुँच सकते हैं</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld TCP %1 को अंदर नहीं आने देता: फ़ोन के ब्राउज़र पेज तक नहीं पहुँच सकते</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld TCP %1 को अंदर आने देता है: फ़ोन के ब्राउज़र पेज तक पहुँच सकते हैं</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld UDP %1 को अंदर नहीं आने देता: फ़ोन नहीं मिलते</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>PipeWire कैमरा %1 मौजूद है</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor चल रहा है, लेकिन उसका PipeWire कैमरा %1 मौजूद नहीं है: कैमरा पोर्टल इस्तेमाल करने वाले प्रोग्राम इसे नहीं देखते</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>Lumenor फिर से शुरू करें</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>PipeWire कैमरा %1 तब दिखता है जब Lumenor चल रहा हो</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl इंस्टॉल है</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl मौजूद नहीं है: Lumenor अपना वैकल्पिक माइक्रोफ़ोन सेट नहीं कर सकता और डिफ़ॉल्ट इनपुट नहीं जाँच सकता</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>ऑडियो सर्वर: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire चल रहा है, लेकिन उसकी PulseAudio सेवा (pipewire-pulse) जवाब नहीं देती</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>कोई PipeWire या PulseAudio सर्वर उपलब्ध नहीं है: Lumenor माइक्रोफ़ोन दिख नहीं सकता</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>Lumenor माइक्रोफ़ोन (%1) मौजूद है</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>फ़ोन का माइक्रोफ़ोन चालू है, लेकिन Lumenor माइक्रोफ़ोन (%1) मौजूद नहीं है</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>माइक्रोफ़ोन बंद करके फिर चालू करें; अगर फिर भी न दिखे, तो चलाएँ: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>Lumenor माइक्रोफ़ोन (%1) तब दिखता है जब माइक्रोफ़ोन चालू वाला फ़ोन कनेक्ट हो</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>डिफ़ॉल्ट इनपुट %1 है</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>डिफ़ॉल्ट इनपुट Lumenor माइक्रोफ़ोन (%1) है</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>डिफ़ॉल्ट इनपुट Lumenor पाइप स्रोत है: प्रोग्राम बिना पूछे फ़ोन रिकॉर्ड करते हैं, और Lumenor रुकते ही खामोशी</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>अपना माइक्रोफ़ोन डिफ़ॉल्ट इनपुट चुनें, या चलाएँ: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>%1 के लिए कर्नेल हेडर इंस्टॉल करें, फिर चलाएँ: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback कर्नेल %1 के लिए इंस्टॉल है (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback चल रहे कर्नेल %1 के लिए बना नहीं है</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback इंस्टॉल नहीं है</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS यहाँ v4l2loopback को प्रबंधित नहीं करता</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS ने v4l2loopback %1 को कर्नेल %2 के लिए बनाया है</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>कोई कर्नेल नहीं</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS ने v4l2loopback %1 को %2 के लिए बनाया है, चल रहे कर्नेल %3 के लिए नहीं</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback लोड है</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback इंस्टॉल है लेकिन लोड नहीं है</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback लोड नहीं है</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>पहले इसे इंस्टॉल करें (ऊपर देखें), फिर चलाएँ: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>चलाएँ: %1, फिर रीस्टार्ट करें और पूछे जाने पर कुंजी दर्ज करें</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot चालू है: कर्नेल ऐसे v4l2loopback मॉड्यूल को अस्वीकार करता है जो दर्ज कुंजी से साइन नहीं है</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot बंद है या मौजूद नहीं है: यह मॉड्यूल को लोड होने से नहीं रोकता</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>Secure Boot की स्थिति पढ़ी नहीं जा सकी</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>अगर मॉड्यूल लोड करते समय "Key was rejected by service" त्रुटि आए, तो %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>v4l2loopback की exclusive_caps सेटिंग पढ़ी नहीं जा सकी</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback exclusive_caps=1 के साथ चल रहा है, इसलिए ब्राउज़र कैमरा दिखाते हैं</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback exclusive_caps=1 के बिना चल रहा है: Chrome और अन्य ब्राउज़र कैमरा नहीं दिखाते</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback बूट पर लोड होने के लिए सेट नहीं है: रीस्टार्ट के बाद कैमरा तब तक नहीं रहता जब तक इसे फिर से लोड न किया जाए</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback बूट पर exclusive_caps=1 के बिना लोड होता है</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback बूट पर exclusive_caps=1 के साथ लोड होता है</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>UDP %1 यहाँ बाइंड हो सकता है: फ़ोन के बीकन आ सकते हैं</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 को Lumenor ने रोका है: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>TCP %1 यहाँ बाइंड हो सकता है: फ़ोन के ब्राउज़र पेज तक पहुँच सकते हैं</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 को Lumenor ने रोका है: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1 को %2 ने ले रखा है: फ़ोन के ब्राउज़र पेज तक नहीं पहुँच सकते</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>%1 बंद करें, या सेटिंग्स में फ़ोन के ब्राउज़र के लिए दूसरा पोर्ट चुनें</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>TCP %1 बाइंड नहीं हो सकता (%2): फ़ोन के ब्राउज़र पेज तक नहीं पहुँच सकते</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1 को %2 ने ले रखा है: फ़ोन नहीं मिलते</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>%1 बंद करें, या पते से कनेक्ट करें: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>UDP %1 बाइंड नहीं हो सकता (%2): फ़ोन नहीं मिलते</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>इसे रोकने वाला प्रोग्राम इससे खोजें: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>loopback के अलावा कोई नेटवर्क कनेक्शन नहीं है: फ़ोन इस कंप्यूटर तक नहीं पहुँच सकता</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>इस कंप्यूटर को उसी नेटवर्क से कनेक्ट करें जिस पर फ़ोन है</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>नेटवर्क: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>पिछला फ़ोन (%1) इस कंप्यूटर के नेटवर्क %2/%3 पर है</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>पिछला फ़ोन (%1) इस कंप्यूटर से अलग सबनेट पर है: बीकन सबनेट पार नहीं करते</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>दोनों को एक ही नेटवर्क पर रखें, या पते से कनेक्ट करें: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>एक से ज़्यादा Lumenor चल रहे हैं: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>दूसरा Lumenor बंद करें, या उसे समाप्त करें: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>कोई दूसरा Lumenor नहीं चल रहा है</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor नहीं चल रहा है</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor चल रहा है: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>चलाएँ: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>%1 को अपने डिस्ट्रीब्यूशन के पैकेज मैनेजर से इंस्टॉल करें</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>सेटअप</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>सेटअप जाँचें</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>इस कंप्यूटर पर वर्चुअल कैमरा, माइक्रोफ़ोन या फ़ोन खोज को क्या रोक रहा है, और उसे कैसे ठीक करें, यह पता लगाता है।</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>रिपोर्ट कॉपी करें</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>जाँच हो रही है…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ठीक</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>चेतावनी</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>विफल</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>सेटिंग्स सहेजी नहीं जा सकतीं</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor %1 में लिख नहीं सकता (फ़ोल्डर केवल-पढ़ने योग्य है या डिस्क भरी है)। Lumenor बंद करने पर बदलाव खो जाएँगे, और फ़ोन पर भेजे जाते समय भी यह कंप्यूटर अपनी आवाज़ बजाता रहेगा।</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>कुछ बदलाव अभी सहेजे नहीं गए हैं। फ़ाइल फिर से लिखी जा सकते ही Lumenor उन्हें सहेज लेगा।</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>बंद करें</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Lumenor दिखाएँ</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>बाहर निकलें</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>अपडेट खोजे जा रहे हैं…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>अपडेट नहीं खोजे जा सके — अमान्य मैनिफ़ेस्ट</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>अपडेट नहीं खोजे जा सके — नेटवर्क त्रुटि</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor अप टू डेट है</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>अपडेट %1 उपलब्ध है — देखें </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>अपडेट %1 उपलब्ध है</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>अपडेट %1 को हाथ से इंस्टॉल करना होगा</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>डाउनलोड विफल</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>डाउनलोड विफल — देखें </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 डाउनलोड हो रहा है…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>अपडेट %1 खोला जा रहा है…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>इंस्टॉल विफल — डिस्क पर नहीं लिखा जा सकता</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>डाउनलोड की जाँच हो रही है…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>अपडेट की जाँच विफल — आकार मेल नहीं खाता</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>अपडेट की जाँच विफल — डाउनलोड पढ़ा नहीं जा सकता</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>अपडेट की जाँच विफल — चेकसम मेल नहीं खाता</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>अपडेट की जाँच विफल — हस्ताक्षर कुंजी अमान्य</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>अपडेट की जाँच विफल — हस्ताक्षर अमान्य</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>अपडेट %1 जाँचा गया और तैयार है</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>इंस्टॉल विफल — कुछ भी तैयार नहीं है</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>अपडेट %1 उपलब्ध है — इसे यहाँ से इंस्टॉल करें: </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>इंस्टॉल विफल — अपडेट खोला नहीं जा सका</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>इंस्टॉल विफल — अपडेट पैकेज खराब है</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>इंस्टॉल विफल — अपडेट सहायक नहीं मिला</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>इंस्टॉल विफल — अपडेट सहायक शुरू नहीं हो सका</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>अपडेट %1 इंस्टॉल हो रहा है…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>अपडेट आपके डिस्ट्रीब्यूशन द्वारा दिए जाते हैं</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>वर्चुअल कैमरा तैयार · %1 + PipeWire · क्लाइंट: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>वर्चुअल कैमरा तैयार · केवल PipeWire · क्लाइंट: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>कैमरा आउटपुट</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>वर्चुअल कैमरा स्विच चित्र कहाँ भेजता है</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>कर्नेल डिवाइस (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>दोनों</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>कनेक्शन अस्वीकृत</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>होस्ट नहीं मिला</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>नेटवर्क पहुँच से बाहर</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>फ़ोन ने कनेक्शन बंद कर दिया</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>समय पर कोई उत्तर नहीं</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>कनेक्शन रीसेट हो गया</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>इस कंप्यूटर पर अनुमति नहीं</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>नेटवर्क त्रुटि</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>%1 से कनेक्ट नहीं हो सका — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>%1 से कनेक्शन टूट गया — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>%1 से कोई उत्तर नहीं — क्या फ़ोन पर Lumenor ऐप खुला है?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1” पता नहीं है — 192.168.1.45 या 192.168.1.45:8080 जैसा पता लिखें</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>फ़ोन स्थानीय सबनेट से बाहर है</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>फ़ोन ने कनेक्शन से पढ़ना बंद कर दिया</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>मैन्युअल (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · ब्राउज़र</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>ब्राउज़र वाला फ़ोन</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>सॉफ़्टवेयर (कोई GPU नहीं मिला)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>%1 से कनेक्ट करें</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>फ़ोन का पता</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>कनेक्ट करें</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>सेटिंग्स पर वापस</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>ओपन-सोर्स लाइसेंस</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 इन घटकों पर बना है; हर घटक अपने बाद दिए गए लाइसेंस के तहत उपयोग होता है।</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>लाइसेंस सूची गायब है: %1 नहीं मिला। इसे वापस लाने के लिए %2 फिर से इंस्टॉल करें।</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>फ़ोन का ब्राउज़र इस्तेमाल करें</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>कोई भी फ़ोन कैमरा बन जाता है: उसके कैमरा ऐप से कोड स्कैन करें</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>फ़ोन सर्वर शुरू नहीं हो सकता: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>पेयरिंग पते का QR कोड</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>फ़ोन पर यह पता खोलें, प्रमाणपत्र की चेतावनी एक बार स्वीकार करें और शुरू करें दबाएँ:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>कोड में दिया गया पता</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>नया कोड</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>“%1” कैमरा के रूप में पेयर हुआ</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>भूल जाएँ</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>ब्राउज़र वाले फ़ोन</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>प्रमाणपत्र फ़िंगरप्रिंट (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>फ़ोन का ब्राउज़र प्रमाणपत्र चेतावनी में यही फ़िंगरप्रिंट दिखाता है; जब तक Lumenor अपना प्रमाणपत्र रखता है, यह नहीं बदलता।</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>पेयर किया गया %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>भूल जाएँ</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>अभी तक कोई ब्राउज़र फ़ोन पेयर नहीं हुआ</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>शुरुआती स्क्रीन पर “फ़ोन का ब्राउज़र इस्तेमाल करें” चालू करें और उसका कोड स्कैन करें</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>ब्राउज़र वाला फ़ोन</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>प्रमाणपत्र नहीं बनाया जा सका</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>बाद में</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>अभी पुनः आरंभ करें</translation>
        </message>
    </context>
</TS>
