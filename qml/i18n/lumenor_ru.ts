<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>Подключение устройства</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>Подключите телефон</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 превращает любой телефон в беспроводную камеру и микрофон для этого компьютера.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>Откройте Lumenor на телефоне</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>Запустите мобильное приложение и не сворачивайте его.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>Подключитесь к той же сети Wi-Fi</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>Оба устройства должны быть в одной сети.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>Выберите его в списке →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>Через несколько секунд телефон появится справа.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>Поиск в сети…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Доступные устройства</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Поиск…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Телефоны пока не найдены</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>Автопоиск выключен</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>Или подключитесь вручную</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Подключение к %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>Виртуальная камера готова · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>Виртуальная камера неактивна · 0 клиентов</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>Камера не подключена</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>Подключите телефон с Lumenor, чтобы начать трансляцию.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>Найти устройства</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>Снимок сохранён в «Изображения/Lumenor»</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>Не удалось сохранить снимок</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Микрофон</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Снимок</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Виртуальная камера</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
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
            <translation>Сеть</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Соединение</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Сигнал</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Задержка</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Битрейт</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>Кадры/с</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>Время работы</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Устройство</translation>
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
            <translation>заряжается</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>Объектив</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>Съёмка</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>Управление устройством</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>Фонарик</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>Задняя вспышка</translation>
        </message>
        <message>
            <source>No flash on front camera</source>
            <translation>У фронтальной камеры нет вспышки</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>Блокировка фокуса</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>Зафиксировать автофокус</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>Блокировка экспозиции</translation>
        </message>
        <message>
            <source>Lock AE / AWB</source>
            <translation>Зафиксировать AE / AWB</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>Расширенный динамический диапазон</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>Не поддерживается на этом устройстве</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>Соотношение сторон</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Полный</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>Сменить камеру</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>Фокус касанием</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>Оптимизация</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>Адаптивный битрейт</translation>
        </message>
        <message>
            <source>Clamps to network</source>
            <translation>Подстраивается под сеть</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Аппаратное ускорение</translation>
        </message>
        <message>
            <source>GPU encode &amp; decode</source>
            <translation>Кодирование и декодирование на GPU</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Адаптивное разрешение</translation>
        </message>
        <message>
            <source>Drop res before frames</source>
            <translation>Сначала снижать разрешение, потом кадры</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Усиление при слабом свете</translation>
        </message>
        <message>
            <source>Brighten dim scenes</source>
            <translation>Осветлять тёмные сцены</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Шумоподавление</translation>
        </message>
        <message>
            <source>Temporal denoise</source>
            <translation>Временное шумоподавление</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>Зеркальное изображение</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>Отразить по горизонтали</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>Цветовой профиль</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>Частота дискретизации звука</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>Отключить устройство</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>Системный</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Программный</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>Настройки движка, сети и внешнего вида %1.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>Движок трансляции</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Аппаратное ускорение</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>Использовать кодировщик GPU (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>Кодирование видео на GPU — поток виртуальной камеры кодируется на видеокарте (NVENC / VideoToolbox). Выкл. = кодирование на процессоре.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>Обработка на GPU</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>Активно: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>Обработка кадров и фильтры</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>Обработка кадров и фильтры с ускорением на GPU — CUDA на NVIDIA, вычисления Vulkan на AMD/Intel. Выкл. = процессор.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>Протокол трансляции</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>H.264 включается автоматически, если телефон его поддерживает</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>Профиль кодировщика</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>Качество изображения или пропускная способность — применяется сразу</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Качество</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Баланс</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>Макс. разрешение вывода</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>Предел для виртуальной камеры</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>Интервал ключевых кадров</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>Частота I-кадров для H.264/H.265 — на MJPEG не влияет</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>Буфер кадров</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>Задерживает показ на N кадров, сглаживая колебания сети</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>кадров: %1</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>Автопоиск</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>Сообщать о компьютере телефонам поблизости</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>Порт приёма</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>TCP-сокет потока — применяется при следующем подключении</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>Автопереподключение</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>Подключаться снова, если устройство отвалилось</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>Только локальная подсеть</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>Разрешать только устройства из той же сети</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Обновления</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>Канал обновлений</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>Стабильный — проверенные сборки · Бета — раньше всех</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>Стабильный</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>Бета</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>Автообновление</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>Загружать новые версии в фоне</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>Частота проверки</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>Как часто %1 ищет обновления</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>При запуске</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Ежедневно</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Еженедельно</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Версия %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Установлена последняя версия</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>Управляемая установка — обновление с %1</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Проверка…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>Проверить</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Внешний вид</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>Оформление студии</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Тёмная</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светлая</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>Язык интерфейса</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Акцентный цвет</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>Выделения и активные элементы</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>Телеметрия поверх видео</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>Битрейт, кадры/с и задержка в видоискателе</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>Компактная боковая панель</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>Плотнее навигация и список устройств</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Запуск при входе</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Запускать Lumenor в фоне</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Сайт Lumenor</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>Версия %1 · сборка %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Проверить обновления</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Среда Qt</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>Кроссплатформенный фреймворк</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>Среда CUDA</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>Платформа параллельных вычислений NVIDIA</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>Отрисовка</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>Графическая подсистема</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Лицензии открытого ПО</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>Сторонние компоненты</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>Отличный</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>Хороший</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Слабый</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>Очень плохой</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Эфир</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Источники</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>Другие устройства</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Доступные устройства</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Телефоны пока не найдены</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>Подключить вручную</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>Подключите телефон, чтобы передавать звук с его микрофона</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>Обновите приложение на телефоне, чтобы передавать звук</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>Без звука · PCM 48 кГц</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>Разрешите доступ к микрофону на телефоне</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>В эфире · PCM 48 кГц моно</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>Ожидание звука с телефона…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>На этом компьютере не найдено устройство вывода для захвата</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>Звук идёт на телефон — беспроводной динамик</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>Воспроизводить звук этого компьютера на телефоне</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Источники</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>Как этот компьютер записывает, смешивает и воспроизводит звук. Подключённый телефон уже связан — повторно подключать не нужно.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Вход</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Входы</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — микрофон</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>Микрофон телефона</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>Громкость входа</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>Программное усиление микрофона телефона</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>Захват приложения</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>Записывать звук только одного приложения</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>Выбрать</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>Петлевое устройство</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>Выберите его как микрофон в любом приложении</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>Появляется, пока работает микрофон телефона</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>Обработка</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>Частота дискретизации</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>Тактовая частота микшера</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>Размер буфера</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>Меньше = меньше задержка</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Малый</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Большой</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>Сдвиг аудио/видео</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>Сдвинуть звук относительно видео</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>Каналы</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>Моно меньше нагружает сеть</translation>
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
            <translation>Шумовой порог</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>Глушить сигнал ниже порога</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>Динамик телефона</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>Захват системного звука</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>Воспроизводить и на компьютере</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>Динамики компьютера работают во время трансляции</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>Только телефон — компьютер молчит во время трансляции</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>Вывод и контроль</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>Устройство вывода</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>Куда идёт обратный звук</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системное по умолчанию</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>Громкость динамика</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>Уровень сигнала, отправляемого на телефон</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>Глушить контроль во время разговора</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>Без эха во время звонков</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>Телефон перестал читать данные соединения</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>Телефон находится вне локальной подсети</translation>
        </message>
    </context>
</TS>
