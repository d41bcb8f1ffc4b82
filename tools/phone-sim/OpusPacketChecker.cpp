#include "OpusPacketChecker.h"

#include <algorithm>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

namespace {

QString avError(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

} // namespace

OpusPacketChecker::~OpusPacketChecker()
{
    close();
}

void OpusPacketChecker::close()
{
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    openRate = openChannels = 0;
}

bool OpusPacketChecker::open(int sampleRate, int channels, QString* error)
{
    close();
    const AVCodec* codec = avcodec_find_decoder_by_name("libopus");
    if (!codec)
        codec = avcodec_find_decoder(AV_CODEC_ID_OPUS);
    if (!codec) {
        *error = QStringLiteral("no Opus decoder in this FFmpeg build");
        return false;
    }
    ctx = avcodec_alloc_context3(codec);
    ctx->sample_rate = sampleRate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    const int rc = avcodec_open2(ctx, codec, nullptr);
    if (rc < 0) {
        *error = QStringLiteral("opening the Opus decoder failed: %1").arg(avError(rc));
        close();
        return false;
    }
    frame = av_frame_alloc();
    pkt = av_packet_alloc();
    openRate = sampleRate;
    openChannels = channels;
    return true;
}

int OpusPacketChecker::decode(const QByteArray& packet, int sampleRate, int channels, QString* error)
{
    // Opus decodes only at these rates and at most two channels without a mapping table.
    static constexpr int kRates[] = {8000, 12000, 16000, 24000, 48000};
    if (std::find(std::begin(kRates), std::end(kRates), sampleRate) == std::end(kRates) || channels < 1 ||
        channels > 2) {
        *error = QStringLiteral("unusable Opus format %1 Hz x%2").arg(sampleRate).arg(channels);
        return -1;
    }
    if ((!ctx || sampleRate != openRate || channels != openChannels) && !open(sampleRate, channels, error))
        return -1;

    pkt->data = reinterpret_cast<uint8_t*>(const_cast<char*>(packet.constData()));
    pkt->size = int(packet.size());
    int rc = avcodec_send_packet(ctx, pkt);
    av_packet_unref(pkt);
    if (rc < 0) {
        *error = avError(rc);
        return -1;
    }
    int samples = 0;
    while ((rc = avcodec_receive_frame(ctx, frame)) == 0) {
        samples += frame->nb_samples;
        av_frame_unref(frame);
    }
    if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
        *error = avError(rc);
        return -1;
    }
    if (samples == 0) {
        *error = QStringLiteral("no samples");
        return -1;
    }
    return samples;
}
