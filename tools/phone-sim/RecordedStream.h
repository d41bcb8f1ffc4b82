// Lives on the main thread; owned by PhoneServer (shared by its sessions), read-only once loaded.
#pragma once

#include "network/FrameFormat.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// A recorded camera stream for replay: an MJPEG file (JPEG pictures back to back), an H.264 Annex B
// file with an access-unit delimiter before each picture (ffmpeg's `-x264-params aud=1`), or a frame
// dump (".frames": video frames as the stream carries them, 24-byte header and payload, back to back,
// e.g. what a browser phone sent), split into the pictures a phone would send one by one.
class RecordedStream {
public:
    // The whole file is held in memory; a phone's recording at these sizes is a few hundred MB at most.
    static constexpr qint64 MAX_FILE_BYTES = qint64(2) << 30;

    // Loads and splits `path` (".h264"/".264": H.264, ".frames": a frame dump, anything else MJPEG).
    // False with `error` set when the file cannot be read, holds no picture, or its size cannot be found;
    // a frame dump also when a header is damaged or its frames are of more than one format or size.
    bool load(const QString& path, QString* error);

    lu::FrameFormat format() const { return m_format; }
    QSize size() const { return m_size; }
    int count() const { return int(m_frames.size()); }
    const QByteArray& frame(int64_t index) const { return m_frames[int(index % m_frames.size())]; }
    // The first picture at or after `index` (wrapping round) that a decoder can start at: every JPEG, an
    // H.264 access unit with an IDR slice. `index` itself when the recording holds none.
    int nextKeyFrame(int64_t index) const;

    // The pictures of a JPEG run: from each SOI to the EOI that ends it.
    static QList<QByteArray> splitJpegs(const QByteArray& bytes);
    // H.264 access units, each starting at its delimiter (start code 00 00 00 01, NAL type 9).
    static QList<QByteArray> splitAccessUnits(const QByteArray& bytes);

private:
    bool loadFrameDump(const QByteArray& bytes, QString* error);

    lu::FrameFormat m_format = lu::FrameFormat::Mjpeg;
    QSize m_size;
    QList<QByteArray> m_frames;
    QList<int> m_keyFrames; // ascending indices
};
