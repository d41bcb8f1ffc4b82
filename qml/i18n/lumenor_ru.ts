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
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>Виртуальная камера «%1» готова · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>Введите его адрес</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>Автоматический поиск выключен: введите адрес, который показывает приложение на телефоне, или включите поиск.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>Выберите Lumenor в программе для звонков</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>В программе для звонков выберите камеру «Lumenor Camera» и микрофон «Lumenor Microphone».</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>Повторное подключение к %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>Соединение с %1 потеряно</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>Следующая попытка через %1 с · попытка %2 из %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>Попытка подключения · %1 из %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>Ожидание появления %1 в сети</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>Повторить сейчас</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>Включить поиск</translation>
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
        <message>
            <source>Waiting for video from %1…</source>
            <translation>Ожидание видео от %1…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>Снижено до %1 — этот компьютер не успевает декодировать %2 в реальном времени</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>Держите приложение Lumenor открытым на телефоне, с включённой камерой.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>Сбросить масштаб</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>Громкость воспроизведения</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Недоступна</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выключена</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>Используется · клиентов: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Опубликована · пока никто не читает</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>Опубликована на %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>ПОДКЛЮЧЕНО</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Микрофон выключен — нажмите, чтобы включить</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Микрофон включён — нажмите, чтобы выключить звук</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>Пока нечего сохранять — ожидание видео</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>Масштаб: + и − или Ctrl+колесо · 0 — сброс</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Нажмите для сброса</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>Подключиться к %1</translation>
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
            <source>This camera has no flash</source>
            <translation>У этой камеры нет вспышки</translation>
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
            <source>Hold the phone's exposure</source>
            <translation>Фиксирует экспозицию телефона</translation>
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
            <source>Bitrate set by the phone</source>
            <translation>Битрейт задаёт телефон</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Аппаратное ускорение</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Видео декодируется на CPU</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Адаптивное разрешение</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Меньше размер, если декодер отстаёт</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Усиление при слабом свете</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>Без осветления</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Шумоподавление</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>Без шумоподавления</translation>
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
        <message>
            <source>Back</source>
            <translation>Основная</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Фронтальная</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>Широкоугольная</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>Сверхширокоугольная</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>Телеобъектив</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>Пока недоступно: изображение сохраняет цвета телефона, профиль не преобразуется.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>Фиксировано: микрофон телефона публикуется с частотой 48 кГц.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Пока недоступно: приложение на телефоне само задаёт битрейт, и поток не может запросить другой.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Пока недоступно: видео декодируется на процессоре; видеодвижок GPU не используется.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Пока недоступно: разрешение меняется, только когда вы его выбираете.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Пока недоступно: изображение передаётся таким, каким его снял телефон.</translation>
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
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Видео декодируется на CPU</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>Видеокодирование на GPU через VA-API (Intel, AMD) или NVENC (NVIDIA). Выкл. = только CPU.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Фиолетовый</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелёный</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Жёлтый</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>Уменьшить: %1</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>Увеличить: %1</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>Пока недоступно: приложение на телефоне само выбирает интервал ключевых кадров, а поток не позволяет запросить другой.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>Язык: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>Не удалось открыть браузер — посетите %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Пока недоступно: видео декодируется на процессоре; видеодвижок GPU не используется.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 пока недоступен: телефоны передают MJPEG или H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Слушать телефоны, которые объявляют о себе в этой сети</translation>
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
        <message>
            <source>Pair a device</source>
            <translation>Подключить устройство</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Подключение к %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» — не адрес; введите, например, 192.168.1.45 или 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>Переключиться с %1 на %2?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Переключить</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>Оставить %1</translation>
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
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Выбор одного приложения в Linux пока недоступен: «Захват системного звука» передаёт всё, что воспроизводит компьютер.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>Фиксировано: микрофон телефона публикуется с частотой 48 кГц, как его передаёт телефон.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>Задаётся звуковым сервером: PipeWire выбирает буфер для каждой записывающей программы.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>Фиксировано: телефон передаёт один канал, он публикуется как моно-микрофон.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>Пока недоступно: звук микрофона телефона передаётся без обработки.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>Пока недоступно: звук на динамик телефона никогда не отключается сам.</translation>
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
        <message>
            <source>The phone's connection refused a message</source>
            <translation>Соединение телефона отклонило сообщение</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>сначала загрузите v4l2loopback (см. выше)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>нет ни одного устройства камеры v4l2loopback (/dev/video*)</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>устройство камеры: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>%1 доступно вам для чтения и записи</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>%1 недоступно вам для чтения и записи (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>выполните: %1, затем выйдите из системы и войдите снова</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>ни одна другая программа не открыла %1</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 открыто в: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(программы других пользователей проверить не удалось)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>не удалось прочитать формат %1</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>сначала исправьте доступ к устройству (см. выше)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>ни одна программа ещё не задала формат для %1</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>ни один потребитель не удерживает формат %1 (сейчас %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>программа, использующая камеру</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>закройте %1, сначала запустите Lumenor, затем снова откройте камеру в %1</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 удерживается в %2 в формате %3, а не YUYV: Lumenor не может передавать в него изображение</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%3 удерживает %1 в %2; Lumenor пишет до %4 и вписывает изображение с чёрными полосами</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%3 удерживает %1 в %2 — это размер, который пишет Lumenor</translation>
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
            <translation>не установлен ни один инструмент брандмауэра (nft, ufw, firewall-cmd)</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>правила %1 не удалось прочитать без root</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>чтобы проверить и их, выполните: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>не удалось прочитать правила nftables: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>правила nftables отбрасывают входящий UDP %1: телефоны не находятся</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>правила nftables отбрасывают исходящий TCP на порт %1: поток не может подключиться</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>разрешите исходящий TCP на порт %1 в цепочке output nftables</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>правила nftables пропускают входящий UDP %1 и исходящий TCP %2</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>не удалось прочитать правила ufw: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw неактивен</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw отбрасывает входящий UDP %1: телефоны не находятся</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw отбрасывает исходящий TCP на порт %1: поток не может подключиться</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw пропускает входящий UDP %1 и исходящий TCP %2</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld не запущен</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld пропускает входящий UDP %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>правила nftables отбрасывают входящий TCP %1: браузеры телефонов не могут открыть страницу</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>правила nftables пропускают входящий TCP %1: браузеры телефонов могут открыть страницу</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw отбрасывает входящий TCP %1: браузеры телефонов не могут открыть страницу</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw пропускает входящий TCP %1: браузеры телефонов могут открыть страницу</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld не пропускает входящий TCP %1: браузеры телефонов не могут открыть страницу</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld пропускает входящий TCP %1: браузеры телефонов могут открыть страницу</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld не пропускает входящий UDP %1: телефоны не находятся</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>камера PipeWire %1 на месте</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor работает, но его камеры PipeWire %1 нет: программы, использующие портал камеры, её не видят</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>перезапустите Lumenor</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>камера PipeWire %1 появляется, пока работает Lumenor</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl установлен</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl отсутствует: Lumenor не может настроить запасной микрофон и проверить вход по умолчанию</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>аудиосервер: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire работает, но его служба PulseAudio (pipewire-pulse) не отвечает</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>нет доступного сервера PipeWire или PulseAudio: микрофон Lumenor не может появиться</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>микрофон Lumenor (%1) на месте</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>микрофон телефона включён, но микрофона Lumenor (%1) нет</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>выключите и снова включите микрофон; если его по-прежнему нет, выполните: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>микрофон Lumenor (%1) появляется, пока подключён телефон с включённым микрофоном</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>вход по умолчанию: %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>вход по умолчанию — микрофон Lumenor (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>вход по умолчанию — pipe-источник Lumenor: программы записывают телефон без спроса, а после остановки Lumenor — тишину</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>выберите свой микрофон входом по умолчанию или выполните: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>установите заголовки ядра для %1, затем выполните: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback установлен для ядра %1 (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback не собран для работающего ядра %1</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback не установлен</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS здесь не управляет v4l2loopback</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS собрал v4l2loopback %1 для ядра %2</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>ни одного ядра</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS собрал v4l2loopback %1 для %2, но не для работающего ядра %3</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback загружен</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback установлен, но не загружен</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback не загружен</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>сначала установите его (см. выше), затем выполните: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>выполните: %1, перезагрузитесь и зарегистрируйте ключ, когда будет предложено</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot включён: ядро отвергает модуль v4l2loopback, не подписанный зарегистрированным ключом</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot выключен или отсутствует: он не мешает загрузке модуля</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>не удалось прочитать состояние Secure Boot</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>если загрузка модуля завершается ошибкой «Key was rejected by service», %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>не удалось прочитать параметр exclusive_caps модуля v4l2loopback</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback работает с exclusive_caps=1, поэтому браузеры видят камеру</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback работает без exclusive_caps=1: Chrome и другие браузеры не видят камеру</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback не загружается при старте системы: после перезагрузки камеры нет, пока модуль не загрузят снова</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback загружается при старте системы без exclusive_caps=1</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback загружается при старте системы с exclusive_caps=1</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>UDP %1 здесь можно занять: сигналы телефонов могут приходить</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 занят Lumenor: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>TCP %1 здесь можно занять: браузеры телефонов могут открыть страницу</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 занят Lumenor: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1 занят программой %2: браузеры телефонов не могут открыть страницу</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>завершите %1 или выберите другой порт для браузеров телефонов в настройках</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>TCP %1 занять не удаётся (%2): браузеры телефонов не могут открыть страницу</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1 занят программой %2: телефоны не находятся</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>завершите %1 или подключитесь по адресу: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>UDP %1 занять не удаётся (%2): телефоны не находятся</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>найдите программу, которая его занимает: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>нет сетевого подключения, кроме loopback: телефон не может связаться с этим компьютером</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>подключите этот компьютер к той же сети, что и телефон</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>сеть: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>последний телефон (%1) находится в сети %2/%3 этого компьютера</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>последний телефон (%1) находится в другой подсети, чем этот компьютер: сигналы не проходят между подсетями</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>подключите оба устройства к одной сети или подключитесь по адресу: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>запущено больше одного Lumenor: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>закройте другой Lumenor или завершите его: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>второй Lumenor не запущен</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor не запущен</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor запущен: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>выполните: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>установите %1 менеджером пакетов вашего дистрибутива</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>Настройка</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>Проверить настройку</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>Находит, что мешает виртуальной камере, микрофону или поиску телефона на этом компьютере, и подсказывает, как это исправить.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>Копировать отчёт</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Проверка…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ок</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>внимание</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>сбой</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>Не удаётся сохранить настройки</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor не может записать %1 (папка только для чтения или диск заполнен). Изменения будут потеряны при закрытии Lumenor, а этот компьютер продолжит воспроизводить звук, пока он передаётся на телефон.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Некоторые изменения ещё не сохранены. Lumenor сохранит их, как только файл снова можно будет записать.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Показать Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Выйти</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Поиск обновлений…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>Не удалось проверить обновления — неверный манифест</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>Не удалось проверить обновления — ошибка сети</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>У вас последняя версия Lumenor</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>Доступно обновление %1 — посетите </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>Доступно обновление %1</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>Обновление %1 нужно установить вручную</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Ошибка загрузки</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>Ошибка загрузки — посетите </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Загрузка %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>Распаковка обновления %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Ошибка установки — не удаётся записать на диск</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>Проверка загрузки…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Проверка обновления не пройдена — размер не совпадает</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Проверка обновления не пройдена — не удаётся прочитать загрузку</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Проверка обновления не пройдена — контрольная сумма не совпадает</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Проверка обновления не пройдена — неверный ключ подписи</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Проверка обновления не пройдена — неверная подпись</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>Обновление %1 проверено и готово</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Ошибка установки — нечего устанавливать</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>Доступно обновление %1 — установите его с </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Ошибка установки — не удалось распаковать обновление</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Ошибка установки — пакет обновления повреждён</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Ошибка установки — программа обновления не найдена</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Ошибка установки — не удалось запустить программу обновления</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>Установка обновления %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Обновления предоставляет ваш дистрибутив</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>Виртуальная камера готова · %1 + PipeWire · клиентов: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>Виртуальная камера готова · только PipeWire · клиентов: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>Вывод камеры</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>Куда переключатель «Виртуальная камера» отправляет изображение</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>Устройство ядра (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>Оба</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>соединение отклонено</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>узел не найден</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>сеть недоступна</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>телефон закрыл соединение</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>нет ответа вовремя</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>соединение сброшено</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>не разрешено на этом компьютере</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>ошибка сети</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>Не удалось подключиться к %1 — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>Соединение с %1 потеряно — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>Нет ответа от %1 — открыто ли приложение Lumenor на телефоне?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» — не адрес; введите, например, 192.168.1.45 или 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>телефон вне локальной подсети</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>телефон перестал читать данные соединения</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>Вручную (%1)</translation>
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
            <translation>программно (GPU не найден)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>Подключиться к %1</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>Адрес телефона</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>Назад к настройкам</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Лицензии открытого ПО</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 построен на этих компонентах; каждый используется по лицензии, приведённой после него.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>Список лицензий отсутствует: файл %1 не найден. Переустановите %2, чтобы восстановить его.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Использовать браузер телефона</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Любой телефон станет камерой: отсканируйте код его приложением камеры</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>Сервер для телефонов не запускается: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>QR-код адреса сопряжения</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Откройте этот адрес на телефоне, один раз примите предупреждение о сертификате и нажмите «Включить»:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Адрес в коде</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>Новый код</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>«%1» сопряжён как камера</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Забыть</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Телефоны через браузер</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Отпечаток сертификата (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>Браузер телефона показывает этот отпечаток в предупреждении о сертификате; он не меняется, пока Lumenor хранит свой сертификат.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>Сопряжён %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Забыть</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>Телефоны через браузер ещё не сопряжены</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Включите «Использовать браузер телефона» на начальном экране и отсканируйте код</translation>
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
            <translation>Не удалось создать сертификат</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Перезапустить</translation>
        </message>
    </context>
</TS>
