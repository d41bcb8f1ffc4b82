#include "FaultInjector.h"

#include "base/Logger.h"
#include "network/FrameHeader.h"

#include <QDateTime>
#include <QRandomGenerator>

FaultInjector::FaultInjector(const SimOptions& options)
    : m_opts(options)
{}

QByteArray FaultInjector::garbage(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    auto* rng = QRandomGenerator::global();
    for (char& c : bytes) {
        // Without an "L" no magic can form, so the receiver skips exactly `size` bytes.
        char v = char(rng->bounded(256));
        c = (v == 'L') ? 'l' : v;
    }
    return bytes;
}

QByteArray FaultInjector::beforeVideoFrame(int64_t n)
{
    QByteArray out;
    if (m_opts.garbageEvery > 0 && n % m_opts.garbageEvery == 0 &&
        (m_opts.garbageTimes == 0 || m_garbageSent < m_opts.garbageTimes)) {
        ++m_garbageSent;
        LU_INFO("fault: {} garbage bytes before frame {}", m_opts.garbageBytes, n);
        out += garbage(m_opts.garbageBytes);
    }
    if (m_opts.overcapEvery > 0 && n % m_opts.overcapEvery == 0 &&
        (m_opts.overcapTimes == 0 || m_overcapSent < m_opts.overcapTimes)) {
        ++m_overcapSent;
        LU_INFO("fault: header with payloadLen {} before frame {}", m_opts.overcapLen, n);
        // A bare header: the receiver drops its magic and then has to skip the other 20 bytes.
        FrameHeader h;
        h.payloadLen = m_opts.overcapLen;
        h.timestampUs = QDateTime::currentMSecsSinceEpoch() * 1000;
        h.format = uint8_t(lu::FrameFormat::Mjpeg);
        out += h.toBytes();
    }
    return out;
}

bool FaultInjector::damageH264(QByteArray& packet, int64_t n)
{
    if (m_opts.corruptH264Every <= 0 || n % m_opts.corruptH264Every != 0 || packet.size() < 64)
        return false;
    if (m_opts.corruptMode == QLatin1String("truncate")) {
        packet.truncate(packet.size() * 3 / 5);
    } else {
        // Flip bytes past the slice headers, where the damage lands in picture data.
        const qsizetype from = packet.size() / 3;
        for (qsizetype i = from; i < packet.size(); i += 7)
            packet[i] = char(packet[i] ^ 0x5a);
    }
    LU_INFO("fault: H.264 packet {} damaged ({}, now {} bytes)", n, m_opts.corruptMode, packet.size());
    return true;
}
