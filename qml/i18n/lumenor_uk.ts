<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>Під’єднання пристрою</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>Під’єднайте телефон</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 перетворює будь-який телефон на бездротову камеру й мікрофон для цього комп’ютера.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>Відкрийте Lumenor на телефоні</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>Запустіть мобільний застосунок і не згортайте його.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>Під’єднайтеся до тієї ж мережі Wi-Fi</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>Обидва пристрої мають бути в одній мережі.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>Виберіть його у списку →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>За кілька секунд телефон з’явиться праворуч.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>Пошук у мережі…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Доступні пристрої</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Пошук…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Телефонів поки не знайдено</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>Автопошук вимкнено</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>Або під’єднайтеся вручну</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Під’єднання до %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>Віртуальна камера готова · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>Віртуальна камера неактивна · 0 клієнтів</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>Віртуальна камера «%1» готова · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>Введіть його адресу</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>Автоматичний пошук вимкнено: введіть адресу, яку показує застосунок на телефоні, або ввімкніть пошук.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>Виберіть Lumenor у програмі для дзвінків</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>У програмі для дзвінків виберіть камеру «Lumenor Camera» і мікрофон «Lumenor Microphone».</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>Повторне під'єднання до %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>З'єднання з %1 втрачено</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>Наступна спроба через %1 с · спроба %2 з %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>Спроба під'єднання · %1 з %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>Очікування появи %1 у мережі</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>Повторити зараз</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Зупинити</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>Увімкнути пошук</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>Камеру не під’єднано</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>Під’єднайте телефон із Lumenor, щоб почати трансляцію.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>Знайти пристрої</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЕФІР</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>Знімок збережено в «Зображення/Lumenor»</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>Не вдалося зберегти знімок</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Мікрофон</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Знімок</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Віртуальна камера</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>Очікування відео від %1…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>Знижено до %1 — цей комп’ютер не встигає декодувати %2 у реальному часі</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>Тримайте застосунок Lumenor відкритим на телефоні, з увімкненою камерою.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>Скинути масштаб</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>Гучність відтворення</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Недоступна</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Вимкнена</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>Використовується · клієнтів: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Опублікована · поки ніхто не читає</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>Опублікована на %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>ПІДКЛЮЧЕНО</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Мікрофон вимкнено — натисніть, щоб увімкнути</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Мікрофон увімкнено — натисніть, щоб вимкнути звук</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>Поки нічого зберегти — очікування відео</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>Масштаб: + і − або Ctrl+коліщатко · 0 — скидання</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Натисніть для скидання</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Під’єднати</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>Під'єднатися до %1</translation>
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
            <translation>Мережа</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>З’єднання</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Адреса</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Сигнал</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Затримка</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Бітрейт</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>Кадри/с</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>Час роботи</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Пристрій</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>Батарея</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>заряджається</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>Об’єктив</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>Зйомка</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>Керування пристроєм</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>Ліхтарик</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>Задній спалах</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>У цієї камери немає спалаху</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>Блокування фокуса</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>Зафіксувати автофокус</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>Блокування експозиції</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>Фіксує експозицію телефона</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>Розширений динамічний діапазон</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>Не підтримується на цьому пристрої</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Роздільність</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>Співвідношення сторін</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Повний</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>Змінити камеру</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>Фокус дотиком</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>Оптимізація</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>Адаптивний бітрейт</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>Бітрейт задає телефон</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Апаратне прискорення</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Відео декодується на CPU</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Адаптивна роздільність</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Менший розмір, якщо декодер відстає</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Підсилення за слабкого світла</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>Без освітлення</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Шумозаглушення</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>Без шумозаглушення</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>Дзеркальне зображення</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>Віддзеркалити по горизонталі</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>Колірний профіль</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>Частота дискретизації звуку</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>Від’єднати пристрій</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Основна</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Фронтальна</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>Ширококутна</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>Надширококутна</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>Телеоб'єктив</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>Поки недоступно: зображення зберігає кольори телефона, профіль не перетворюється.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>Фіксовано: мікрофон телефона публікується з частотою 48 кГц.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Поки недоступно: застосунок на телефоні сам задає бітрейт, і потік не може попросити інший.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Поки недоступно: відео декодується на процесорі; відеорушій GPU не використовується.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Поки недоступно: роздільність змінюється, лише коли ви її обираєте.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Поки недоступно: зображення передається таким, яким його зняв телефон.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>Системна</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Програмний</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>Налаштування рушія, мережі та вигляду %1.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>Рушій трансляції</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Апаратне прискорення</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>Використовувати кодувальник GPU (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>Кодування відео на GPU — потік віртуальної камери кодується на відеокарті (NVENC / VideoToolbox). Вимк. = кодування на процесорі.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>Обробка на GPU</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>Активно: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>Обробка кадрів і фільтри</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>Обробка кадрів і фільтри з прискоренням на GPU — CUDA на NVIDIA, обчислення Vulkan на AMD/Intel. Вимк. = процесор.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>Протокол трансляції</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>H.264 вмикається автоматично, якщо телефон його підтримує</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>Профіль кодувальника</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>Якість зображення чи пропускна здатність — застосовується одразу</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Якість</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Баланс</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Швидкість</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>Макс. роздільність виводу</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>Межа для віртуальної камери</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>Інтервал ключових кадрів</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>Частота I-кадрів для H.264/H.265 — на MJPEG не впливає</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>Буфер кадрів</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>Затримує показ на N кадрів, згладжуючи коливання мережі</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Вимк.</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>кадрів: %1</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Мережа</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>Автопошук</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>Повідомляти про комп’ютер телефонам поблизу</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>Порт прийому</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>TCP-сокет потоку — діє з наступного під’єднання</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>Автоперепід’єднання</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>Під’єднуватися знову, якщо пристрій відпав</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>Лише локальна підмережа</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>Дозволяти лише пристрої з тієї ж мережі</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Оновлення</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>Канал оновлень</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>Стабільний — перевірені збірки · Бета — раніше за всіх</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>Стабільний</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>Бета</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>Автооновлення</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>Завантажувати нові версії у фоні</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>Частота перевірки</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>Як часто %1 шукає оновлення</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>Під час запуску</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Щодня</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Щотижня</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Версія %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Встановлено останню версію</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>Керована інсталяція — оновлення з %1</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Перевірка…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>Перевірити</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Вигляд</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>Оформлення студії</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Темна</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Світла</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Мова</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>Мова інтерфейсу</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Акцентний колір</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>Виділення й активні елементи</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>Телеметрія поверх відео</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>Бітрейт, кадри/с і затримка у видошукачі</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>Компактна бічна панель</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>Щільніші навігація й список пристроїв</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Запуск під час входу</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Запускати Lumenor у фоні</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Про програму</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Сайт Lumenor</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Відкрити</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>Версія %1 · збірка %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Перевірити оновлення</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Середовище Qt</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>Кросплатформний фреймворк</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>Середовище CUDA</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>Платформа паралельних обчислень NVIDIA</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>Відмальовування</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>Графічна підсистема</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Ліцензії відкритого ПЗ</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>Сторонні компоненти</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Відео декодується на CPU</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>Відеокодування на GPU через VA-API (Intel, AMD) або NVENC (NVIDIA). Вимк. = лише CPU.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Фіолетовий</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелений</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Синій</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Жовтий</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>Зменшити: %1</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>Збільшити: %1</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>Поки недоступно: застосунок на телефоні сам вибирає інтервал ключових кадрів, а потік не дозволяє запросити інший.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>Мова: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>Не вдалося відкрити браузер — відвідайте %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Поки недоступно: відео декодується на процесорі; відеорушій GPU не використовується.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 поки недоступний: телефони передають MJPEG або H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Слухати телефони, що оголошують себе в цій мережі</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>Відмінний</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>Добрий</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Слабкий</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>Дуже поганий</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Ефір</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Джерела</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Пристрої</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>Пошук</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЕФІР</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>Інші пристрої</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Доступні пристрої</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Телефонів поки не знайдено</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>Під’єднати вручну</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>Під'єднати пристрій</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Під'єднання до %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» — не адреса; введіть, наприклад, 192.168.1.45 або 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>Перемкнутися з %1 на %2?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Перемкнути</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>Залишити %1</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>Під’єднайте телефон, щоб передавати звук із його мікрофона</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>Оновіть застосунок на телефоні, щоб передавати звук</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>Без звуку · PCM 48 кГц</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>Дозвольте доступ до мікрофона на телефоні</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>В ефірі · PCM 48 кГц моно</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>Очікування звуку з телефона…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>На цьому комп’ютері не знайдено пристрою виводу для захоплення</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>Звук іде на телефон — бездротовий динамік</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>Відтворювати звук цього комп’ютера на телефоні</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Джерела</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>Як цей комп’ютер записує, змішує й відтворює звук. Під’єднаний телефон уже пов’язано — повторно під’єднувати не потрібно.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Вхід</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Вихід</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Входи</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — мікрофон</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>Мікрофон телефона</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>Гучність входу</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>Програмне підсилення мікрофона телефона</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>Захоплення застосунку</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>Записувати звук лише одного застосунку</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Вимк.</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>Вибрати</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>Петльовий пристрій</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>Виберіть його як мікрофон у будь-якому застосунку</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>З’являється, поки працює мікрофон телефона</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>Обробка</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>Частота дискретизації</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>Тактова частота мікшера</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>Розмір буфера</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>Менше = менша затримка</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Малий</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Середній</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Великий</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>Зсув аудіо/відео</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>Зсунути звук відносно відео</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>Канали</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>Моно менше навантажує мережу</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Моно</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>Стерео</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>Шумовий поріг</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>Глушити сигнал нижче порога</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>Динамік телефона</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>Захоплення системного звуку</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>Відтворювати й на комп’ютері</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>Динаміки комп’ютера працюють під час трансляції</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>Лише телефон — комп’ютер мовчить під час трансляції</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>Вивід і контроль</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>Пристрій виводу</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>Куди йде зворотний звук</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системний за замовчуванням</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>Гучність динаміка</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>Рівень сигналу, що надсилається на телефон</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>Глушити контроль під час розмови</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>Без відлуння під час дзвінків</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Вибір однієї програми в Linux поки недоступний: «Захоплення системного звуку» передає все, що відтворює комп'ютер.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>Фіксовано: мікрофон телефона публікується з частотою 48 кГц, як його передає телефон.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>Задається звуковим сервером: PipeWire вибирає буфер для кожної програми, що записує.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>Фіксовано: телефон передає один канал, він публікується як моно-мікрофон.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>Поки недоступно: звук мікрофона телефона передається без обробки.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>Поки недоступно: звук на динамік телефона ніколи не вимикається сам.</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>Телефон перестав читати дані з'єднання</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>Телефон поза локальною підмережею</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>З’єднання телефона відхилило повідомлення</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>спершу завантажте v4l2loopback (див. вище)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>немає жодного пристрою камери v4l2loopback (/dev/video*)</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>пристрій камери: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>%1 доступний вам для читання й запису</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>%1 недоступний вам для читання й запису (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>виконайте: %1, потім вийдіть із системи й увійдіть знову</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>жодна інша програма не відкрила %1</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 відкрито в: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(програми інших користувачів перевірити не вдалося)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>не вдалося прочитати формат %1</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>спершу виправте доступ до пристрою (див. вище)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>жодна програма ще не задала формат для %1</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>жоден споживач не утримує формат %1 (зараз %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>програма, що використовує камеру</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>закрийте %1, спершу запустіть Lumenor, потім знову відкрийте камеру в %1</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 утримується в %2 у форматі %3, а не YUYV: Lumenor не може передавати в нього зображення</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%3 утримує %1 у %2; Lumenor пише до %4 і вписує зображення з чорними смугами</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%3 утримує %1 у %2 — це розмір, який пише Lumenor</translation>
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
            <translation>не встановлено жодного інструмента брандмауера (nft, ufw, firewall-cmd)</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>правила %1 не вдалося прочитати без root</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>щоб перевірити і їх, виконайте: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>не вдалося прочитати правила nftables: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>правила nftables відкидають вхідний UDP %1: телефони не знаходяться</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>правила nftables відкидають вихідний TCP на порт %1: потік не може під’єднатися</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>дозвольте вихідний TCP на порт %1 у ланцюжку output nftables</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>правила nftables пропускають вхідний UDP %1 і вихідний TCP %2</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>не вдалося прочитати правила ufw: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw неактивний</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw відкидає вхідний UDP %1: телефони не знаходяться</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw відкидає вихідний TCP на порт %1: потік не може під’єднатися</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw пропускає вхідний UDP %1 і вихідний TCP %2</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld не запущено</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld пропускає вхідний UDP %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>правила nftables відкидають вхідний TCP %1: браузери телефонів не можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>правила nftables пропускають вхідний TCP %1: браузери телефонів можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw відкидає вхідний TCP %1: браузери телефонів не можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw пропускає вхідний TCP %1: браузери телефонів можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld не пропускає вхідний TCP %1: браузери телефонів не можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld пропускає вхідний TCP %1: браузери телефонів можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld не пропускає вхідний UDP %1: телефони не знаходяться</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>камера PipeWire %1 на місці</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor працює, але його камери PipeWire %1 немає: програми, що використовують портал камери, її не бачать</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>перезапустіть Lumenor</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>камера PipeWire %1 з’являється, поки працює Lumenor</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl встановлено</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl відсутній: Lumenor не може налаштувати запасний мікрофон і перевірити типовий вхід</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>аудіосервер: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire працює, але його служба PulseAudio (pipewire-pulse) не відповідає</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>немає доступного сервера PipeWire або PulseAudio: мікрофон Lumenor не може з’явитися</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>мікрофон Lumenor (%1) на місці</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>мікрофон телефона увімкнено, але мікрофона Lumenor (%1) немає</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>вимкніть і знову увімкніть мікрофон; якщо його так і немає, виконайте: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>мікрофон Lumenor (%1) з’являється, поки під’єднано телефон з увімкненим мікрофоном</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>типовий вхід: %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>типовий вхід — мікрофон Lumenor (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>типовий вхід — pipe-джерело Lumenor: програми записують телефон без запиту, а після зупинки Lumenor — тишу</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>виберіть свій мікрофон типовим входом або виконайте: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>встановіть заголовки ядра для %1, потім виконайте: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback встановлено для ядра %1 (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback не зібрано для поточного ядра %1</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback не встановлено</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS тут не керує v4l2loopback</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS зібрав v4l2loopback %1 для ядра %2</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>жодного ядра</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS зібрав v4l2loopback %1 для %2, але не для поточного ядра %3</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback завантажено</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback встановлено, але не завантажено</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback не завантажено</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>спершу встановіть його (див. вище), потім виконайте: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>виконайте: %1, перезавантажтеся й зареєструйте ключ, коли буде запропоновано</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot увімкнено: ядро відхиляє модуль v4l2loopback, не підписаний зареєстрованим ключем</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot вимкнено або його немає: він не заважає завантаженню модуля</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>не вдалося прочитати стан Secure Boot</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>якщо завантаження модуля завершується помилкою «Key was rejected by service», %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>не вдалося прочитати параметр exclusive_caps модуля v4l2loopback</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback працює з exclusive_caps=1, тож браузери бачать камеру</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback працює без exclusive_caps=1: Chrome та інші браузери не бачать камеру</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback не завантажується під час старту системи: після перезавантаження камери немає, доки модуль не завантажать знову</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback завантажується під час старту системи без exclusive_caps=1</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback завантажується під час старту системи з exclusive_caps=1</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>UDP %1 тут можна зайняти: сигнали телефонів можуть надходити</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 зайнято Lumenor: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>TCP %1 тут можна зайняти: браузери телефонів можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 зайнято Lumenor: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1 зайнято програмою %2: браузери телефонів не можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>завершіть %1 або виберіть інший порт для браузерів телефонів у налаштуваннях</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>TCP %1 не вдається зайняти (%2): браузери телефонів не можуть відкрити сторінку</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1 зайнято програмою %2: телефони не знаходяться</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>завершіть %1 або під’єднайтеся за адресою: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>UDP %1 не вдається зайняти (%2): телефони не знаходяться</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>знайдіть програму, що його займає: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>немає мережевого з’єднання, крім loopback: телефон не може зв’язатися з цим комп’ютером</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>під’єднайте цей комп’ютер до тієї ж мережі, що й телефон</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>мережа: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>останній телефон (%1) у мережі %2/%3 цього комп’ютера</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>останній телефон (%1) в іншій підмережі, ніж цей комп’ютер: сигнали не проходять між підмережами</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>під’єднайте обидва пристрої до однієї мережі або під’єднайтеся за адресою: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>запущено більше одного Lumenor: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>закрийте інший Lumenor або завершіть його: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>другий Lumenor не запущено</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor не запущено</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor запущено: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>виконайте: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>встановіть %1 менеджером пакетів вашого дистрибутива</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>Перевірити налаштування</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>Знаходить, що заважає віртуальній камері, мікрофону або пошуку телефона на цьому комп’ютері, і підказує, як це виправити.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>Копіювати звіт</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Перевірка…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ок</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>увага</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>збій</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>Не вдається зберегти налаштування</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor не може записати %1 (тека лише для читання або диск заповнено). Зміни буде втрачено після закриття Lumenor, а цей комп’ютер і далі відтворюватиме звук, поки він надсилається на телефон.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Деякі зміни ще не збережено. Lumenor збереже їх, щойно файл знову можна буде записати.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Показати Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Вийти</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Пошук оновлень…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>Не вдалося перевірити оновлення — хибний маніфест</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>Не вдалося перевірити оновлення — помилка мережі</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>У вас найновіша версія Lumenor</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>Доступне оновлення %1 — відвідайте </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>Доступне оновлення %1</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>Оновлення %1 потрібно встановити вручну</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Помилка завантаження</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>Помилка завантаження — відвідайте </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Завантаження %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>Розпакування оновлення %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Помилка встановлення — не вдається записати на диск</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>Перевірка завантаження…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Перевірка оновлення не пройдена — розмір не збігається</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Перевірка оновлення не пройдена — не вдається прочитати завантаження</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Перевірка оновлення не пройдена — контрольна сума не збігається</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Перевірка оновлення не пройдена — хибний ключ підпису</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Перевірка оновлення не пройдена — хибний підпис</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>Оновлення %1 перевірене й готове</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Помилка встановлення — нічого не підготовлено</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>Доступне оновлення %1 — встановіть його з </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Помилка встановлення — не вдалося розпакувати оновлення</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Помилка встановлення — пакет оновлення пошкоджений</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Помилка встановлення — програму оновлення не знайдено</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Помилка встановлення — не вдалося запустити програму оновлення</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>Встановлення оновлення %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Оновлення надає ваш дистрибутив</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>Віртуальна камера готова · %1 + PipeWire · клієнтів: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>Віртуальна камера готова · лише PipeWire · клієнтів: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>Вихід камери</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>Куди перемикач «Віртуальна камера» надсилає зображення</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>Пристрій ядра (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>Обидва</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>з'єднання відхилено</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>вузол не знайдено</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>мережа недоступна</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>телефон закрив з'єднання</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>немає відповіді вчасно</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>з'єднання скинуто</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>не дозволено на цьому комп'ютері</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>помилка мережі</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>Не вдалося під'єднатися до %1 — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>З'єднання з %1 втрачено — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>Немає відповіді від %1 — чи відкрито застосунок Lumenor на телефоні?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» — не адреса; введіть, наприклад, 192.168.1.45 або 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>телефон поза локальною підмережею</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>телефон перестав читати дані з'єднання</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>Вручну (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · браузер</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>Телефон через браузер</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>програмно (GPU не знайдено)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>Під'єднатися до %1</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>Адреса телефону</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Під'єднати</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>Назад до налаштувань</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Ліцензії відкритого ПЗ</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 побудовано на цих компонентах; кожен використовується за ліцензією, наведеною після нього.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>Список ліцензій відсутній: файл %1 не знайдено. Перевстановіть %2, щоб відновити його.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Використати браузер телефона</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Будь-який телефон стане камерою: відскануйте код його застосунком камери</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>Сервер для телефонів не запускається: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>QR-код адреси з’єднання</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Відкрийте цю адресу на телефоні, один раз прийміть попередження про сертифікат і натисніть «Увімкнути»:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Адреса в коді</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>Новий код</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>«%1» з’єднано як камеру</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Забути</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Телефони через браузер</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Відбиток сертифіката (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>Браузер телефона показує цей відбиток у попередженні про сертифікат; він не змінюється, доки Lumenor зберігає свій сертифікат.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>З’єднано %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Забути</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>Телефони через браузер ще не з’єднано</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Увімкніть «Використати браузер телефона» на початковому екрані й відскануйте код</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>Телефон через браузер</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>Не вдалося створити сертифікат</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Пізніше</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Перезапустити</translation>
        </message>
    </context>
</TS>
