<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>Associer un appareil</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>Connectez votre téléphone</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 transforme n’importe quel téléphone en caméra et micro sans fil pour cet ordinateur.</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>Ouvrez Lumenor sur votre téléphone</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>Lancez l’application mobile et gardez-la au premier plan.</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>Rejoignez le même Wi-Fi</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>Les deux appareils doivent être sur le même réseau.</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>Choisissez-le dans la liste →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>Votre téléphone apparaît à droite en quelques secondes.</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>Recherche sur votre réseau…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Appareils disponibles</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Recherche…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Aucun téléphone trouvé pour l’instant</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>La détection automatique est désactivée</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>Ou connectez-vous manuellement</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Connexion à %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>Caméra virtuelle prête · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>Caméra virtuelle inactive · 0 client</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>Caméra virtuelle « %1 » prête · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>Saisissez son adresse</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>La détection automatique est désactivée : saisissez l'adresse affichée par l'app du téléphone, ou activez la détection.</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>Choisissez Lumenor dans votre logiciel d'appel</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>Dans votre logiciel d'appel, choisissez la caméra « Lumenor Camera » et le micro « Lumenor Microphone ».</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>Reconnexion à %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>Connexion perdue avec %1</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>Prochaine tentative dans %1 s · tentative %2 sur %3</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>Tentative en cours · %1 sur %2</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>En attente de %1 sur le réseau</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>Activer la détection</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>Aucune caméra connectée</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>Connectez un téléphone exécutant Lumenor pour lancer le flux en direct.</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>Rechercher des appareils</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>Capture enregistrée dans Images/Lumenor</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>Impossible d’enregistrer la capture</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Micro</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Capture</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Caméra virtuelle</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>En attente de la vidéo de %1…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>Abaissé à %1 — cet ordinateur ne peut pas décoder %2 en temps réel</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>Gardez l'app Lumenor ouverte sur le téléphone, caméra affichée.</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>Réinitialiser le zoom</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>Volume de lecture</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Indisponible</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivée</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>En lecture · clients : %1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>Publiée · rien ne la lit encore</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>Publiée sur %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>CONNECTÉ</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>Micro coupé — cliquez pour l'activer</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>Micro actif — cliquez pour le couper</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>Aucune image à enregistrer pour l'instant — en attente de la vidéo</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>Zoom avec + et − ou Ctrl+molette · 0 réinitialise</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>Cliquez pour réinitialiser</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>Se connecter à %1</translation>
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
            <translation>Réseau</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Connexion</translation>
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
            <translation>Latence</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Débit</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>IPS</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Appareil</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>Batterie</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>en charge</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>Objectif</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>Capture</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>Commandes de l’appareil</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>Lampe</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>Flash arrière</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>Cette caméra n'a pas de flash</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>Verrouillage mise au point</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>Figer l’autofocus</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>Verrouillage exposition</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>Fige l'exposition du téléphone</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>Plage dynamique étendue</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>Non pris en charge sur cet appareil</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>Format d’image</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Plein</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>Changer d’objectif</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>Toucher pour mettre au point</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>Optimisation</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>Débit adaptatif</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>Débit fixé par le téléphone</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Accélération matérielle</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Vidéo décodée par le CPU</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>Résolution adaptative</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>Taille réduite si le décodage traîne</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>Boost basse lumière</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>Aucun éclaircissement appliqué</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>Réduction du bruit</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>Aucun débruitage appliqué</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>Image miroir</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>Retourner horizontalement</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>Profil colorimétrique</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>Fréquence audio</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>Déconnecter l’appareil</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Arrière</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>Grand angle</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>Ultra grand angle</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>Téléobjectif</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>Pas encore disponible : l'image garde les couleurs du téléphone, sans conversion de profil.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>Fixe : le micro du téléphone est publié à 48 kHz.</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>Pas encore disponible : l'application du téléphone choisit son propre débit, et le flux ne peut pas en demander un autre.</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Pas encore disponible : la vidéo est décodée par le processeur ; aucun moteur vidéo GPU n'est utilisé.</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>Pas encore disponible : la résolution ne change que lorsque vous en choisissez une.</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>Pas encore disponible : l'image est transmise telle que le téléphone la prend.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Logiciel</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>Préférences de moteur, de réseau et d’apparence de %1.</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>Moteur de flux</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>Accélération matérielle</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>Utiliser l’encodeur GPU (VideoToolbox / NVENC)</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>Encodage vidéo GPU — encode le flux de la caméra virtuelle sur le GPU (NVENC / VideoToolbox). Désactivé = encodage par le processeur.</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>Traitement GPU</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>Actif : %1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>Traitement d’image et filtres</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>Traitement d’image et filtres accélérés par GPU — CUDA sur NVIDIA, calcul Vulkan sur AMD/Intel. Désactivé = processeur.</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>Protocole de flux</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>Le H.264 est négocié automatiquement si le téléphone le prend en charge</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>Préréglage d’encodage</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>Qualité d’image ou bande passante — appliqué en direct au flux</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualité</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Équilibré</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>Résolution de sortie max.</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>Plafond de la caméra virtuelle</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>Intervalle d’images clés</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>Fréquence des images I en H.264/H.265 — sans effet en MJPEG</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>Images en tampon</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>Retarde l’affichage de N images pour lisser la gigue réseau</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 images</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Réseau</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>Détection automatique</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>Signaler cet ordinateur aux téléphones à proximité</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>Port d’écoute</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>Socket TCP du flux — appliqué à la prochaine connexion</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>Reconnexion auto</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>Réassocier quand un appareil décroche</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>Limiter au sous-réseau local</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>N’autoriser que les appareils du même réseau</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>Canal de mise à jour</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>Stable reçoit les versions testées · Bêta les reçoit en avance</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>Stable</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>Bêta</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>Mises à jour automatiques</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>Télécharger les nouvelles versions en arrière-plan</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>Fréquence de vérification</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>À quelle fréquence %1 recherche des mises à jour</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>Au lancement</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Chaque jour</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Chaque semaine</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>À jour</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>Installation gérée — mettre à jour depuis %1</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Vérification…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>Vérifier</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>Apparence du studio</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>Langue d’affichage de l’application</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Couleur d’accent</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>Mises en évidence et états actifs</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>Superposition de télémétrie</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>Débit, IPS et latence sur le viseur</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>Barre latérale compacte</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>Navigation et liste d’appareils plus denses</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Lancer à l’ouverture de session</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>Démarrer Lumenor en arrière-plan</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Site web de Lumenor</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>Version %1 · build %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Environnement Qt</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>Framework multiplateforme</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>Environnement CUDA</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>Plateforme de calcul parallèle de NVIDIA</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>Rendu</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>Moteur graphique</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Licences open source</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>Composants tiers</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>Vidéo décodée par le CPU</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>Codage vidéo sur GPU via VA-API (Intel, AMD) ou NVENC (NVIDIA). Désactivé = CPU uniquement.</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Violet</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>Diminuer : %1</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>Augmenter : %1</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>Pas encore disponible : l'app du téléphone choisit son intervalle d'images clés et le flux ne permet pas d'en demander un autre.</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>Langue : %1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>Aucun navigateur n'a pu être ouvert — rendez-vous sur %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>Pas encore disponible : la vidéo est décodée par le processeur ; aucun moteur vidéo GPU n'est utilisé.</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 n'est pas encore disponible : les téléphones envoient du MJPEG ou du H.264.</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>Écouter les téléphones qui s'annoncent sur ce réseau</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>Fort</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>Correct</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Faible</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>Très faible</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Vue en direct</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Sources</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Appareils</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>Recherche</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>Autres appareils</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>Appareils disponibles</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>Aucun téléphone trouvé pour l’instant</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>Connexion manuelle</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>Associer un appareil</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Connexion à %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>« %1 » n'est pas une adresse — saisissez par exemple 192.168.1.45 ou 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>Passer de %1 à %2 ?</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>Changer</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>Garder %1</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>Connectez un téléphone pour diffuser son micro</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>Mettez à jour l’application du téléphone pour diffuser l’audio</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>Coupé · PCM 48 kHz</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>Autorisez l’accès au micro sur le téléphone</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>En direct · PCM 48 kHz mono</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>En attente de l’audio du téléphone…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>Aucun périphérique de sortie à capturer sur cet ordinateur</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>Lecture sur le téléphone — haut-parleur sans fil</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>Lire sur le téléphone ce que vous entendez sur cet ordinateur</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>Sources</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>Comment cet ordinateur capture, mixe et restitue l’audio. Le téléphone connecté est déjà associé — inutile de le réassocier.</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Entrée</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Entrées</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — Micro</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>Micro du téléphone</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>Volume d’entrée</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>Gain logiciel du micro du téléphone</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>Capture d’application</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>Capturer l’audio d’une seule application</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>Choisir</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>Périphérique de bouclage</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>À choisir comme micro dans n’importe quelle application</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>Apparaît quand le micro du téléphone est actif</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>Traitement</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>Fréquence d’échantillonnage</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>Horloge du mixeur</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>Taille du tampon</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>Plus petit = moins de délai</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Faible</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Élevé</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>Décalage A/V</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>Décaler l’audio par rapport à la vidéo</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>Canaux</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>Le mono allège le réseau</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Mono</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>Stéréo</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>Noise gate</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>Couper le signal sous un seuil</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>Haut-parleur du téléphone</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>Capturer le son du système</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>Lire aussi sur cet ordinateur</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>Les haut-parleurs de cet ordinateur restent actifs pendant la diffusion</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>Téléphone seul — cet ordinateur se tait pendant la diffusion</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>Sortie et écoute</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>Périphérique de sortie</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>Où le retour est diffusé</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Par défaut du système</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>Volume du haut-parleur</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>Niveau du signal envoyé au téléphone</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>Couper l’écoute pendant la parole</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>Éviter l’écho pendant les appels</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Le choix d'une seule application n'est pas encore disponible sous Linux : « Capturer l'audio système » envoie tout ce que joue cet ordinateur.</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>Fixe : le micro du téléphone est publié à 48 kHz, la fréquence envoyée par le téléphone.</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>Défini par le serveur audio : PipeWire choisit le tampon de chaque programme qui enregistre.</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>Fixe : le téléphone envoie un seul canal, publié comme micro mono.</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>Pas encore disponible : le micro du téléphone est transmis sans traitement.</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>Pas encore disponible : le son envoyé au haut-parleur du téléphone n'est jamais coupé de lui-même.</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>Le téléphone a cessé de lire la connexion</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>Le téléphone est hors du sous-réseau local</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>La connexion du téléphone a refusé un message</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>chargez d’abord v4l2loopback (voir plus haut)</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>aucun périphérique caméra v4l2loopback (/dev/video*) n’existe</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>périphérique caméra : %1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>%1 est lisible et inscriptible pour vous</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>%1 n’est pas lisible et inscriptible pour vous (%2)</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>exécutez : %1, puis fermez la session et rouvrez-la</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>aucun autre programme n’a ouvert %1</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 est ouvert dans : %2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>(les programmes des autres utilisateurs n’ont pas pu être examinés)</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>le format de %1 n’a pas pu être lu</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>corrigez d’abord l’accès au périphérique (voir plus haut)</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>aucun programme n’a encore fixé de format sur %1</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>aucun consommateur ne bloque le format de %1 (actuellement %2)</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>le programme qui utilise la caméra</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>fermez %1, démarrez d’abord Lumenor, puis rouvrez la caméra dans %1</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 est bloqué en %2 au format %3, pas YUYV : Lumenor ne peut pas l’alimenter</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%1 est bloqué en %2 par %3 ; Lumenor écrit jusqu’à %4 et y ajuste l’image avec des bandes noires</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%1 est bloqué en %2 par %3, la taille qu’écrit Lumenor</translation>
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
            <translation>aucun outil de pare-feu (nft, ufw, firewall-cmd) n’est installé</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>les règles %1 n’ont pas pu être lues sans root</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>pour les vérifier aussi, exécutez : %1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>les règles nftables n’ont pas pu être lues : %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>les règles nftables rejettent l’UDP %1 entrant : les téléphones ne sont pas trouvés</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>les règles nftables rejettent le TCP sortant vers le port %1 : le flux ne peut pas se connecter</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>autorisez le TCP sortant vers le port %1 dans votre chaîne de sortie nftables</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>les règles nftables laissent entrer l’UDP %1 et sortir le TCP %2</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>les règles ufw n’ont pas pu être lues : %1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw est inactif</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw rejette l’UDP %1 entrant : les téléphones ne sont pas trouvés</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw rejette le TCP sortant vers le port %1 : le flux ne peut pas se connecter</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw laisse entrer l’UDP %1 et sortir le TCP %2</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld ne fonctionne pas</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld laisse entrer l’UDP %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>les règles nftables rejettent le TCP %1 entrant : les navigateurs des téléphones ne peuvent pas atteindre la page</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>les règles nftables laissent entrer le TCP %1 : les navigateurs des téléphones peuvent atteindre la page</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw rejette le TCP %1 entrant : les navigateurs des téléphones ne peuvent pas atteindre la page</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw laisse entrer le TCP %1 : les navigateurs des téléphones peuvent atteindre la page</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld ne laisse pas entrer le TCP %1 : les navigateurs des téléphones ne peuvent pas atteindre la page</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld laisse entrer le TCP %1 : les navigateurs des téléphones peuvent atteindre la page</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld ne laisse pas entrer l’UDP %1 : les téléphones ne sont pas trouvés</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>la caméra PipeWire %1 est présente</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor fonctionne, mais sa caméra PipeWire %1 est absente : les programmes qui passent par le portail caméra ne la voient pas</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>redémarrez Lumenor</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>la caméra PipeWire %1 apparaît tant que Lumenor fonctionne</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl est installé</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>pactl est absent : Lumenor ne peut ni créer son micro de secours ni vérifier l’entrée par défaut</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>serveur audio : %1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire fonctionne, mais son service PulseAudio (pipewire-pulse) ne répond pas</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>aucun serveur PipeWire ou PulseAudio n’est joignable : le micro Lumenor ne peut pas apparaître</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>le micro Lumenor (%1) est présent</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>le micro du téléphone est activé, mais le micro Lumenor (%1) est absent</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>désactivez puis réactivez le micro ; s’il reste absent, exécutez : %1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>le micro Lumenor (%1) apparaît tant qu’un téléphone dont le micro est activé est connecté</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>l’entrée par défaut est %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>l’entrée par défaut est le micro Lumenor (%1)</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>l’entrée par défaut est la source pipe de Lumenor : les programmes enregistrent le téléphone sans qu’on le leur demande, puis du silence dès que Lumenor s’arrête</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>choisissez votre propre micro comme entrée par défaut, ou exécutez : %1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>installez les en-têtes du noyau pour %1, puis exécutez : %2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback est installé pour le noyau %1 (%2)</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback n’est pas compilé pour le noyau en cours %1</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback n’est pas installé</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS ne gère pas v4l2loopback ici</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS a compilé v4l2loopback %1 pour le noyau %2</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>aucun noyau</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS a compilé v4l2loopback %1 pour %2, pas pour le noyau en cours %3</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback est chargé</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback est installé mais pas chargé</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback n’est pas chargé</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>installez-le d’abord (voir plus haut), puis exécutez : %1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>exécutez : %1, redémarrez et enrôlez la clé quand cela vous est demandé</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot est activé : le noyau refuse un module v4l2loopback qui n’est pas signé avec une clé enrôlée</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot est désactivé ou absent : il n’empêche pas le chargement du module</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>l’état de Secure Boot n’a pas pu être lu</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>si le chargement du module échoue avec « Key was rejected by service », %1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>le réglage exclusive_caps de v4l2loopback n’a pas pu être lu</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback tourne avec exclusive_caps=1, les navigateurs listent donc la caméra</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback tourne sans exclusive_caps=1 : Chrome et les autres navigateurs ne listent pas la caméra</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback n’est pas chargé au démarrage : après un redémarrage, la caméra disparaît jusqu’à ce qu’il soit rechargé</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback est chargé au démarrage sans exclusive_caps=1</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback est chargé au démarrage avec exclusive_caps=1</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>l’UDP %1 peut être lié ici : les balises des téléphones peuvent arriver</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>l’UDP %1 est tenu par Lumenor : %2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>le TCP %1 peut être lié ici : les navigateurs des téléphones peuvent atteindre la page</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>le TCP %1 est tenu par Lumenor : %2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>le TCP %1 est pris par %2 : les navigateurs des téléphones ne peuvent pas atteindre la page</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>arrêtez %1, ou choisissez un autre port pour les navigateurs des téléphones dans les Réglages</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>le TCP %1 ne peut pas être lié (%2) : les navigateurs des téléphones ne peuvent pas atteindre la page</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>l’UDP %1 est pris par %2 : les téléphones ne sont pas trouvés</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>arrêtez %1, ou connectez-vous par adresse : %2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>l’UDP %1 ne peut pas être lié (%2) : les téléphones ne sont pas trouvés</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>trouvez le programme qui le tient avec : %1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>aucune connexion réseau hors boucle locale : un téléphone ne peut pas joindre cet ordinateur</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>connectez cet ordinateur au même réseau que le téléphone</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>réseau : %1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>le dernier téléphone (%1) est sur le réseau %2/%3 de cet ordinateur</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>le dernier téléphone (%1) est sur un autre sous-réseau que cet ordinateur : les balises ne traversent pas les sous-réseaux</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>mettez les deux sur le même réseau, ou connectez-vous par adresse : %1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>plusieurs Lumenor fonctionnent : %1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>fermez l’autre Lumenor, ou arrêtez-le : %1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>aucun second Lumenor ne fonctionne</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor ne fonctionne pas</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor fonctionne : %1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>exécutez : %1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>installez %1 avec le gestionnaire de paquets de votre distribution</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>Vérifier la configuration</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>Trouve ce qui empêche la caméra virtuelle, le micro ou la détection du téléphone sur cet ordinateur, et comment y remédier.</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>Copier le rapport</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Vérification…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>alerte</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>échec</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>Impossible d’enregistrer les réglages</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor ne peut pas écrire %1 (dossier en lecture seule ou disque plein). Les modifications seront perdues à la fermeture de Lumenor, et cet ordinateur continue de jouer son son pendant qu’il est envoyé au téléphone.</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>Certaines modifications ne sont pas encore enregistrées. Lumenor les enregistre dès que le fichier peut de nouveau être écrit.</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>Afficher Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>Recherche de mises à jour…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>Impossible de rechercher les mises à jour — manifeste invalide</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>Impossible de rechercher les mises à jour — erreur réseau</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor est à jour</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>Mise à jour %1 disponible — rendez-vous sur </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>La mise à jour %1 est disponible</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>La mise à jour %1 doit être installée manuellement</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Échec du téléchargement</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>Échec du téléchargement — rendez-vous sur </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Téléchargement de %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>Décompression de la mise à jour %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>Échec de l’installation — impossible d’écrire sur le disque</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>Vérification du téléchargement…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>Échec de la vérification — taille incorrecte</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>Échec de la vérification — téléchargement illisible</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>Échec de la vérification — somme de contrôle incorrecte</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>Échec de la vérification — clé de signature invalide</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>Échec de la vérification — signature invalide</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>Mise à jour %1 vérifiée et prête</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>Échec de l’installation — rien n’est prêt</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>La mise à jour %1 est disponible — installez-la depuis </translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>Échec de l’installation — impossible de décompresser la mise à jour</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>Échec de l’installation — paquet de mise à jour défectueux</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>Échec de l’installation — programme de mise à jour introuvable</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>Échec de l’installation — impossible de lancer le programme de mise à jour</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>Installation de la mise à jour %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>Les mises à jour sont fournies par votre distribution</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>Caméra virtuelle prête · %1 + PipeWire · clients : %2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>Caméra virtuelle prête · PipeWire seul · clients : %1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>Sortie caméra</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>Où l’interrupteur Caméra virtuelle envoie l’image</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>Périphérique noyau (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>Les deux</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>connexion refusée</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>hôte introuvable</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>réseau inaccessible</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>le téléphone a fermé la connexion</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>pas de réponse à temps</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>la connexion a été réinitialisée</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>non autorisé sur cet ordinateur</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>erreur réseau</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>Impossible de se connecter à %1 — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>Connexion perdue avec %1 — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>Aucune réponse de %1 — l'app Lumenor est-elle ouverte sur le téléphone ?</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>« %1 » n'est pas une adresse — saisissez par exemple 192.168.1.45 ou 192.168.1.45:8080</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>le téléphone est hors du sous-réseau local</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>le téléphone ne lit plus la connexion</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>Manuel (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · navigateur</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>Téléphone par navigateur</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>logiciel (aucun GPU trouvé)</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>Se connecter à %1</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>Adresse du téléphone</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connecter</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>Retour aux paramètres</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>Licences open source</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 repose sur ces composants ; chacun est utilisé selon la licence qui le suit.</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>La liste des licences est absente : %1 introuvable. Réinstallez %2 pour la rétablir.</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>Utiliser le navigateur d’un téléphone</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>Tout téléphone devient la caméra : scannez le code avec son appli appareil photo</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>Le serveur pour téléphones ne peut pas démarrer : %1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>Code QR de l’adresse d’association</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>Ouvrez cette adresse sur le téléphone, acceptez une fois l’avertissement de certificat, puis touchez Démarrer :</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>Adresse indiquée par le code</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>Nouveau code</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>« %1 » associé comme caméra</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Oublier</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>Téléphones par navigateur</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>Empreinte du certificat (SHA-256)</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>Le navigateur du téléphone affiche cette empreinte dans son avertissement de certificat ; elle ne change pas tant que Lumenor garde son certificat.</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>Associé le %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Oublier</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>Aucun téléphone associé par navigateur</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>Activez « Utiliser le navigateur d’un téléphone » sur l’écran d’accueil et scannez son code</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>Téléphone par navigateur</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>Le certificat n’a pas pu être créé</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Redémarrer maintenant</translation>
        </message>
    </context>
</TS>
