<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>إقران جهاز</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>وصّل هاتفك</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>يحوّل %1 أي هاتف إلى كاميرا وميكروفون لاسلكيين لهذا الحاسوب.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>افتح Lumenor على هاتفك</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>شغّل تطبيق الهاتف وأبقه في الواجهة.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>اتصل بشبكة Wi-Fi نفسها</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>يجب أن يكون الجهازان على الشبكة نفسها.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>← اختره من القائمة</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>سيظهر هاتفك في القائمة خلال ثوانٍ.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>جارٍ البحث في شبكتك…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>الأجهزة المتاحة</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>جارٍ البحث…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>لم يُعثر على أي هاتف بعد</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>الاكتشاف التلقائي متوقف</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>أو اتصل يدويًا</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>جارٍ الاتصال بـ %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>الكاميرا الافتراضية جاهزة · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>الكاميرا الافتراضية غير نشطة · 0 عملاء</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>الكاميرا الافتراضية «%1» جاهزة · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>اكتب عنوانه</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>الاكتشاف التلقائي متوقف: أدخل العنوان الذي يعرضه تطبيق الهاتف، أو شغّل الاكتشاف.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>اختر Lumenor في برنامج المكالمات</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>في برنامج المكالمات، اختر الكاميرا «Lumenor Camera» والميكروفون «Lumenor Microphone».</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>جارٍ إعادة الاتصال بـ %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>انقطع الاتصال بـ %1</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>المحاولة التالية بعد %1 ث · المحاولة %2 من %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>جارٍ المحاولة · المحاولة %1 من %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>بانتظار ظهور %1 على الشبكة</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>أعد المحاولة الآن</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>شغّل الاكتشاف</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>لا توجد كاميرا متصلة</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>وصّل هاتفًا يعمل عليه Lumenor لبدء البث المباشر.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>ابحث عن أجهزة</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>حُفظت اللقطة في الصور/Lumenor</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>تعذّر حفظ اللقطة</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>الميكروفون</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>لقطة</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>بانتظار الفيديو من %1…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>خُفِّضت الدقة إلى %1 — لا يستطيع هذا الحاسوب فك ترميز %2 في الوقت الفعلي</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>أبقِ تطبيق Lumenor مفتوحًا على الهاتف مع ظهور الكاميرا.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>إعادة ضبط التكبير</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>مستوى صوت التشغيل</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>غير متاحة</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>متوقفة</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>قيد القراءة · العملاء: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>منشورة · لا يقرؤها أي برنامج بعد</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>منشورة على %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>متصل</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>الميكروفون متوقف — انقر لتشغيله</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>الميكروفون يعمل — انقر لكتمه</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>لا توجد صورة لحفظها بعد — في انتظار الفيديو</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>التكبير بـ + و − أو Ctrl+العجلة · 0 يعيد الضبط</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>انقر لإعادة الضبط</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>اتصال</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>اتصل بـ %1</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
            <translation>RTL</translation>
        </message>
    </context>
    <context>
        <name>RightPanel</name>
        <message>
            <source>Network</source>
            <translation>الشبكة</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>الاتصال</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>الإشارة</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>زمن الاستجابة</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>معدل البت</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>إطار/ث</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>مدة التشغيل</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>الجهاز</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>الطراز</translation>
        </message>
        <message>
            <source>System</source>
            <translation>النظام</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>البطارية</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>قيد الشحن</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>العدسة</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>الالتقاط</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>التحكم في الجهاز</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>المصباح</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>الفلاش الخلفي</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>لا يوجد فلاش لهذه الكاميرا</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>قفل التركيز</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>تثبيت التركيز التلقائي</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>قفل التعريض</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>تثبيت تعريض الهاتف</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>نطاق ديناميكي عالٍ</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>غير مدعوم على هذا الجهاز</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>الدقة</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>نسبة العرض إلى الارتفاع</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>كامل</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>تبديل الكاميرا</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>انقر للتركيز</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>التحسين</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>معدل بت تكيّفي</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>يحدد الهاتف معدل البت</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>تسريع العتاد</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>يُفك ترميز الفيديو على المعالج المركزي</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>دقة تكيّفية</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>يخفض الدقة عندما يتأخر فك الترميز</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>تعزيز الإضاءة المنخفضة</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>لا يُطبَّق أي تفتيح</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>تقليل التشويش</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>لا يُطبَّق أي تقليل للتشويش</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>صورة معكوسة</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>قلب أفقي</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>ملف الألوان</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>تلقائي</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>معدل عيّنات الصوت</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>قطع اتصال الجهاز</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>خلفية</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>أمامية</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>واسعة</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>فائقة الاتساع</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>مقرِّبة</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>غير متاح بعد: تحتفظ الصورة بألوان الهاتف، ولا يُطبَّق أي تحويل للملف اللوني.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>ثابت: يُنشر ميكروفون الهاتف بتردد 48 كيلوهرتز.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>غير متاح بعد: يحدد تطبيق الهاتف معدل البت بنفسه، ولا يستطيع البث طلب معدل آخر.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>غير متاح بعد: يُفك ترميز الفيديو على المعالج المركزي؛ ولا يُستخدم محرك الفيديو في GPU.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>غير متاح بعد: لا تتغير الدقة إلا عندما تختارها أنت.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>غير متاح بعد: تُمرَّر الصورة كما يلتقطها الهاتف.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>لغة النظام</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>برمجي</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>تفضيلات المحرك والشبكة والمظهر لـ %1.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>محرك البث</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>تسريع العتاد</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>استخدام مُرمِّز وحدة الرسوميات (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>ترميز الفيديو بوحدة الرسوميات — يرمّز بث الكاميرا الافتراضية على وحدة الرسوميات (NVENC / VideoToolbox). الإيقاف = الترميز بالمعالج.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>المعالجة بوحدة الرسوميات</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>نشط: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>معالجة الإطارات والمرشّحات</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>معالجة الإطارات والمرشّحات بتسريع وحدة الرسوميات — CUDA على NVIDIA وحوسبة Vulkan على AMD/Intel. الإيقاف = المعالج.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>بروتوكول البث</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>يُعتمد H.264 تلقائيًا عندما يدعمه الهاتف</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>إعداد المُرمِّز</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>جودة الصورة مقابل عرض النطاق — يُطبَّق فورًا على البث</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>الجودة</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>متوازن</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>أقصى دقة للإخراج</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>الحد الأعلى للكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>الفاصل بين الإطارات المفتاحية</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>معدل إطارات I في H.264/H.265 — لا تأثير له على MJPEG</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>الإطارات المخزّنة</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>يؤخّر العرض N إطارات لتنعيم تذبذب الشبكة</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 إطارات</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>الشبكة</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>الاكتشاف التلقائي</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>الإعلان عن هذا الحاسوب للهواتف القريبة</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>منفذ الاستماع</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>مقبس بث TCP — يُطبَّق عند الاتصال التالي</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>إعادة الاتصال تلقائيًا</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>إعادة الإقران عند انقطاع جهاز</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>الاقتصار على الشبكة الفرعية المحلية</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>السماح بأجهزة الشبكة نفسها فقط</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>التحديثات</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>قناة التحديث</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>المستقرة تتلقى الإصدارات المختبَرة · التجريبية تتلقاها مبكرًا</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>مستقرة</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>تجريبية</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>التحديثات التلقائية</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>تنزيل الإصدارات الجديدة في الخلفية</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>تكرار التحقق</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>كم مرة يبحث %1 عن تحديثات</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>عند التشغيل</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>يوميًا</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>أسبوعيًا</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>الإصدار %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>محدَّث</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>تثبيت مُدار — حدّث من %1</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>جارٍ التحقق…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>تحقق الآن</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>السمة</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>مظهر الاستوديو</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>داكنة</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>فاتحة</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>لغة عرض التطبيق</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>لون التمييز</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>العناصر المميّزة والحالات النشطة</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>طبقة القياسات</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>معدل البت والإطارات وزمن الاستجابة على العارض</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>شريط جانبي مضغوط</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>تنقّل وقائمة أجهزة أكثر كثافة</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>التشغيل عند تسجيل الدخول</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>تشغيل Lumenor في الخلفية</translation>
        </message>
        <message>
            <source>About</source>
            <translation>حول</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>موقع Lumenor</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>الإصدار %1 · البناء %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>التحقق من التحديثات</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>بيئة تشغيل Qt</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>إطار عمل متعدد المنصات</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>بيئة تشغيل CUDA</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>منصة NVIDIA للحوسبة المتوازية</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>العارض الرسومي</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>واجهة الرسوميات</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>تراخيص المصادر المفتوحة</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>مكونات من جهات خارجية</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>يُفك ترميز الفيديو على المعالج المركزي</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>ترميز الفيديو على معالج الرسوميات عبر VA-API (Intel وAMD) أو NVENC (NVIDIA). إيقاف = المعالج المركزي فقط.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>بنفسجي</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>أخضر</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>أزرق</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>أصفر</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>إنقاص %1</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>زيادة %1</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>غير متاح بعد: يختار تطبيق الهاتف فاصل الإطارات الرئيسية بنفسه، ولا يتيح البث طلب غيره.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>اللغة: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>تعذّر فتح متصفح الويب — زُر %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>غير متاح بعد: يُفك ترميز الفيديو على المعالج المركزي؛ ولا يُستخدم محرك الفيديو في GPU.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 غير متاح بعد: ترسل الهواتف MJPEG أو H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>الاستماع إلى الهواتف التي تعلن عن نفسها على هذه الشبكة</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>قوية</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>جيدة</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>ضعيفة</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>سيئة جدًا</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>العرض المباشر</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>المصادر</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>الأجهزة</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>جارٍ البحث</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>أجهزة أخرى</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>الأجهزة المتاحة</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>لم يُعثر على أي هاتف بعد</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>الاتصال يدويًا</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>إقران جهاز</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>جارٍ الاتصال بـ %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» ليس عنوانًا — اكتب عنوانًا مثل 192.168.1.45 أو 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>هل تريد التبديل من %1 إلى %2؟</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>بدّل</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>أبقِ %1</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>وصّل هاتفًا لبث صوت ميكروفونه</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>حدّث تطبيق الهاتف لبث الصوت</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>مكتوم · PCM 48 كيلوهرتز</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>اسمح بالوصول إلى الميكروفون على الهاتف</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>مباشر · PCM 48 كيلوهرتز أحادي</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>في انتظار صوت الهاتف…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>لم يُعثر على جهاز إخراج لالتقاط صوته على هذا الحاسوب</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>يُشغَّل على الهاتف — مكبّر صوت لاسلكي</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>شغّل على الهاتف ما تسمعه من هذا الحاسوب</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>المصادر</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>كيف يلتقط هذا الحاسوب الصوت ويمزجه ويشغّله. الهاتف المتصل مقترن بالفعل — لا حاجة إلى إعادة الإقران.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>الإدخال</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>الإخراج</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>المدخلات</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — الميكروفون</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>ميكروفون الهاتف</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>مستوى الإدخال</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>تضخيم برمجي لميكروفون الهاتف</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>التقاط تطبيق</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>التقاط صوت تطبيق واحد فقط</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>اختيار تطبيق</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>جهاز الحلقة</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>اختره ميكروفونًا في أي تطبيق</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>يظهر أثناء عمل ميكروفون الهاتف</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>المعالجة</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>معدل العيّنات</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>ساعة المازج</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>حجم المخزن المؤقت</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>أصغر = تأخير أقل</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>صغير</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>High</source>
            <translation>كبير</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>إزاحة مزامنة الصوت والصورة</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>تحريك الصوت بالنسبة إلى الفيديو</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>القنوات</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>الأحادي أخف على الشبكة</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>أحادي</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>ستيريو</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>بوابة الضوضاء</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>كتم الإشارة تحت حد معيّن</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>مكبّر صوت الهاتف</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>التقاط صوت النظام</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>التشغيل على هذا الحاسوب أيضًا</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>تبقى سماعات هذا الحاسوب تعمل أثناء البث</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>الهاتف فقط — يصمت هذا الحاسوب أثناء البث</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>الإخراج والمراقبة</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>جهاز الإخراج</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>مكان تشغيل الصوت المرتجع</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>افتراضي النظام</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>مستوى مكبّر الصوت</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>مستوى الإشارة المرسلة إلى الهاتف</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>كتم المراقبة أثناء التحدث</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>تجنّب الصدى في المكالمات</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>اختيار تطبيق واحد غير متاح على Linux بعد: «التقاط صوت النظام» يرسل كل ما يشغّله هذا الحاسوب.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>ثابت: يُنشر ميكروفون الهاتف بتردد 48 كيلوهرتز، وهو ما يرسله الهاتف.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>يحدده خادم الصوت: يختار PipeWire المخزن المؤقت لكل برنامج يسجّل.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>ثابت: يرسل الهاتف قناة واحدة تُنشر كميكروفون أحادي.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>غير متاح بعد: يُمرَّر صوت ميكروفون الهاتف دون معالجة.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>غير متاح بعد: لا يُكتم الصوت المرسل إلى مكبّر الهاتف تلقائيًا أبدًا.</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>توقف الهاتف عن القراءة من الاتصال</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>الهاتف خارج الشبكة الفرعية المحلية</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>رفض اتصال الهاتف رسالة</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>حمّل v4l2loopback أولًا (انظر أعلاه)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>لا يوجد أي جهاز كاميرا v4l2loopback (/dev/video*)</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>جهاز الكاميرا: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>يمكنك قراءة %1 والكتابة إليه</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>لا يمكنك قراءة %1 والكتابة إليه (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>شغّل: %1، ثم سجّل الخروج وسجّل الدخول مجددًا</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>لا يوجد برنامج آخر فتح %1</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 مفتوح في: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(تعذّر فحص برامج المستخدمين الآخرين)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>تعذّرت قراءة تنسيق %1</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>أصلح صلاحية الوصول إلى الجهاز أولًا (انظر أعلاه)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>لم يضبط أي برنامج تنسيقًا على %1 بعد</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>لا يحتجز أي مستهلك تنسيق %1 (حاليًا %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>البرنامج الذي يستخدم الكاميرا</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>أغلق %1، وشغّل Lumenor أولًا، ثم افتح الكاميرا في %1 مجددًا</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 محتجز على %2 بتنسيق %3، وليس YUYV: لا يستطيع Lumenor تغذيته</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%3 يحتجز %1 على %2؛ يكتب Lumenor حتى %4 ويُدخل الصورة فيه مع أشرطة سوداء</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%3 يحتجز %1 على %2، وهو الحجم الذي يكتبه Lumenor</translation>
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
            <translation>لا توجد أداة جدار حماية مثبتة (nft أو ufw أو firewall-cmd)</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>تعذّرت قراءة قواعد %1 دون صلاحيات root</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>لفحصها أيضًا، شغّل: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>تعذّرت قراءة قواعد nftables: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>قواعد nftables تُسقط UDP %1 الوارد: لا يُعثر على الهواتف</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>قواعد nftables تُسقط TCP الصادر إلى المنفذ %1: لا يستطيع البث الاتصال</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>اسمح بـ TCP الصادر إلى المنفذ %1 في سلسلة الإخراج في nftables</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>قواعد nftables تسمح بدخول UDP %1 وخروج TCP %2</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>تعذّرت قراءة قواعد ufw: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw غير مفعّل</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw يُسقط UDP %1 الوارد: لا يُعثر على الهواتف</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw يُسقط TCP الصادر إلى المنفذ %1: لا يستطيع البث الاتصال</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw يسمح بدخول UDP %1 وخروج TCP %2</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld لا يعمل</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld يسمح بدخول UDP %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>قواعد nftables تُسقط TCP %1 الوارد: لا يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>قواعد nftables تسمح بدخول TCP %1: يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw يُسقط TCP %1 الوارد: لا يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw يسمح بدخول TCP %1: يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld لا يسمح بدخول TCP %1: لا يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld يسمح بدخول TCP %1: يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld لا يسمح بدخول UDP %1: لا يُعثر على الهواتف</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>كاميرا PipeWire %1 موجودة</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor يعمل، لكن كاميرا PipeWire %1 الخاصة به غير موجودة: البرامج التي تستخدم بوابة الكاميرا لا تراها</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>أعد تشغيل Lumenor</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>تظهر كاميرا PipeWire %1 أثناء تشغيل Lumenor</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl مثبت</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl غير موجود: لا يستطيع Lumenor إعداد الميكروفون الاحتياطي أو فحص الإدخال الافتراضي</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>خادم الصوت: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire يعمل، لكن خدمة PulseAudio الخاصة به (pipewire-pulse) لا تستجيب</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>لا يمكن الوصول إلى أي خادم PipeWire أو PulseAudio: لا يمكن أن يظهر ميكروفون Lumenor</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>ميكروفون Lumenor (%1) موجود</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>ميكروفون الهاتف مفعّل، لكن ميكروفون Lumenor (%1) غير موجود</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>أوقف الميكروفون ثم شغّله مجددًا؛ وإن بقي غير موجود، شغّل: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>يظهر ميكروفون Lumenor (%1) أثناء اتصال هاتف ميكروفونه مفعّل</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>الإدخال الافتراضي هو %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>الإدخال الافتراضي هو ميكروفون Lumenor (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>الإدخال الافتراضي هو مصدر pipe الخاص بـ Lumenor: تسجّل البرامج الهاتف دون أن يُطلب منها، وتسجّل صمتًا عند توقف Lumenor</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>اختر ميكروفونك الخاص إدخالًا افتراضيًا، أو شغّل: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>ثبّت ترويسات النواة للإصدار %1، ثم شغّل: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback مثبت للنواة %1 (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback غير مبني للنواة العاملة %1</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback غير مثبت</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>لا يدير DKMS وحدة v4l2loopback هنا</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>بنى DKMS الوحدة v4l2loopback %1 للنواة %2</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>لدى DKMS الوحدة v4l2loopback %1 مبنية لـ %2، وليس للنواة العاملة %3</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback محمّل</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback مثبت لكنه غير محمّل</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback غير محمّل</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>ثبّته أولًا (انظر أعلاه)، ثم شغّل: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>شغّل: %1، ثم أعد التشغيل وسجّل المفتاح عند الطلب</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>الإقلاع الآمن (Secure Boot) مفعّل: ترفض النواة وحدة v4l2loopback غير موقّعة بمفتاح مسجّل</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>الإقلاع الآمن متوقف أو غير موجود: لا يمنع تحميل الوحدة</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>تعذّرت قراءة حالة الإقلاع الآمن</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>إذا فشل تحميل الوحدة برسالة "Key was rejected by service"، %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>تعذّرت قراءة إعداد exclusive_caps في v4l2loopback</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback يعمل مع exclusive_caps=1، لذا تعرض المتصفحات الكاميرا</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback يعمل دون exclusive_caps=1: لا يعرض Chrome والمتصفحات الأخرى الكاميرا</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback غير مضبوط ليُحمَّل عند الإقلاع: بعد إعادة التشغيل تختفي الكاميرا حتى يُحمَّل مجددًا</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback يُحمَّل عند الإقلاع دون exclusive_caps=1</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback يُحمَّل عند الإقلاع مع exclusive_caps=1</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>يمكن ربط UDP %1 هنا: يمكن أن تصل إشارات الهواتف</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 يحتجزه Lumenor: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>يمكن ربط TCP %1 هنا: يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 يحتجزه Lumenor: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1 يشغله %2: لا يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>أنهِ %1، أو اختر منفذًا آخر لمتصفحات الهواتف في الإعدادات</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>تعذّر ربط TCP %1 (%2): لا يمكن لمتصفحات الهواتف الوصول إلى الصفحة</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1 يشغله %2: لا يُعثر على الهواتف</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>أنهِ %1، أو اتصل بالعنوان: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>تعذّر ربط UDP %1 (%2): لا يُعثر على الهواتف</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>اعثر على البرنامج الذي يحتجزه باستخدام: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>لا يوجد اتصال شبكة غير الاسترجاع (loopback): لا يستطيع الهاتف الوصول إلى هذا الحاسوب</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>وصّل هذا الحاسوب بالشبكة نفسها التي يتصل بها الهاتف</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>الشبكة: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>آخر هاتف (%1) موجود على شبكة هذا الحاسوب %2/%3</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>آخر هاتف (%1) موجود على شبكة فرعية غير شبكة هذا الحاسوب: لا تعبر الإشارات الشبكات الفرعية</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>ضع الجهازين على الشبكة نفسها، أو اتصل بالعنوان: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>يعمل أكثر من Lumenor واحد: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>أغلق Lumenor الآخر، أو أنهِه: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>لا يعمل Lumenor ثانٍ</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor لا يعمل</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor يعمل: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>شغّل: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>ثبّت %1 باستخدام مدير الحزم في توزيعتك</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>الإعداد</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>فحص الإعداد</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>يكتشف ما يمنع الكاميرا الافتراضية أو الميكروفون أو اكتشاف الهاتف على هذا الحاسوب، وكيفية إصلاحه.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>نسخ التقرير</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>جارٍ الفحص…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>سليم</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>فشل</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>تعذّر حفظ الإعدادات</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>لا يستطيع Lumenor الكتابة في %1 (مجلد للقراءة فقط أو قرص ممتلئ). ستضيع التغييرات عند إغلاق Lumenor، وسيواصل هذا الحاسوب تشغيل صوته أثناء إرساله إلى الهاتف.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>بعض التغييرات لم تُحفظ بعد. سيحفظها Lumenor فور إمكانية الكتابة في الملف مرة أخرى.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>إظهار Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>إنهاء</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>جارٍ البحث عن تحديثات…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>تعذّر البحث عن تحديثات — بيان غير صالح</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>تعذّر البحث عن تحديثات — خطأ في الشبكة</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor محدَّث</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>التحديث %1 متاح — تفضّل بزيارة </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>التحديث %1 متاح</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>التحديث %1 يحتاج إلى تثبيت يدوي</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>فشل التنزيل</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>فشل التنزيل — تفضّل بزيارة </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>جارٍ تنزيل %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>جارٍ فك ضغط التحديث %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>فشل التثبيت — تتعذّر الكتابة على القرص</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>جارٍ التحقق من التنزيل…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>فشل التحقق من التحديث — الحجم غير مطابق</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>فشل التحقق من التحديث — تتعذّر قراءة التنزيل</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>فشل التحقق من التحديث — المجموع الاختباري غير مطابق</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>فشل التحقق من التحديث — مفتاح التوقيع غير صالح</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>فشل التحقق من التحديث — التوقيع غير صالح</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>تم التحقق من التحديث %1 وهو جاهز</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>فشل التثبيت — لا شيء جاهز</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>التحديث %1 متاح — ثبّته من </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>فشل التثبيت — تعذّر فك ضغط التحديث</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>فشل التثبيت — حزمة التحديث تالفة</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>فشل التثبيت — لم يُعثر على مساعد التحديث</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>فشل التثبيت — تعذّر تشغيل مساعد التحديث</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>جارٍ تثبيت التحديث %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>توفّر توزيعتك التحديثات</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>الكاميرا الافتراضية جاهزة · %1 + PipeWire · العملاء: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>الكاميرا الافتراضية جاهزة · PipeWire فقط · العملاء: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>مخرج الكاميرا</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>أين يرسل مفتاح الكاميرا الافتراضية الصورة</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>جهاز النواة (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>كلاهما</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>رُفض الاتصال</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>لم يُعثر على المضيف</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>الشبكة غير قابلة للوصول</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>أغلق الهاتف الاتصال</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>لا ردّ في الوقت المحدد</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>أُعيد تعيين الاتصال</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>غير مسموح على هذا الحاسوب</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>خطأ في الشبكة</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>تعذّر الاتصال بـ %1 — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>انقطع الاتصال بـ %1 — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>لا ردّ من %1 — هل تطبيق Lumenor مفتوح على الهاتف؟</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» ليس عنوانًا — اكتب عنوانًا مثل 192.168.1.45 أو 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>الهاتف خارج الشبكة الفرعية المحلية</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>توقف الهاتف عن القراءة من الاتصال</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>يدوي (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · متصفح</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>هاتف عبر المتصفح</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>برمجي (لم يُعثر على معالج رسوميات)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>اتصل بـ %1</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>عنوان الهاتف</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>اتصال</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>العودة إلى الإعدادات</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>تراخيص المصادر المفتوحة</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>بُني %1 على هذه المكونات؛ ويُستخدم كل منها وفق الترخيص الذي يليه.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>قائمة التراخيص مفقودة: لم يُعثر على %1. أعد تثبيت %2 لاستعادتها.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>استخدام متصفح هاتف</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>يصبح أي هاتف كاميرا: امسح الرمز بتطبيق الكاميرا فيه</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>لا يمكن تشغيل خادم الهواتف: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>رمز QR لعنوان الاقتران</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>افتح هذا العنوان على الهاتف، واقبل تحذير الشهادة مرة واحدة، ثم اضغط تشغيل:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>العنوان الذي يحمله الرمز</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>رمز جديد</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>تم اقتران «%1» ككاميرا</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>نسيان</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>هواتف عبر المتصفح</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>بصمة الشهادة (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>يعرض متصفح الهاتف هذه البصمة في تحذير الشهادة؛ وتبقى كما هي ما دام Lumenor يحتفظ بشهادته.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>اقترن في %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>نسيان</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>لم يقترن أي هاتف عبر المتصفح بعد</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>شغّل «استخدام متصفح هاتف» في شاشة البدء وامسح رمزه</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>هاتف عبر المتصفح</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>تعذّر إنشاء الشهادة</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>لاحقًا</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>أعد التشغيل الآن</translation>
        </message>
    </context>
</TS>
