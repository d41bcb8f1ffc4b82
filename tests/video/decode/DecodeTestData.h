// Test streams and pictures made by the ffmpeg CLI, and the helpers the decoder tests share.
#pragma once

#include "video/decode/FrameDecoder.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace lu::test {

// Splits an Annex B stream written with access-unit delimiters into access units.
inline QList<QByteArray> splitAccessUnits(const QByteArray& s)
{
    // A unit starts at 00 00 00 01 followed by a NAL header whose low five bits are 9, the
    // access-unit delimiter, and runs to the next such start or the end of the stream. Starts at 0
    // and 900 in 2000 bytes give units of 900 and 1100. Bytes before the first delimiter are
    // dropped, and a stream without delimiters gives an empty list.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QList<QByteArray> aus;
    for (int k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

inline QByteArray encodeH264(const QString& dir, const QString& name, const QString& size, const QStringList& extra)
{
    const QString out = dir + "/" + name + ".h264";
    // One second at 30 frames per second gives 30 pictures, with at most 10 from one keyframe to
    // the next. aud=1 writes the delimiters that splitAccessUnits() looks for.
    QStringList args{"-loglevel",
                     "error",
                     "-y",
                     "-f",
                     "lavfi",
                     "-i",
                     "testsrc2=size=" + size + ":rate=30",
                     "-t",
                     "1",
                     "-c:v",
                     "libx264",
                     "-tune",
                     "zerolatency",
                     "-g",
                     "10",
                     "-x264-params",
                     "aud=1"};
    // `extra` follows the defaults, so a repeated option overrides them; the output path has to
    // stay last.
    args << extra << QStringList{"-bsf:v", "h264_mp4toannexb", "-f", "h264", out};
    QProcess p;
    p.start("ffmpeg", args);
    // waitForFinished() also returns false if ffmpeg could not be started. qFatal() ends the whole
    // test program, so callers need no error path.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("ffmpeg could not make the test stream %s: %s", qPrintable(name), p.readAllStandardError().constData());
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline FrameData h264Frame(const QByteArray& au)
{
    FrameData f;
    f.data = au;
    f.format = lu::FrameFormat::H264;
    // The size is fixed, so it is right only for streams encoded at 320x240.
    f.width = 320;
    f.height = 240;
    return f;
}

// One frame of a moving test pattern as a JPEG, made by the ffmpeg CLI.
inline QByteArray ffmpegJpeg(const QString& dir, const QString& size, const QString& pixFmt, int frame,
                             const QStringList& extra = {})
{
    // Every parameter goes into the name, `extra` as a hash, so that different pictures in one
    // directory do not overwrite each other.
    const QString out = dir + QString("/f-%1-%2-%3-%4.jpg").arg(size, pixFmt).arg(frame).arg(qHash(extra.join(' ')));
    QProcess p;
    // The comma in eq(n\,N) is escaped because a bare one would end the filter. Frames count from
    // 0.
    p.start("ffmpeg",
            QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=" + size + ":rate=30,noise=alls=10:allf=t", "-vf",
                        QString("select=eq(n\\,%1)").arg(frame), "-frames:v", "1", "-pix_fmt", pixFmt, "-q:v", "3"} +
                extra + QStringList{out});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("ffmpeg could not make the test picture: %s", p.readAllStandardError().constData());
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline QImage decodeOne(FrameDecoder& decoder, const QByteArray& jpeg)
{
    FrameData f;
    f.data = jpeg;
    f.format = lu::FrameFormat::Mjpeg;
    QImage out;
    // Without a receiver object the lambda runs directly in the emitting thread, so `out` is set
    // while decode() runs. It stays a null image if none is emitted, and keeps the last if there
    // are several.
    auto c = QObject::connect(&decoder, &FrameDecoder::imageReady, [&](const QImage& img) { out = img; });
    decoder.decode(f);
    // The lambda refers to the local `out`, so it must be disconnected before this returns, or a
    // later decode would write to a dead variable.
    QObject::disconnect(c);
    return out;
}

} // namespace lu::test
