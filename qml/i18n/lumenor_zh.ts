<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Launcher</name>
        <message>
            <source>Pair a device</source>
            <translation>配对设备</translation>
        </message>
        <message>
            <source>Connect your phone</source>
            <translation>连接你的手机</translation>
        </message>
        <message>
            <source>%1 turns any phone into a wireless camera and microphone for this computer.</source>
            <translation>%1 可将任意手机变成这台电脑的无线摄像头和麦克风。</translation>
        </message>
        <message>
            <source>Open Lumenor on your phone</source>
            <translation>在手机上打开 Lumenor</translation>
        </message>
        <message>
            <source>Launch the mobile app and keep it in the foreground.</source>
            <translation>启动手机应用并保持在前台。</translation>
        </message>
        <message>
            <source>Join the same Wi-Fi</source>
            <translation>连接同一个 Wi-Fi</translation>
        </message>
        <message>
            <source>Both devices need to be on one network.</source>
            <translation>两台设备需要在同一网络中。</translation>
        </message>
        <message>
            <source>Pick it from the list →</source>
            <translation>从列表中选择 →</translation>
        </message>
        <message>
            <source>Your phone shows up on the right within a few seconds.</source>
            <translation>几秒钟内，你的手机就会出现在右侧。</translation>
        </message>
        <message>
            <source>Scanning your network…</source>
            <translation>正在扫描你的网络…</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>可用设备</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>正在扫描…</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>尚未发现手机</translation>
        </message>
        <message>
            <source>Automatic discovery is off</source>
            <translation>自动发现已关闭</translation>
        </message>
        <message>
            <source>Or connect manually</source>
            <translation>或手动连接</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>正在连接 %1…</translation>
        </message>
        <message>
            <source>Virtual camera ready · %1</source>
            <translation>虚拟摄像头已就绪 · %1</translation>
        </message>
        <message>
            <source>Virtual camera inactive · 0 clients</source>
            <translation>虚拟摄像头未启用 · 0 个客户端</translation>
        </message>
        <message>
            <source>Virtual camera “%1” ready · %2</source>
            <translation>虚拟摄像头“%1”已就绪 · %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Type its address</source>
            <translation>输入它的地址</translation>
        </message>
        <message>
            <source>Automatic discovery is off: enter the address the phone app shows, or turn discovery on.</source>
            <translation>自动发现已关闭：请输入手机应用显示的地址，或开启自动发现。</translation>
        </message>
        <message>
            <source>Choose Lumenor in your call program</source>
            <translation>在通话程序中选择 Lumenor</translation>
        </message>
        <message>
            <source>In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.</source>
            <translation>在通话程序中，选择摄像头“Lumenor Camera”和麦克风“Lumenor Microphone”。</translation>
        </message>
        <message>
            <source>Reconnecting to %1…</source>
            <translation>正在重新连接 %1…</translation>
        </message>
        <message>
            <source>Lost connection to %1</source>
            <translation>与 %1 的连接已断开</translation>
        </message>
        <message>
            <source>Next attempt in %1 s · attempt %2 of %3</source>
            <translation>%1 秒后重试 · 第 %2 次，共 %3 次</translation>
        </message>
        <message>
            <source>Trying now · attempt %1 of %2</source>
            <translation>正在尝试 · 第 %1 次，共 %2 次</translation>
        </message>
        <message>
            <source>Waiting for %1 to show up on the network</source>
            <translation>正在等待 %1 出现在网络上</translation>
        </message>
        <message>
            <source>Retry now</source>
            <translation>立即重试</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Turn on discovery</source>
            <translation>开启自动发现</translation>
        </message>
    </context>
    <context>
        <name>LiveView</name>
        <message>
            <source>No camera connected</source>
            <translation>未连接摄像头</translation>
        </message>
        <message>
            <source>Connect a phone running Lumenor to start the live feed.</source>
            <translation>连接运行 Lumenor 的手机即可开始实时画面。</translation>
        </message>
        <message>
            <source>Scan for devices</source>
            <translation>扫描设备</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Snapshot saved to Pictures/Lumenor</source>
            <translation>截图已保存到 图片/Lumenor</translation>
        </message>
        <message>
            <source>Couldn't save snapshot</source>
            <translation>无法保存截图</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>麦克风</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>截图</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>虚拟摄像头</translation>
        </message>
        <message>
            <source>Waiting for video from %1…</source>
            <translation>正在等待来自 %1 的视频…</translation>
        </message>
        <message>
            <source>Lowered to %1 — this computer cannot decode %2 in real time</source>
            <translation>已降至 %1 — 此电脑无法实时解码 %2</translation>
        </message>
        <message>
            <source>Keep the Lumenor app open on the phone, with its camera showing.</source>
            <translation>请在手机上保持 Lumenor 应用打开并显示摄像头画面。</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>重置缩放</translation>
        </message>
        <message>
            <source>Playback volume</source>
            <translation>播放音量</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>已关闭</translation>
        </message>
        <message>
            <source>Being read · clients: %1</source>
            <translation>正在被读取 · 客户端：%1</translation>
        </message>
        <message>
            <source>Published · nothing reads it yet</source>
            <translation>已发布 · 尚无程序读取</translation>
        </message>
        <message>
            <source>Published on %1</source>
            <translation>已发布于 %1</translation>
        </message>
        <message>
            <source>CONNECTED</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Microphone off — click to turn on</source>
            <translation>麦克风已关闭 — 点击开启</translation>
        </message>
        <message>
            <source>Microphone on — click to mute</source>
            <translation>麦克风已开启 — 点击静音</translation>
        </message>
        <message>
            <source>No picture to save yet — waiting for video</source>
            <translation>还没有可保存的画面 — 正在等待视频</translation>
        </message>
        <message>
            <source>Zoom with + and − or Ctrl+wheel · 0 resets</source>
            <translation>用 + 和 − 或 Ctrl+滚轮缩放 · 0 复位</translation>
        </message>
        <message>
            <source>Click to reset</source>
            <translation>点击复位</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceRow</name>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Connect to %1</source>
            <translation>连接到 %1</translation>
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
            <translation>网络</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>地址</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>信号</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>延迟</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>码率</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>帧率</translation>
        </message>
        <message>
            <source>Uptime</source>
            <translation>运行时长</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>型号</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>Battery</source>
            <translation>电量</translation>
        </message>
        <message>
            <source>charging</source>
            <translation>充电中</translation>
        </message>
        <message>
            <source>Lens</source>
            <translation>镜头</translation>
        </message>
        <message>
            <source>Capture</source>
            <translation>拍摄</translation>
        </message>
        <message>
            <source>Device control</source>
            <translation>设备控制</translation>
        </message>
        <message>
            <source>Torch</source>
            <translation>手电筒</translation>
        </message>
        <message>
            <source>Rear flashlight</source>
            <translation>后置闪光灯</translation>
        </message>
        <message>
            <source>This camera has no flash</source>
            <translation>此摄像头没有闪光灯</translation>
        </message>
        <message>
            <source>Focus lock</source>
            <translation>对焦锁定</translation>
        </message>
        <message>
            <source>Freeze autofocus</source>
            <translation>冻结自动对焦</translation>
        </message>
        <message>
            <source>Exposure lock</source>
            <translation>曝光锁定</translation>
        </message>
        <message>
            <source>Hold the phone's exposure</source>
            <translation>锁定手机曝光</translation>
        </message>
        <message>
            <source>HDR</source>
            <translation>HDR</translation>
        </message>
        <message>
            <source>High dynamic range</source>
            <translation>高动态范围</translation>
        </message>
        <message>
            <source>Not supported on this device</source>
            <translation>此设备不支持</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <source>Aspect ratio</source>
            <translation>画面比例</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>全幅</translation>
        </message>
        <message>
            <source>Flip lens</source>
            <translation>切换镜头</translation>
        </message>
        <message>
            <source>Tap to focus</source>
            <translation>点按对焦</translation>
        </message>
        <message>
            <source>Optimization</source>
            <translation>优化</translation>
        </message>
        <message>
            <source>Adaptive bitrate</source>
            <translation>自适应码率</translation>
        </message>
        <message>
            <source>Bitrate set by the phone</source>
            <translation>码率由手机决定</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>硬件加速</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>视频由 CPU 解码</translation>
        </message>
        <message>
            <source>Adaptive resolution</source>
            <translation>自适应分辨率</translation>
        </message>
        <message>
            <source>Lower size when decoding lags</source>
            <translation>解码跟不上时降低尺寸</translation>
        </message>
        <message>
            <source>Low-light boost</source>
            <translation>弱光增强</translation>
        </message>
        <message>
            <source>No brightening applied</source>
            <translation>不做提亮处理</translation>
        </message>
        <message>
            <source>Noise reduction</source>
            <translation>降噪</translation>
        </message>
        <message>
            <source>No denoising applied</source>
            <translation>不做降噪处理</translation>
        </message>
        <message>
            <source>Mirror image</source>
            <translation>镜像画面</translation>
        </message>
        <message>
            <source>Flip horizontally</source>
            <translation>水平翻转</translation>
        </message>
        <message>
            <source>Color profile</source>
            <translation>色彩配置</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Audio sample rate</source>
            <translation>音频采样率</translation>
        </message>
        <message>
            <source>Disconnect device</source>
            <translation>断开设备</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>后置</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>前置</translation>
        </message>
        <message>
            <source>Wide</source>
            <translation>广角</translation>
        </message>
        <message>
            <source>Ultra-wide</source>
            <translation>超广角</translation>
        </message>
        <message>
            <source>Telephoto</source>
            <translation>长焦</translation>
        </message>
        <message>
            <source>Not available yet: the picture keeps the phone's colours; no profile conversion is applied.</source>
            <translation>暂不可用：画面保留手机的颜色，不进行色彩配置转换。</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz.</source>
            <translation>固定：手机麦克风以 48 kHz 发布。</translation>
        </message>
        <message>
            <source>Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.</source>
            <translation>暂不可用：手机应用自行设定码率，视频流无法请求其他码率。</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>暂不可用：视频由 CPU 解码，不使用 GPU 视频引擎。</translation>
        </message>
        <message>
            <source>Not available yet: the resolution changes only when you choose one.</source>
            <translation>暂不可用：分辨率只在您选择时才会改变。</translation>
        </message>
        <message>
            <source>Not available yet: the picture is passed on as the phone takes it.</source>
            <translation>暂不可用：画面按手机拍摄的原样传递。</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System</source>
            <translation>跟随系统</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>软件</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Engine, network and appearance preferences for %1.</source>
            <translation>%1 的引擎、网络与外观偏好设置。</translation>
        </message>
        <message>
            <source>Stream engine</source>
            <translation>串流引擎</translation>
        </message>
        <message>
            <source>Hardware acceleration</source>
            <translation>硬件加速</translation>
        </message>
        <message>
            <source>Use GPU encoder (VideoToolbox / NVENC)</source>
            <translation>使用 GPU 编码器（VideoToolbox / NVENC）</translation>
        </message>
        <message>
            <source>GPU video encoding — encodes the virtual-camera stream on the GPU (NVENC / VideoToolbox). Off = CPU encoding.</source>
            <translation>GPU 视频编码——在 GPU 上编码虚拟摄像头的视频流（NVENC / VideoToolbox）。关闭 = 使用 CPU 编码。</translation>
        </message>
        <message>
            <source>GPU processing</source>
            <translation>GPU 处理</translation>
        </message>
        <message>
            <source>Active: %1</source>
            <translation>当前：%1</translation>
        </message>
        <message>
            <source>Frame processing &amp; filters</source>
            <translation>画面处理与滤镜</translation>
        </message>
        <message>
            <source>GPU-accelerated frame processing &amp; filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.</source>
            <translation>GPU 加速的画面处理与滤镜——NVIDIA 上用 CUDA，AMD/Intel 上用 Vulkan 计算。关闭 = CPU。</translation>
        </message>
        <message>
            <source>Stream protocol</source>
            <translation>串流协议</translation>
        </message>
        <message>
            <source>H.264 negotiates automatically when the phone supports it</source>
            <translation>手机支持时自动协商使用 H.264</translation>
        </message>
        <message>
            <source>Encoder preset</source>
            <translation>编码预设</translation>
        </message>
        <message>
            <source>Image quality vs bandwidth — applies live to the stream</source>
            <translation>画质与带宽的取舍——实时作用于视频流</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>画质</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>均衡</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Max output resolution</source>
            <translation>最高输出分辨率</translation>
        </message>
        <message>
            <source>Virtual camera ceiling</source>
            <translation>虚拟摄像头上限</translation>
        </message>
        <message>
            <source>Keyframe interval</source>
            <translation>关键帧间隔</translation>
        </message>
        <message>
            <source>I-frame rate for H.264/H.265 — no effect on MJPEG</source>
            <translation>H.264/H.265 的 I 帧间隔——对 MJPEG 无效</translation>
        </message>
        <message>
            <source>Buffered frames</source>
            <translation>缓冲帧数</translation>
        </message>
        <message>
            <source>Delays display by N frames to smooth network jitter</source>
            <translation>将画面延迟 N 帧以平滑网络抖动</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 帧</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>网络</translation>
        </message>
        <message>
            <source>Automatic discovery</source>
            <translation>自动发现</translation>
        </message>
        <message>
            <source>Announce this computer to nearby phones</source>
            <translation>向附近的手机广播这台电脑</translation>
        </message>
        <message>
            <source>Listen port</source>
            <translation>监听端口</translation>
        </message>
        <message>
            <source>TCP stream socket — applies on next connect</source>
            <translation>TCP 串流套接字——下次连接时生效</translation>
        </message>
        <message>
            <source>Auto-reconnect</source>
            <translation>自动重连</translation>
        </message>
        <message>
            <source>Re-pair when a device drops off</source>
            <translation>设备掉线时重新配对</translation>
        </message>
        <message>
            <source>Restrict to local subnet</source>
            <translation>仅限本地子网</translation>
        </message>
        <message>
            <source>Only allow same-network devices</source>
            <translation>只允许同一网络中的设备</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Update channel</source>
            <translation>更新渠道</translation>
        </message>
        <message>
            <source>Stable ships tested builds · Beta gets them early</source>
            <translation>稳定版提供经过测试的版本 · 测试版抢先获得</translation>
        </message>
        <message>
            <source>Stable</source>
            <translation>稳定版</translation>
        </message>
        <message>
            <source>Beta</source>
            <translation>测试版</translation>
        </message>
        <message>
            <source>Automatic updates</source>
            <translation>自动更新</translation>
        </message>
        <message>
            <source>Download new versions in the background</source>
            <translation>在后台下载新版本</translation>
        </message>
        <message>
            <source>Check frequency</source>
            <translation>检查频率</translation>
        </message>
        <message>
            <source>How often %1 looks for updates</source>
            <translation>%1 检查更新的频率</translation>
        </message>
        <message>
            <source>On launch</source>
            <translation>启动时</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>已是最新版本</translation>
        </message>
        <message>
            <source>Managed install — update from %1</source>
            <translation>托管安装——请从 %1 更新</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>正在检查…</translation>
        </message>
        <message>
            <source>Check now</source>
            <translation>立即检查</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>Studio appearance</source>
            <translation>工作室外观</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>App display language</source>
            <translation>应用显示语言</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>Highlights and active states</source>
            <translation>高亮与激活状态</translation>
        </message>
        <message>
            <source>Telemetry overlay</source>
            <translation>遥测叠加</translation>
        </message>
        <message>
            <source>Bitrate, FPS and latency on the viewfinder</source>
            <translation>在取景器上显示码率、帧率和延迟</translation>
        </message>
        <message>
            <source>Compact sidebar</source>
            <translation>紧凑侧边栏</translation>
        </message>
        <message>
            <source>Denser navigation and device list</source>
            <translation>更紧凑的导航和设备列表</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>登录时启动</translation>
        </message>
        <message>
            <source>Start Lumenor in the background</source>
            <translation>在后台启动 Lumenor</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Lumenor website</source>
            <translation>Lumenor 官网</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Version %1 · build %2</source>
            <translation>版本 %1 · 构建 %2</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Qt runtime</source>
            <translation>Qt 运行时</translation>
        </message>
        <message>
            <source>Cross-platform framework</source>
            <translation>跨平台框架</translation>
        </message>
        <message>
            <source>CUDA runtime</source>
            <translation>CUDA 运行时</translation>
        </message>
        <message>
            <source>NVIDIA parallel computing platform</source>
            <translation>NVIDIA 并行计算平台</translation>
        </message>
        <message>
            <source>Renderer</source>
            <translation>渲染器</translation>
        </message>
        <message>
            <source>Graphics backend</source>
            <translation>图形后端</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>开源许可</translation>
        </message>
        <message>
            <source>Third-party components</source>
            <translation>第三方组件</translation>
        </message>
        <message>
            <source>Video decoded on the CPU</source>
            <translation>视频由 CPU 解码</translation>
        </message>
        <message>
            <source>GPU video coding through VA-API (Intel, AMD) or NVENC (NVIDIA). Off = CPU only.</source>
            <translation>通过 VA-API（Intel、AMD）或 NVENC（NVIDIA）进行 GPU 视频编解码。关闭 = 仅使用 CPU。</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>紫色</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>绿色</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>蓝色</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄色</translation>
        </message>
        <message>
            <source>Decrease %1</source>
            <translation>减少%1</translation>
        </message>
        <message>
            <source>Increase %1</source>
            <translation>增加%1</translation>
        </message>
        <message>
            <source>Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.</source>
            <translation>暂不可用：手机应用自行选择关键帧间隔，数据流无法请求其他间隔。</translation>
        </message>
        <message>
            <source>Language: %1</source>
            <translation>语言：%1</translation>
        </message>
        <message>
            <source>No web browser could be opened — visit %1</source>
            <translation>无法打开网页浏览器 — 请访问 %1</translation>
        </message>
        <message>
            <source>Not available yet: video is decoded on the CPU; no GPU video engine is used.</source>
            <translation>暂不可用：视频由 CPU 解码，不使用 GPU 视频引擎。</translation>
        </message>
        <message>
            <source>H.265 is not available yet: phones send MJPEG or H.264.</source>
            <translation>H.265 暂不可用：手机发送的是 MJPEG 或 H.264。</translation>
        </message>
        <message>
            <source>Listen for phones that announce themselves on this network</source>
            <translation>监听在此网络上自我宣告的手机</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Strong</source>
            <translation>强</translation>
        </message>
        <message>
            <source>Fine</source>
            <translation>良好</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>弱</translation>
        </message>
        <message>
            <source>Terrible</source>
            <translation>很差</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>实时画面</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>音源</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Scanning</source>
            <translation>扫描中</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Other devices</source>
            <translation>其他设备</translation>
        </message>
        <message>
            <source>Available devices</source>
            <translation>可用设备</translation>
        </message>
        <message>
            <source>No phones found yet</source>
            <translation>尚未发现手机</translation>
        </message>
        <message>
            <source>Connect manually</source>
            <translation>手动连接</translation>
        </message>
        <message>
            <source>Pair a device</source>
            <translation>配对设备</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>正在连接 %1…</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1”不是地址 — 请输入类似 192.168.1.45 或 192.168.1.45:8080 的地址</translation>
        </message>
        <message>
            <source>Switch from %1 to %2?</source>
            <translation>要从 %1 切换到 %2 吗？</translation>
        </message>
        <message>
            <source>Switch</source>
            <translation>切换</translation>
        </message>
        <message>
            <source>Keep %1</source>
            <translation>保留 %1</translation>
        </message>
    </context>
    <context>
        <name>SourcesPage</name>
        <message>
            <source>Connect a phone to stream its microphone</source>
            <translation>连接手机以传输其麦克风声音</translation>
        </message>
        <message>
            <source>Update the phone app to stream audio</source>
            <translation>请更新手机应用以传输音频</translation>
        </message>
        <message>
            <source>Muted · PCM 48 kHz</source>
            <translation>已静音 · PCM 48 kHz</translation>
        </message>
        <message>
            <source>Allow microphone access on the phone</source>
            <translation>请在手机上允许访问麦克风</translation>
        </message>
        <message>
            <source>Live · PCM 48 kHz mono</source>
            <translation>直播中 · PCM 48 kHz 单声道</translation>
        </message>
        <message>
            <source>Waiting for phone audio…</source>
            <translation>正在等待手机音频…</translation>
        </message>
        <message>
            <source>No output device found to capture on this computer</source>
            <translation>这台电脑上没有可供捕获的输出设备</translation>
        </message>
        <message>
            <source>Playing on the phone — wireless speaker</source>
            <translation>正在手机上播放——无线音箱</translation>
        </message>
        <message>
            <source>Play what you hear from this computer on the phone</source>
            <translation>在手机上播放这台电脑的声音</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>音源</translation>
        </message>
        <message>
            <source>How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.</source>
            <translation>这台电脑如何采集、混合和播放音频。已连接的手机已完成关联，无需重新配对。</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>输入</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>输入源</translation>
        </message>
        <message>
            <source>%1 — Microphone</source>
            <translation>%1 — 麦克风</translation>
        </message>
        <message>
            <source>Phone microphone</source>
            <translation>手机麦克风</translation>
        </message>
        <message>
            <source>Input volume</source>
            <translation>输入音量</translation>
        </message>
        <message>
            <source>Software gain on the phone microphone</source>
            <translation>手机麦克风的软件增益</translation>
        </message>
        <message>
            <source>Application capture</source>
            <translation>应用捕获</translation>
        </message>
        <message>
            <source>Capture audio from one app only</source>
            <translation>只捕获单个应用的音频</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Pick app</source>
            <translation>选择应用</translation>
        </message>
        <message>
            <source>Loopback device</source>
            <translation>回环设备</translation>
        </message>
        <message>
            <source>Select it as the microphone in any app</source>
            <translation>可在任意应用中选作麦克风</translation>
        </message>
        <message>
            <source>Appears while the phone microphone is live</source>
            <translation>手机麦克风工作时出现</translation>
        </message>
        <message>
            <source>Processing</source>
            <translation>处理</translation>
        </message>
        <message>
            <source>Sample rate</source>
            <translation>采样率</translation>
        </message>
        <message>
            <source>Mixer clock</source>
            <translation>混音器时钟</translation>
        </message>
        <message>
            <source>Buffer size</source>
            <translation>缓冲区大小</translation>
        </message>
        <message>
            <source>Lower = less delay</source>
            <translation>越小延迟越低</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>High</source>
            <translation>大</translation>
        </message>
        <message>
            <source>A/V sync offset</source>
            <translation>音画同步偏移</translation>
        </message>
        <message>
            <source>Nudge audio against video</source>
            <translation>相对视频微调音频</translation>
        </message>
        <message>
            <source>Channels</source>
            <translation>声道</translation>
        </message>
        <message>
            <source>Mono is lighter on the network</source>
            <translation>单声道占用网络更少</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>单声道</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>立体声</translation>
        </message>
        <message>
            <source>Noise gate</source>
            <translation>噪声门</translation>
        </message>
        <message>
            <source>Silence the feed below a threshold</source>
            <translation>低于阈值时静音</translation>
        </message>
        <message>
            <source>Phone speaker</source>
            <translation>手机扬声器</translation>
        </message>
        <message>
            <source>Capture system audio</source>
            <translation>捕获系统音频</translation>
        </message>
        <message>
            <source>Also play on this computer</source>
            <translation>同时在这台电脑上播放</translation>
        </message>
        <message>
            <source>This computer's speakers stay on while streaming</source>
            <translation>串流时这台电脑的扬声器保持开启</translation>
        </message>
        <message>
            <source>Phone only — this computer goes silent while streaming</source>
            <translation>仅手机——串流时这台电脑静音</translation>
        </message>
        <message>
            <source>Output &amp; monitoring</source>
            <translation>输出与监听</translation>
        </message>
        <message>
            <source>Output device</source>
            <translation>输出设备</translation>
        </message>
        <message>
            <source>Where the return feed plays</source>
            <translation>回传音频的播放位置</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
        <message>
            <source>Speaker volume</source>
            <translation>扬声器音量</translation>
        </message>
        <message>
            <source>Level of the feed sent to the phone</source>
            <translation>发送到手机的音频电平</translation>
        </message>
        <message>
            <source>Mute monitor while talking</source>
            <translation>说话时静音监听</translation>
        </message>
        <message>
            <source>Avoid echo on calls</source>
            <translation>避免通话回声</translation>
        </message>
        <message>
            <source>Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.</source>
            <translation>Linux 上暂不支持选择单个应用：“捕获系统音频”会发送此计算机播放的全部声音。</translation>
        </message>
        <message>
            <source>Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.</source>
            <translation>固定：手机麦克风以手机发送的 48 kHz 发布。</translation>
        </message>
        <message>
            <source>Set by the audio server: PipeWire chooses the buffer for each program that records.</source>
            <translation>由音频服务器设置：PipeWire 为每个录音程序选择缓冲区。</translation>
        </message>
        <message>
            <source>Fixed: the phone sends one channel, published as a mono microphone.</source>
            <translation>固定：手机发送单声道，以单声道麦克风发布。</translation>
        </message>
        <message>
            <source>Not available yet: the phone microphone is passed on unprocessed.</source>
            <translation>暂不可用：手机麦克风不经处理直接传递。</translation>
        </message>
        <message>
            <source>Not available yet: the feed to the phone speaker is never muted on its own.</source>
            <translation>暂不可用：发送到手机扬声器的音频不会自动静音。</translation>
        </message>
    </context>
    <context>
        <name>StreamReceiver</name>
        <message>
            <source>The phone stopped reading from the connection</source>
            <translation>手机已停止读取连接数据</translation>
        </message>
        <message>
            <source>The phone is outside the local subnet</source>
            <translation>手机不在本地子网内</translation>
        </message>
        <message>
            <source>The phone's connection refused a message</source>
            <translation>手机的连接拒绝了一条消息</translation>
        </message>
    </context>
    <context>
        <name>CameraDeviceChecks</name>
        <message>
            <source>load v4l2loopback first (see above)</source>
            <translation>请先加载 v4l2loopback（见上文）</translation>
        </message>
        <message>
            <source>no v4l2loopback camera device (/dev/video*) exists</source>
            <translation>不存在 v4l2loopback 摄像头设备（/dev/video*）</translation>
        </message>
        <message>
            <source>camera device: %1</source>
            <translation>摄像头设备：%1</translation>
        </message>
        <message>
            <source>%1 is readable and writable by you</source>
            <translation>你可以读写 %1</translation>
        </message>
        <message>
            <source>%1 is not readable and writable by you (%2)</source>
            <translation>你无法读写 %1（%2）</translation>
        </message>
        <message>
            <source>run: %1, then log out and in again</source>
            <translation>运行：%1，然后注销并重新登录</translation>
        </message>
        <message>
            <source>no other program has %1 open</source>
            <translation>没有其他程序打开 %1</translation>
        </message>
        <message>
            <source>%1 is open in: %2</source>
            <translation>%1 已被以下程序打开：%2</translation>
        </message>
        <message>
            <source>(other users' programs could not be looked at)</source>
            <translation>（无法查看其他用户的程序）</translation>
        </message>
        <message>
            <source>the format of %1 could not be read</source>
            <translation>无法读取 %1 的格式</translation>
        </message>
        <message>
            <source>fix the access to the device first (see above)</source>
            <translation>请先修复设备访问权限（见上文）</translation>
        </message>
        <message>
            <source>no program has set a format on %1 yet</source>
            <translation>尚无程序为 %1 设置格式</translation>
        </message>
        <message>
            <source>no consumer holds the format of %1 (now %2)</source>
            <translation>没有使用方锁定 %1 的格式（当前为 %2）</translation>
        </message>
        <message>
            <source>the program using the camera</source>
            <translation>正在使用摄像头的程序</translation>
        </message>
        <message>
            <source>close %1, start Lumenor first, then open the camera in %1 again</source>
            <translation>关闭 %1，先启动 Lumenor，再在 %1 中重新打开摄像头</translation>
        </message>
        <message>
            <source>%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it</source>
            <translation>%1 被锁定为 %2、格式 %3，而非 YUYV：Lumenor 无法向其输出</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars</source>
            <translation>%3 将 %1 锁定为 %2；Lumenor 最高输出 %4，并以黑边适配画面</translation>
        </message>
        <message>
            <source>%1 is held at %2 by %3, the size Lumenor writes</source>
            <translation>%3 将 %1 锁定为 %2，正是 Lumenor 输出的尺寸</translation>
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
            <translation>未安装任何防火墙工具（nft、ufw、firewall-cmd）</translation>
        </message>
        <message>
            <source>the %1 rules could not be read without root</source>
            <translation>没有 root 权限无法读取 %1 规则</translation>
        </message>
        <message>
            <source>to check them too, run: %1</source>
            <translation>如需一并检查，请运行：%1</translation>
        </message>
        <message>
            <source>the nftables rules could not be read: %1</source>
            <translation>无法读取 nftables 规则：%1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming UDP %1: phones are not found</source>
            <translation>nftables 规则丢弃传入的 UDP %1：找不到手机</translation>
        </message>
        <message>
            <source>the nftables rules drop outgoing TCP to port %1: the stream cannot connect</source>
            <translation>nftables 规则丢弃发往端口 %1 的传出 TCP：视频流无法连接</translation>
        </message>
        <message>
            <source>allow outgoing TCP to port %1 in your nftables output chain</source>
            <translation>请在 nftables 的 output 链中允许发往端口 %1 的传出 TCP</translation>
        </message>
        <message>
            <source>the nftables rules let UDP %1 in and TCP %2 out</source>
            <translation>nftables 规则允许传入 UDP %1 和传出 TCP %2</translation>
        </message>
        <message>
            <source>the ufw rules could not be read: %1</source>
            <translation>无法读取 ufw 规则：%1</translation>
        </message>
        <message>
            <source>ufw is inactive</source>
            <translation>ufw 未启用</translation>
        </message>
        <message>
            <source>ufw drops incoming UDP %1: phones are not found</source>
            <translation>ufw 丢弃传入的 UDP %1：找不到手机</translation>
        </message>
        <message>
            <source>ufw drops outgoing TCP to port %1: the stream cannot connect</source>
            <translation>ufw 丢弃发往端口 %1 的传出 TCP：视频流无法连接</translation>
        </message>
        <message>
            <source>ufw lets UDP %1 in and TCP %2 out</source>
            <translation>ufw 允许传入 UDP %1 和传出 TCP %2</translation>
        </message>
        <message>
            <source>firewalld is not running</source>
            <translation>firewalld 未运行</translation>
        </message>
        <message>
            <source>firewalld lets UDP %1 in</source>
            <translation>firewalld 允许传入 UDP %1</translation>
        </message>
        <message>
            <source>the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>nftables 规则丢弃传入的 TCP %1：手机浏览器无法打开页面</translation>
        </message>
        <message>
            <source>the nftables rules let TCP %1 in: phones' browsers can reach the page</source>
            <translation>nftables 规则允许传入 TCP %1：手机浏览器可以打开页面</translation>
        </message>
        <message>
            <source>ufw drops incoming TCP %1: phones' browsers cannot reach the page</source>
            <translation>ufw 丢弃传入的 TCP %1：手机浏览器无法打开页面</translation>
        </message>
        <message>
            <source>ufw lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>ufw 允许传入 TCP %1：手机浏览器可以打开页面</translation>
        </message>
        <message>
            <source>firewalld does not let TCP %1 in: phones' browsers cannot reach the page</source>
            <translation>firewalld 不允许传入 TCP %1：手机浏览器无法打开页面</translation>
        </message>
        <message>
            <source>firewalld lets TCP %1 in: phones' browsers can reach the page</source>
            <translation>firewalld 允许传入 TCP %1：手机浏览器可以打开页面</translation>
        </message>
        <message>
            <source>firewalld does not let UDP %1 in: phones are not found</source>
            <translation>firewalld 不允许传入 UDP %1：找不到手机</translation>
        </message>
    </context>
    <context>
        <name>MediaServerChecks</name>
        <message>
            <source>the PipeWire camera %1 is present</source>
            <translation>PipeWire 摄像头 %1 已存在</translation>
        </message>
        <message>
            <source>Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it</source>
            <translation>Lumenor 正在运行，但其 PipeWire 摄像头 %1 不存在：使用摄像头门户的程序看不到它</translation>
        </message>
        <message>
            <source>restart Lumenor</source>
            <translation>重新启动 Lumenor</translation>
        </message>
        <message>
            <source>the PipeWire camera %1 appears while Lumenor runs</source>
            <translation>PipeWire 摄像头 %1 会在 Lumenor 运行时出现</translation>
        </message>
        <message>
            <source>pactl is installed</source>
            <translation>pactl 已安装</translation>
        </message>
        <message>
            <source>pactl is missing: Lumenor cannot set up its fallback microphone or check the default input</source>
            <translation>缺少 pactl：Lumenor 无法设置备用麦克风，也无法检查默认输入</translation>
        </message>
        <message>
            <source>audio server: %1</source>
            <translation>音频服务器：%1</translation>
        </message>
        <message>
            <source>PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer</source>
            <translation>PipeWire 正在运行，但其 PulseAudio 服务（pipewire-pulse）没有响应</translation>
        </message>
        <message>
            <source>no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear</source>
            <translation>无法连接任何 PipeWire 或 PulseAudio 服务器：Lumenor 麦克风无法出现</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) is present</source>
            <translation>Lumenor 麦克风（%1）已存在</translation>
        </message>
        <message>
            <source>the phone's microphone is on, but the Lumenor microphone (%1) is missing</source>
            <translation>手机麦克风已开启，但 Lumenor 麦克风（%1）不存在</translation>
        </message>
        <message>
            <source>turn the microphone off and on again; if it stays missing, run: %1</source>
            <translation>关闭后重新开启麦克风；如果仍然没有，请运行：%1</translation>
        </message>
        <message>
            <source>the Lumenor microphone (%1) appears while a phone with its microphone on is connected</source>
            <translation>Lumenor 麦克风（%1）会在连接了开启麦克风的手机时出现</translation>
        </message>
        <message>
            <source>the default input is %1</source>
            <translation>默认输入为 %1</translation>
        </message>
        <message>
            <source>the default input is the Lumenor microphone (%1)</source>
            <translation>默认输入为 Lumenor 麦克风（%1）</translation>
        </message>
        <message>
            <source>the default input is the Lumenor pipe source: programs record the phone without being asked, and silence once Lumenor stops</source>
            <translation>默认输入是 Lumenor 管道源：程序会未经询问就录制手机声音，Lumenor 停止后则只录到静音</translation>
        </message>
        <message>
            <source>choose your own microphone as the default input, or run: %1</source>
            <translation>请将你自己的麦克风设为默认输入，或运行：%1</translation>
        </message>
    </context>
    <context>
        <name>ModuleChecks</name>
        <message>
            <source>install the kernel headers for %1, then run: %2</source>
            <translation>安装 %1 的内核头文件，然后运行：%2</translation>
        </message>
        <message>
            <source>v4l2loopback is installed for kernel %1 (%2)</source>
            <translation>v4l2loopback 已为内核 %1 安装（%2）</translation>
        </message>
        <message>
            <source>v4l2loopback is not built for the running kernel %1</source>
            <translation>v4l2loopback 未针对正在运行的内核 %1 构建</translation>
        </message>
        <message>
            <source>v4l2loopback is not installed</source>
            <translation>v4l2loopback 未安装</translation>
        </message>
        <message>
            <source>DKMS does not manage v4l2loopback here</source>
            <translation>DKMS 在此未管理 v4l2loopback</translation>
        </message>
        <message>
            <source>DKMS has built v4l2loopback %1 for kernel %2</source>
            <translation>DKMS 已为内核 %2 构建 v4l2loopback %1</translation>
        </message>
        <message>
            <source>no kernel</source>
            <translation>（无内核）</translation>
        </message>
        <message>
            <source>DKMS has v4l2loopback %1 built for %2, not for the running kernel %3</source>
            <translation>DKMS 已为 %2 构建 v4l2loopback %1，但未为正在运行的内核 %3 构建</translation>
        </message>
        <message>
            <source>v4l2loopback is loaded</source>
            <translation>v4l2loopback 已加载</translation>
        </message>
        <message>
            <source>v4l2loopback is installed but not loaded</source>
            <translation>v4l2loopback 已安装但未加载</translation>
        </message>
        <message>
            <source>v4l2loopback is not loaded</source>
            <translation>v4l2loopback 未加载</translation>
        </message>
        <message>
            <source>install it first (see above), then run: %1</source>
            <translation>请先安装（见上文），然后运行：%1</translation>
        </message>
        <message>
            <source>run: %1, restart and enrol the key when asked</source>
            <translation>运行：%1，重启后按提示登记密钥</translation>
        </message>
        <message>
            <source>Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key</source>
            <translation>Secure Boot 已开启：内核会拒绝未用已登记密钥签名的 v4l2loopback 模块</translation>
        </message>
        <message>
            <source>Secure Boot is off or absent: it does not stop the module from loading</source>
            <translation>Secure Boot 已关闭或不存在：不会阻止模块加载</translation>
        </message>
        <message>
            <source>the Secure Boot state could not be read</source>
            <translation>无法读取 Secure Boot 状态</translation>
        </message>
        <message>
            <source>if loading the module fails with "Key was rejected by service", %1</source>
            <translation>如果加载模块时出现“Key was rejected by service”，%1</translation>
        </message>
        <message>
            <source>the exclusive_caps setting of v4l2loopback could not be read</source>
            <translation>无法读取 v4l2loopback 的 exclusive_caps 设置</translation>
        </message>
        <message>
            <source>v4l2loopback runs with exclusive_caps=1, so browsers list the camera</source>
            <translation>v4l2loopback 以 exclusive_caps=1 运行，因此浏览器会列出该摄像头</translation>
        </message>
        <message>
            <source>v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera</source>
            <translation>v4l2loopback 未使用 exclusive_caps=1 运行：Chrome 等浏览器不会列出该摄像头</translation>
        </message>
        <message>
            <source>v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again</source>
            <translation>v4l2loopback 未设置为开机加载：重启后摄像头会消失，直到再次加载</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot without exclusive_caps=1</source>
            <translation>v4l2loopback 开机加载时未使用 exclusive_caps=1</translation>
        </message>
        <message>
            <source>v4l2loopback loads at boot with exclusive_caps=1</source>
            <translation>v4l2loopback 开机加载时使用 exclusive_caps=1</translation>
        </message>
    </context>
    <context>
        <name>NetworkChecks</name>
        <message>
            <source>UDP %1 can be bound here: phone beacons can arrive</source>
            <translation>此处可以绑定 UDP %1：手机信标可以到达</translation>
        </message>
        <message>
            <source>UDP %1 is held by Lumenor: %2</source>
            <translation>UDP %1 由 Lumenor 占用：%2</translation>
        </message>
        <message>
            <source>TCP %1 can be bound here: phones' browsers can reach the page</source>
            <translation>此处可以绑定 TCP %1：手机浏览器可以打开页面</translation>
        </message>
        <message>
            <source>TCP %1 is held by Lumenor: %2</source>
            <translation>TCP %1 由 Lumenor 占用：%2</translation>
        </message>
        <message>
            <source>TCP %1 is taken by %2: phones' browsers cannot reach the page</source>
            <translation>TCP %1 被 %2 占用：手机浏览器无法打开页面</translation>
        </message>
        <message>
            <source>end %1, or choose another port for phones' browsers in Settings</source>
            <translation>结束 %1，或在设置中为手机浏览器选择其他端口</translation>
        </message>
        <message>
            <source>TCP %1 cannot be bound (%2): phones' browsers cannot reach the page</source>
            <translation>无法绑定 TCP %1（%2）：手机浏览器无法打开页面</translation>
        </message>
        <message>
            <source>UDP %1 is taken by %2: phones are not found</source>
            <translation>UDP %1 被 %2 占用：找不到手机</translation>
        </message>
        <message>
            <source>end %1, or connect by address: %2</source>
            <translation>结束 %1，或按地址连接：%2</translation>
        </message>
        <message>
            <source>UDP %1 cannot be bound (%2): phones are not found</source>
            <translation>无法绑定 UDP %1（%2）：找不到手机</translation>
        </message>
        <message>
            <source>find the program that holds it with: %1</source>
            <translation>用以下命令查找占用它的程序：%1</translation>
        </message>
        <message>
            <source>no network connection other than loopback: a phone cannot reach this computer</source>
            <translation>除回环外没有网络连接：手机无法连接到这台电脑</translation>
        </message>
        <message>
            <source>connect this computer to the same network as the phone</source>
            <translation>请将这台电脑连接到与手机相同的网络</translation>
        </message>
        <message>
            <source>network: %1</source>
            <translation>网络：%1</translation>
        </message>
        <message>
            <source>the last phone (%1) is on this computer's network %2/%3</source>
            <translation>上次连接的手机（%1）位于这台电脑的网络 %2/%3 中</translation>
        </message>
        <message>
            <source>the last phone (%1) is on another subnet than this computer: beacons do not cross subnets</source>
            <translation>上次连接的手机（%1）与这台电脑不在同一子网：信标无法跨越子网</translation>
        </message>
        <message>
            <source>put both on the same network, or connect by address: %1</source>
            <translation>请让两者处于同一网络，或按地址连接：%1</translation>
        </message>
        <message>
            <source>more than one Lumenor is running: %1</source>
            <translation>有多个 Lumenor 正在运行：%1</translation>
        </message>
        <message>
            <source>close the other Lumenor, or end it: %1</source>
            <translation>关闭另一个 Lumenor，或将其结束：%1</translation>
        </message>
        <message>
            <source>no second Lumenor is running</source>
            <translation>没有第二个 Lumenor 在运行</translation>
        </message>
        <message>
            <source>Lumenor is not running</source>
            <translation>Lumenor 未运行</translation>
        </message>
        <message>
            <source>Lumenor is running: %1</source>
            <translation>Lumenor 正在运行：%1</translation>
        </message>
    </context>
    <context>
        <name>PackageManager</name>
        <message>
            <source>run: %1</source>
            <translation>运行：%1</translation>
        </message>
        <message>
            <source>install %1 with your distribution's package manager</source>
            <translation>请使用你的发行版的软件包管理器安装 %1</translation>
        </message>
    </context>
    <context>
        <name>SetupCheckCard</name>
        <message>
            <source>Set-up</source>
            <translation>环境配置</translation>
        </message>
        <message>
            <source>Check set-up</source>
            <translation>检查配置</translation>
        </message>
        <message>
            <source>Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.</source>
            <translation>找出这台电脑上妨碍虚拟摄像头、麦克风或手机发现的问题，以及解决方法。</translation>
        </message>
        <message>
            <source>Copy report</source>
            <translation>复制报告</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>正在检查…</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>warn</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>fail</source>
            <translation>失败</translation>
        </message>
    </context>
    <context>
        <name>SettingsSaveNotice</name>
        <message>
            <source>Settings cannot be saved</source>
            <translation>无法保存设置</translation>
        </message>
        <message>
            <source>Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.</source>
            <translation>Lumenor 无法写入 %1（文件夹只读或磁盘已满）。退出 Lumenor 后更改将丢失，并且在声音发送到手机的同时，这台电脑仍会继续播放声音。</translation>
        </message>
        <message>
            <source>Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.</source>
            <translation>部分更改尚未保存。一旦文件可以再次写入，Lumenor 就会保存它们。</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>WindowPresenter</name>
        <message>
            <source>Show Lumenor</source>
            <translation>显示 Lumenor</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
    </context>
    <context>
        <name>UpdateChecker</name>
        <message>
            <source>Checking for updates…</source>
            <translation>正在检查更新…</translation>
        </message>
        <message>
            <source>Could not check for updates — bad manifest</source>
            <translation>无法检查更新 — 清单无效</translation>
        </message>
        <message>
            <source>Could not check for updates — network error</source>
            <translation>无法检查更新 — 网络错误</translation>
        </message>
        <message>
            <source>Lumenor is up to date</source>
            <translation>Lumenor 已是最新版本</translation>
        </message>
        <message>
            <source>Update %1 available — visit </source>
            <translation>有可用更新 %1 — 请访问 </translation>
        </message>
        <message>
            <source>Update %1 is available</source>
            <translation>更新 %1 可用</translation>
        </message>
        <message>
            <source>Update %1 needs a manual install</source>
            <translation>更新 %1 需要手动安装</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>下载失败</translation>
        </message>
        <message>
            <source>Download failed — visit </source>
            <translation>下载失败 — 请访问 </translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>正在下载 %1…</translation>
        </message>
        <message>
            <source>Unpacking update %1…</source>
            <translation>正在解压更新 %1…</translation>
        </message>
        <message>
            <source>Install failed — cannot write to disk</source>
            <translation>安装失败 — 无法写入磁盘</translation>
        </message>
        <message>
            <source>Verifying download…</source>
            <translation>正在验证下载…</translation>
        </message>
        <message>
            <source>Update verification failed — size mismatch</source>
            <translation>更新验证失败 — 大小不符</translation>
        </message>
        <message>
            <source>Update verification failed — cannot read download</source>
            <translation>更新验证失败 — 无法读取下载文件</translation>
        </message>
        <message>
            <source>Update verification failed — checksum mismatch</source>
            <translation>更新验证失败 — 校验和不符</translation>
        </message>
        <message>
            <source>Update verification failed — bad signing key</source>
            <translation>更新验证失败 — 签名密钥无效</translation>
        </message>
        <message>
            <source>Update verification failed — invalid signature</source>
            <translation>更新验证失败 — 签名无效</translation>
        </message>
        <message>
            <source>Update %1 verified and ready</source>
            <translation>更新 %1 已验证，可以安装</translation>
        </message>
        <message>
            <source>Install failed — nothing staged</source>
            <translation>安装失败 — 没有已准备的更新</translation>
        </message>
        <message>
            <source>Update %1 is available — install it from </source>
            <translation>更新 %1 可用 — 请从以下网站安装：</translation>
        </message>
        <message>
            <source>Install failed — could not unpack update</source>
            <translation>安装失败 — 无法解压更新</translation>
        </message>
        <message>
            <source>Install failed — update package is malformed</source>
            <translation>安装失败 — 更新包已损坏</translation>
        </message>
        <message>
            <source>Install failed — updater helper not found</source>
            <translation>安装失败 — 找不到更新助手</translation>
        </message>
        <message>
            <source>Install failed — could not start updater</source>
            <translation>安装失败 — 无法启动更新助手</translation>
        </message>
        <message>
            <source>Installing update %1…</source>
            <translation>正在安装更新 %1…</translation>
        </message>
        <message>
            <source>Updates are provided by your distribution</source>
            <translation>更新由您的发行版提供</translation>
        </message>
    </context>
    <context>
        <name>PipeWireCamera</name>
        <message>
            <source>Virtual camera ready · %1 + PipeWire · clients: %2</source>
            <translation>虚拟摄像头已就绪 · %1 + PipeWire · 客户端：%2</translation>
        </message>
        <message>
            <source>Virtual camera ready · PipeWire only · clients: %1</source>
            <translation>虚拟摄像头已就绪 · 仅 PipeWire · 客户端：%1</translation>
        </message>
        <message>
            <source>Camera output</source>
            <translation>摄像头输出</translation>
        </message>
        <message>
            <source>Where the Virtual Camera switch sends the picture</source>
            <translation>“虚拟摄像头”开关将画面发送到何处</translation>
        </message>
        <message>
            <source>Kernel device (v4l2loopback)</source>
            <translation>内核设备 (v4l2loopback)</translation>
        </message>
        <message>
            <source>PipeWire</source>
            <translation>PipeWire</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>两者</translation>
        </message>
    </context>
    <context>
        <name>ConnectionViewModel</name>
        <message>
            <source>connection refused</source>
            <translation>连接被拒绝</translation>
        </message>
        <message>
            <source>host not found</source>
            <translation>找不到主机</translation>
        </message>
        <message>
            <source>network unreachable</source>
            <translation>网络不可达</translation>
        </message>
        <message>
            <source>the phone closed the connection</source>
            <translation>手机关闭了连接</translation>
        </message>
        <message>
            <source>no answer in time</source>
            <translation>未及时响应</translation>
        </message>
        <message>
            <source>the connection was reset</source>
            <translation>连接被重置</translation>
        </message>
        <message>
            <source>not permitted on this computer</source>
            <translation>此计算机不允许</translation>
        </message>
        <message>
            <source>network error</source>
            <translation>网络错误</translation>
        </message>
        <message>
            <source>Could not connect to %1 — %2</source>
            <translation>无法连接到 %1 — %2</translation>
        </message>
        <message>
            <source>Lost connection to %1 — %2</source>
            <translation>与 %1 的连接已断开 — %2</translation>
        </message>
        <message>
            <source>No answer from %1 — is the Lumenor app open on the phone?</source>
            <translation>%1 没有响应 — 手机上的 Lumenor 应用是否已打开？</translation>
        </message>
        <message>
            <source>“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080</source>
            <translation>“%1”不是地址 — 请输入类似 192.168.1.45 或 192.168.1.45:8080 的地址</translation>
        </message>
        <message>
            <source>the phone is outside the local subnet</source>
            <translation>手机不在本地子网内</translation>
        </message>
        <message>
            <source>the phone stopped reading from the connection</source>
            <translation>手机停止读取连接数据</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Manual (%1)</source>
            <translation>手动 (%1)</translation>
        </message>
        <message>
            <source>%1 · browser</source>
            <translation>%1 · 浏览器</translation>
        </message>
        <message>
            <source>Browser phone</source>
            <translation>浏览器手机</translation>
        </message>
    </context>
    <context>
        <name>VulkanComputeBackend</name>
        <message>
            <source>software (no GPU found)</source>
            <translation>软件（未找到 GPU）</translation>
        </message>
    </context>
    <context>
        <name>LuDeviceCard</name>
        <message>
            <source>Connect to %1</source>
            <translation>连接到 %1</translation>
        </message>
    </context>
    <context>
        <name>LuIpBox</name>
        <message>
            <source>Phone address</source>
            <translation>手机地址</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
    </context>
    <context>
        <name>LicensesPage</name>
        <message>
            <source>Back to settings</source>
            <translation>返回设置</translation>
        </message>
        <message>
            <source>Open-source licenses</source>
            <translation>开源许可</translation>
        </message>
        <message>
            <source>%1 is built on these components; each is used under the licence that follows it.</source>
            <translation>%1 基于以下组件构建；每个组件均依照其后所附的许可使用。</translation>
        </message>
        <message>
            <source>The licence list is missing: %1 was not found. Reinstall %2 to restore it.</source>
            <translation>许可列表缺失：未找到 %1。请重新安装 %2 以恢复。</translation>
        </message>
    </context>
    <context>
        <name>BrowserPairing</name>
        <message>
            <source>Use a phone's browser</source>
            <translation>使用手机浏览器</translation>
        </message>
        <message>
            <source>Any phone becomes the camera: scan the code with its camera app</source>
            <translation>任何手机都能成为摄像头：用其相机应用扫描此码</translation>
        </message>
        <message>
            <source>The phone server cannot start: %1</source>
            <translation>手机服务器无法启动：%1</translation>
        </message>
        <message>
            <source>QR code of the pairing address</source>
            <translation>配对地址的二维码</translation>
        </message>
        <message>
            <source>Open this address on the phone, accept the certificate warning once, and tap Start:</source>
            <translation>在手机上打开此地址，接受一次证书警告，然后点按“启动”：</translation>
        </message>
        <message>
            <source>Address the code names</source>
            <translation>二维码中的地址</translation>
        </message>
        <message>
            <source>New code</source>
            <translation>新二维码</translation>
        </message>
        <message>
            <source>“%1” paired as a camera</source>
            <translation>“%1”已配对为摄像头</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>忘记</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesSettings</name>
        <message>
            <source>Browser phones</source>
            <translation>浏览器手机</translation>
        </message>
        <message>
            <source>Certificate fingerprint (SHA-256)</source>
            <translation>证书指纹（SHA-256）</translation>
        </message>
        <message>
            <source>The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.</source>
            <translation>手机浏览器会在证书警告中显示此指纹；只要 Lumenor 保留其证书，指纹就不会改变。</translation>
        </message>
        <message>
            <source>Paired %1</source>
            <translation>配对于 %1</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>忘记</translation>
        </message>
        <message>
            <source>No browser phone paired yet</source>
            <translation>尚未配对浏览器手机</translation>
        </message>
        <message>
            <source>Turn on “Use a phone's browser” on the start screen and scan its code</source>
            <translation>在开始屏幕上打开“使用手机浏览器”并扫描二维码</translation>
        </message>
    </context>
    <context>
        <name>PhoneServer</name>
        <message>
            <source>Browser phone</source>
            <translation>浏览器手机</translation>
        </message>
    </context>
    <context>
        <name>BrowserPhonesViewModel</name>
        <message>
            <source>The certificate could not be made</source>
            <translation>无法创建证书</translation>
        </message>
    </context>
    <context>
        <name>UpdateBanner</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>稍后</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>立即重启</translation>
        </message>
    </context>
</TS>
