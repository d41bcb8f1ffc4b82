<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>Vincular un dispositivo</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>Conecta tu teléfono</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 convierte cualquier teléfono en una cámara y un micrófono inalámbricos para este ordenador.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>Abre Lumenor en tu teléfono</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>Inicia la app móvil y mantenla en primer plano.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>Conéctate a la misma wifi</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>Los dos dispositivos deben estar en la misma red.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>Elígelo en la lista →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>Tu teléfono aparecerá a la derecha en unos segundos.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>Buscando en tu red…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Dispositivos disponibles</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Buscando…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Aún no se ha encontrado ningún teléfono</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>La detección automática está desactivada</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>O conéctate manualmente</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Conectando con %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>Cámara virtual lista · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>Cámara virtual inactiva · 0 clientes</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>Cámara virtual «%1» lista · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>Escribe su dirección</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>La detección automática está desactivada: escribe la dirección que muestra la app del teléfono o activa la detección.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>Elige Lumenor en tu programa de llamadas</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>En tu programa de llamadas, elige la cámara «Lumenor Camera» y el micrófono «Lumenor Microphone».</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>Reconectando con %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>Se perdió la conexión con %1</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>Próximo intento en %1 s · intento %2 de %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>Intentando · intento %1 de %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>Esperando a que %1 aparezca en la red</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>Reintentar ahora</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>Activar la detección</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>No hay ninguna cámara conectada</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>Conecta un teléfono con Lumenor para iniciar la transmisión en directo.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>Buscar dispositivos</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>Captura guardada en Imágenes/Lumenor</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>No se pudo guardar la captura</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Micrófono</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Captura</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Cámara virtual</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>Esperando vídeo de %1…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>Reducido a %1: este equipo no puede decodificar %2 en tiempo real</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>Mantén la app Lumenor abierta en el teléfono, con la cámara visible.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>Restablecer zoom</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>Volumen de reproducción</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>No disponible</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivada</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>En uso · clientes: %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Publicada · nada la lee todavía</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>Publicada en %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>CONECTADO</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Micrófono apagado — haz clic para activarlo</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Micrófono encendido — haz clic para silenciar</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>Aún no hay imagen que guardar — esperando vídeo</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>Zoom con + y − o Ctrl+rueda · 0 restablece</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Haz clic para restablecer</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>Conectar con %1</translation>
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
            <translation>Red</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Conexión</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Señal</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Latencia</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Tasa de bits</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>Tiempo activo</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Dispositivo</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>Batería</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>cargando</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>Lente</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>Captura</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>Control del dispositivo</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>Linterna</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>Flash trasero</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>Esta cámara no tiene flash</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>Bloqueo de enfoque</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>Congelar el autoenfoque</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>Bloqueo de exposición</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>Fija la exposición del teléfono</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>Alto rango dinámico</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>No compatible con este dispositivo</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>Relación de aspecto</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Completa</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>Cambiar cámara</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>Tocar para enfocar</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>Optimización</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>Tasa de bits adaptativa</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>Tasa de bits fijada por el teléfono</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Aceleración por hardware</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Vídeo decodificado en la CPU</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Resolución adaptativa</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Baja el tamaño si hay retraso</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Mejora con poca luz</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>No se aplica aclarado</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Reducción de ruido</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>No se aplica reducción de ruido</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>Imagen en espejo</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>Voltear horizontalmente</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>Perfil de color</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>Frecuencia de audio</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>Desconectar dispositivo</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Trasera</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Frontal</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>Gran angular</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>Ultra gran angular</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>Teleobjetivo</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>Aún no disponible: la imagen conserva los colores del teléfono; no se aplica ninguna conversión de perfil.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>Fijo: el micrófono del teléfono se publica a 48 kHz.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Aún no disponible: la app del teléfono fija su propia tasa de bits y la transmisión no puede pedir otra.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Aún no disponible: el vídeo se decodifica en la CPU; no se usa ningún motor de vídeo de la GPU.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Aún no disponible: la resolución solo cambia cuando eliges una.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Aún no disponible: la imagen se transmite tal como la toma el teléfono.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>Preferencias de motor, red y apariencia de %1.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>Motor de transmisión</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Aceleración por hardware</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>Usar el codificador de la GPU (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>Codificación de vídeo por GPU: codifica la señal de la cámara virtual en la GPU (NVENC / VideoToolbox). Desactivado = codificación en la CPU.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>Procesamiento por GPU</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>Activo: %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>Procesamiento de imagen y filtros</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>Procesamiento de imagen y filtros acelerados por GPU: CUDA en NVIDIA, cómputo Vulkan en AMD/Intel. Desactivado = CPU.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>Protocolo de transmisión</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>H.264 se negocia automáticamente si el teléfono lo admite</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>Perfil del codificador</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>Calidad de imagen frente a ancho de banda; se aplica al instante</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Equilibrado</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>Resolución máx. de salida</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>Límite de la cámara virtual</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>Intervalo de fotogramas clave</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>Frecuencia de fotogramas I en H.264/H.265; sin efecto en MJPEG</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>Fotogramas en búfer</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>Retrasa la imagen N fotogramas para suavizar la inestabilidad de la red</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>No</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 fotogramas</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>Detección automática</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>Anunciar este ordenador a los teléfonos cercanos</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>Puerto de escucha</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>Socket TCP de la transmisión; se aplica en la próxima conexión</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>Reconexión automática</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>Volver a vincular si un dispositivo se desconecta</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>Limitar a la subred local</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>Permitir solo dispositivos de la misma red</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>Canal de actualización</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>Estable recibe versiones probadas · Beta las recibe antes</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>Estable</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>Beta</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>Actualizaciones automáticas</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>Descargar nuevas versiones en segundo plano</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>Frecuencia de comprobación</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>Cada cuánto busca %1 actualizaciones</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>Al iniciar</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>A diario</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Actualizado</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>Instalación gestionada: actualiza desde %1</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Comprobando…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>Comprobar</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>Aspecto del estudio</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>Idioma de la aplicación</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Color de acento</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>Resaltados y estados activos</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>Superposición de telemetría</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>Tasa de bits, FPS y latencia en el visor</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>Barra lateral compacta</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>Navegación y lista de dispositivos más compactas</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Abrir al iniciar sesión</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Iniciar Lumenor en segundo plano</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Sitio web de Lumenor</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>Versión %1 · compilación %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Entorno de Qt</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>Framework multiplataforma</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>Entorno de CUDA</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>Plataforma de computación paralela de NVIDIA</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>Renderizador</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>Motor gráfico</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Licencias de código abierto</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>Componentes de terceros</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Vídeo decodificado en la CPU</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>Codificación de vídeo en GPU mediante VA-API (Intel, AMD) o NVENC (NVIDIA). Desactivado = solo CPU.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Violeta</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>Reducir %1</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>Aumentar %1</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>Aún no disponible: la app del teléfono elige su intervalo de fotogramas clave y el flujo no permite pedir otro.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>Idioma: %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>No se pudo abrir ningún navegador: visita %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Aún no disponible: el vídeo se decodifica en la CPU; no se usa ningún motor de vídeo de la GPU.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 aún no está disponible: los teléfonos envían MJPEG o H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Escuchar los teléfonos que se anuncian en esta red</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>Fuerte</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>Buena</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Débil</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>Muy mala</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>En directo</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Fuentes</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>Buscando</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>Otros dispositivos</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Dispositivos disponibles</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Aún no se ha encontrado ningún teléfono</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>Conectar manualmente</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>Vincular un dispositivo</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Conectando con %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» no es una dirección: escribe una como 192.168.1.45 o 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>¿Cambiar de %1 a %2?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Cambiar</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>Mantener %1</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>Conecta un teléfono para transmitir su micrófono</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>Actualiza la app del teléfono para transmitir audio</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>Silenciado · PCM 48 kHz</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>Permite el acceso al micrófono en el teléfono</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>En directo · PCM 48 kHz mono</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>Esperando el audio del teléfono…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>No se encontró ningún dispositivo de salida que capturar en este ordenador</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>Sonando en el teléfono: altavoz inalámbrico</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>Reproduce en el teléfono lo que suena en este ordenador</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Fuentes</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>Cómo este ordenador capta, mezcla y reproduce el audio. El teléfono conectado ya está vinculado: no hace falta volver a vincularlo.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Entradas</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1: micrófono</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>Micrófono del teléfono</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>Volumen de entrada</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>Ganancia por software del micrófono del teléfono</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>Captura de aplicación</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>Capturar el audio de una sola app</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>Elegir app</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>Dispositivo de bucle</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>Elígelo como micrófono en cualquier app</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>Aparece mientras el micrófono del teléfono está activo</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>Procesamiento</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>Frecuencia de muestreo</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>Reloj del mezclador</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>Tamaño del búfer</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>Menor = menos retardo</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Débil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>Desfase A/V</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>Ajustar el audio respecto al vídeo</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>Canales</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>Mono carga menos la red</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Mono</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>Estéreo</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>Puerta de ruido</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>Silenciar la señal por debajo de un umbral</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>Altavoz del teléfono</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>Capturar el audio del sistema</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>Reproducir también en este ordenador</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>Los altavoces de este ordenador siguen sonando durante la transmisión</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>Solo el teléfono: este ordenador se silencia durante la transmisión</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>Salida y monitorización</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>Dispositivo de salida</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>Dónde suena el retorno</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>Volumen del altavoz</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>Nivel de la señal enviada al teléfono</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>Silenciar el retorno al hablar</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>Evita el eco en las llamadas</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Elegir una sola aplicación aún no está disponible en Linux: «Capturar audio del sistema» envía todo lo que reproduce este equipo.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>Fijo: el micrófono del teléfono se publica a 48 kHz, la frecuencia que envía el teléfono.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>Lo fija el servidor de audio: PipeWire elige el búfer de cada programa que graba.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>Fijo: el teléfono envía un canal, publicado como micrófono mono.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>Aún no disponible: el micrófono del teléfono se transmite sin procesar.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>Aún no disponible: el audio al altavoz del teléfono nunca se silencia solo.</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>El teléfono dejó de leer la conexión</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>El teléfono está fuera de la subred local</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>La conexión del teléfono rechazó un mensaje</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>carga primero v4l2loopback (ver arriba)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>no existe ningún dispositivo de cámara v4l2loopback (/dev/video*)</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>dispositivo de cámara: %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>puedes leer y escribir en %1</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>no puedes leer y escribir en %1 (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>ejecuta: %1 y luego cierra la sesión y vuelve a entrar</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>ningún otro programa tiene abierto %1</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 está abierto en: %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(no se pudieron revisar los programas de otros usuarios)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>no se pudo leer el formato de %1</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>corrige primero el acceso al dispositivo (ver arriba)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>ningún programa ha fijado aún un formato en %1</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>ningún consumidor retiene el formato de %1 (ahora %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>el programa que usa la cámara</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>cierra %1, inicia primero Lumenor y luego vuelve a abrir la cámara en %1</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 está retenido en %2 en %3, no en YUYV: Lumenor no puede alimentarlo</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%3 retiene %1 en %2; Lumenor escribe hasta %4 y encaja la imagen con bandas negras</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%3 retiene %1 en %2, el tamaño que escribe Lumenor</translation>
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
            <translation>no hay ninguna herramienta de cortafuegos (nft, ufw, firewall-cmd) instalada</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>no se pudieron leer las reglas de %1 sin root</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>para revisarlas también, ejecuta: %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>no se pudieron leer las reglas de nftables: %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>las reglas de nftables descartan el UDP %1 entrante: no se encuentran los teléfonos</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>las reglas de nftables descartan el TCP saliente al puerto %1: la transmisión no puede conectarse</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>permite el TCP saliente al puerto %1 en tu cadena de salida de nftables</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>las reglas de nftables dejan entrar el UDP %1 y salir el TCP %2</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>no se pudieron leer las reglas de ufw: %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw está inactivo</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw descarta el UDP %1 entrante: no se encuentran los teléfonos</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw descarta el TCP saliente al puerto %1: la transmisión no puede conectarse</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw deja entrar el UDP %1 y salir el TCP %2</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld no está en ejecución</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld deja entrar el UDP %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>las reglas de nftables descartan el TCP %1 entrante: los navegadores de los teléfonos no pueden llegar a la página</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>las reglas de nftables dejan entrar el TCP %1: los navegadores de los teléfonos pueden llegar a la página</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw descarta el TCP %1 entrante: los navegadores de los teléfonos no pueden llegar a la página</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw deja entrar el TCP %1: los navegadores de los teléfonos pueden llegar a la página</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld no deja entrar el TCP %1: los navegadores de los teléfonos no pueden llegar a la página</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld deja entrar el TCP %1: los navegadores de los teléfonos pueden llegar a la página</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld no deja entrar el UDP %1: no se encuentran los teléfonos</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>la cámara PipeWire %1 está presente</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor está en ejecución, pero falta su cámara PipeWire %1: los programas que usan el portal de cámara no la ven</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>reinicia Lumenor</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>la cámara PipeWire %1 aparece mientras Lumenor está en ejecución</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl está instalado</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>falta pactl: Lumenor no puede preparar su micrófono de reserva ni revisar la entrada predeterminada</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>servidor de audio: %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire está en ejecución, pero su servicio PulseAudio (pipewire-pulse) no responde</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>no se puede acceder a ningún servidor PipeWire o PulseAudio: el micrófono de Lumenor no puede aparecer</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>el micrófono de Lumenor (%1) está presente</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>el micrófono del teléfono está activado, pero falta el micrófono de Lumenor (%1)</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>desactiva y vuelve a activar el micrófono; si sigue faltando, ejecuta: %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>el micrófono de Lumenor (%1) aparece mientras haya conectado un teléfono con el micrófono activado</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>la entrada predeterminada es %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>la entrada predeterminada es el micrófono de Lumenor (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>la entrada predeterminada es la fuente pipe de Lumenor: los programas graban el teléfono sin que se lo pidas, y silencio en cuanto Lumenor se detiene</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>elige tu propio micrófono como entrada predeterminada, o ejecuta: %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>instala las cabeceras del kernel para %1 y luego ejecuta: %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback está instalado para el kernel %1 (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback no está compilado para el kernel en ejecución %1</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback no está instalado</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS no gestiona v4l2loopback aquí</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS ha compilado v4l2loopback %1 para el kernel %2</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>ningún kernel</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS tiene v4l2loopback %1 compilado para %2, no para el kernel en ejecución %3</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback está cargado</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback está instalado pero no cargado</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback no está cargado</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>instálalo primero (ver arriba) y luego ejecuta: %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>ejecuta: %1, reinicia y registra la clave cuando se te pida</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot está activado: el kernel rechaza un módulo v4l2loopback que no esté firmado con una clave registrada</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot está desactivado o no existe: no impide que se cargue el módulo</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>no se pudo leer el estado de Secure Boot</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>si la carga del módulo falla con «Key was rejected by service», %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>no se pudo leer el ajuste exclusive_caps de v4l2loopback</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback funciona con exclusive_caps=1, así que los navegadores muestran la cámara</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback funciona sin exclusive_caps=1: Chrome y otros navegadores no muestran la cámara</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback no está configurado para cargarse al arrancar: tras reiniciar, la cámara desaparece hasta que se vuelva a cargar</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback se carga al arrancar sin exclusive_caps=1</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback se carga al arrancar con exclusive_caps=1</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>se puede enlazar UDP %1 aquí: las balizas de los teléfonos pueden llegar</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>Lumenor ocupa UDP %1: %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>se puede enlazar TCP %1 aquí: los navegadores de los teléfonos pueden llegar a la página</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>Lumenor ocupa TCP %1: %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>%2 ocupa TCP %1: los navegadores de los teléfonos no pueden llegar a la página</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>cierra %1, o elige otro puerto para los navegadores de los teléfonos en Ajustes</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>no se puede enlazar TCP %1 (%2): los navegadores de los teléfonos no pueden llegar a la página</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>%2 ocupa UDP %1: no se encuentran los teléfonos</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>cierra %1, o conéctate por dirección: %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>no se puede enlazar UDP %1 (%2): no se encuentran los teléfonos</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>busca el programa que lo ocupa con: %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>no hay conexión de red aparte de loopback: un teléfono no puede llegar a este ordenador</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>conecta este ordenador a la misma red que el teléfono</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>red: %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>el último teléfono (%1) está en la red %2/%3 de este ordenador</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>el último teléfono (%1) está en una subred distinta de la de este ordenador: las balizas no cruzan subredes</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>pon ambos en la misma red, o conéctate por dirección: %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>hay más de un Lumenor en ejecución: %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>cierra el otro Lumenor, o termínalo: %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>no hay un segundo Lumenor en ejecución</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor no está en ejecución</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor está en ejecución: %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>ejecuta: %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>instala %1 con el gestor de paquetes de tu distribución</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>Comprobar configuración</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>Encuentra qué impide la cámara virtual, el micrófono o la detección del teléfono en este ordenador, y cómo solucionarlo.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>Copiar informe</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Comprobando…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>aviso</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>fallo</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>No se pueden guardar los ajustes</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor no puede escribir %1 (carpeta de solo lectura o disco lleno). Los cambios se perderán al cerrar Lumenor, y este ordenador sigue reproduciendo su sonido mientras se envía al teléfono.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Algunos cambios aún no se han guardado. Lumenor los guarda en cuanto se pueda volver a escribir el archivo.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Mostrar Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Buscando actualizaciones…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>No se pudo buscar actualizaciones — manifiesto no válido</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>No se pudo buscar actualizaciones — error de red</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor está actualizado</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>Actualización %1 disponible — visite </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>La actualización %1 está disponible</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>La actualización %1 requiere instalación manual</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Error en la descarga</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>Error en la descarga — visite </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Descargando %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>Descomprimiendo la actualización %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Error en la instalación — no se puede escribir en el disco</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>Verificando la descarga…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Error al verificar la actualización — el tamaño no coincide</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Error al verificar la actualización — no se puede leer la descarga</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Error al verificar la actualización — la suma de comprobación no coincide</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Error al verificar la actualización — clave de firma no válida</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Error al verificar la actualización — firma no válida</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>Actualización %1 verificada y lista</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Error en la instalación — no hay nada preparado</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>La actualización %1 está disponible — instálela desde </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Error en la instalación — no se pudo descomprimir la actualización</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Error en la instalación — el paquete de actualización está dañado</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Error en la instalación — no se encontró el asistente de actualización</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Error en la instalación — no se pudo iniciar el asistente de actualización</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>Instalando la actualización %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Las actualizaciones las proporciona su distribución</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>Cámara virtual lista · %1 + PipeWire · clientes: %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>Cámara virtual lista · solo PipeWire · clientes: %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>Salida de cámara</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>Adónde envía la imagen el interruptor Cámara virtual</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>Dispositivo del kernel (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>Ambos</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>conexión rechazada</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>host no encontrado</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>red inaccesible</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>el teléfono cerró la conexión</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>sin respuesta a tiempo</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>la conexión se restableció</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>no permitido en este equipo</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>error de red</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>No se pudo conectar con %1 — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>Se perdió la conexión con %1 — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>Sin respuesta de %1 — ¿está abierta la app Lumenor en el teléfono?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>«%1» no es una dirección: escribe una como 192.168.1.45 o 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>el teléfono está fuera de la subred local</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>el teléfono dejó de leer la conexión</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>Manual (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · navegador</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>Teléfono por navegador</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>software (no se encontró GPU)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>Conectar con %1</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>Dirección del teléfono</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>Volver a los ajustes</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Licencias de código abierto</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 se basa en estos componentes; cada uno se usa bajo la licencia que lo sigue.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>Falta la lista de licencias: no se encontró %1. Reinstala %2 para recuperarla.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Usar el navegador de un teléfono</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Cualquier teléfono se convierte en la cámara: escanea el código con su app de cámara</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>El servidor para teléfonos no puede iniciarse: %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>Código QR de la dirección de vinculación</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Abre esta dirección en el teléfono, acepta una vez el aviso del certificado y toca Iniciar:</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Dirección que indica el código</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>Código nuevo</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>«%1» vinculado como cámara</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Olvidar</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Teléfonos por navegador</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Huella del certificado (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>El navegador del teléfono muestra esta huella en el aviso del certificado; no cambia mientras Lumenor conserve su certificado.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>Vinculado el %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Olvidar</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>Aún no hay teléfonos vinculados por navegador</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Activa «Usar el navegador de un teléfono» en la pantalla de inicio y escanea su código</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>Teléfono por navegador</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>No se pudo crear el certificado</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Reiniciar ahora</translation>
        </message>
    </context>
</TS>
