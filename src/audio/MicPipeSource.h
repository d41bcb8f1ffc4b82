// Lives on the GUI thread; owned by VirtualMicSink.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The virtual microphone where no native PipeWire node can be had: the audio server's pipe source
// (module-pipe-source, loaded through pactl), fed through its FIFO.
class MicPipeSource : public QObject {
    Q_OBJECT

public:
    // The capture source's name on the audio server; the native node goes by the same name.
    static constexpr char SOURCE_NAME[] = "lumenor_mic";
    static constexpr int PIPE_CAPACITY_BYTES = 8192;
    static constexpr int PACTL_QUERY_TIMEOUT_MS = 3000;
    // When the default input is looked at again after loading the pipe source.
    static constexpr int DEFAULT_INPUT_RECHECK_MS[] = {250, 1000, 2500};
    static constexpr int PACTL_TIMEOUT_MS = 5000;

    explicit MicPipeSource(QObject* parent = nullptr);
    ~MicPipeSource() override;

    // Loads the pipe source and opens its FIFO. While more than maxUnreadBytes wait unread in the
    // FIFO, write() drops audio rather than grow the delay.
    bool open(int rate, int channels, int maxUnreadBytes);
    // Closes the FIFO and unloads the pipe source if the module is still ours.
    void close();
    void write(const QByteArray& pcm);

    // Removes pipe sources named lumenor_mic left behind by an earlier run.
    void unloadOurModules();
    QString fifoPath() const { return m_fifoPath; }

signals:
    // A write found the FIFO without its reader: the pipe source is gone with the audio server.
    void readerGone();

private:
    bool loadModule(int rate, int channels);
    // Gives the default input back to `previous` when the server made lumenor_mic the default, now and
    // at DEFAULT_INPUT_RECHECK_MS after loading.
    void keepDefaultInput(const QString& previous);
    bool restoreDefaultInput(const QString& previous);
    // Whether `index` still names the pipe source we loaded (indices are reused by the server).
    bool isOurModule(const QString& index);

    QString m_fifoPath;
    int m_fifoFd = -1;
    int m_maxUnreadBytes = 0;
    QString m_moduleIndex;
};
