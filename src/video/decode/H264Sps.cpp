/*
 * Works out the coded picture size from a sequence parameter set by walking its fields in
 * bitstream order up to the dimensions. A bit reader strips the escape bytes as it goes and hands
 * out fixed-width or Exp-Golomb values. Most fields have variable length, so those before the size
 * must be parsed even though their values are dropped. A read past the end gives an empty
 * optional, which the parser turns into an invalid size.
 */
#include "video/decode/H264Sps.h"

#include <algorithm>
#include <optional>

namespace {

// Reads an RBSP bit by bit from the escaped NAL payload: a 0x03 after two zero bytes is an emulation
// prevention byte and is not part of the data.
class BitReader {
public:
    BitReader(const uchar* data, qsizetype size)
        : m_data(data)
        , m_size(size)
    {}

    std::optional<quint32> bits(int count)
    {
        quint32 v = 0;
        for (int i = 0; i < count; ++i) {
            // A byte is fetched when its first bit is needed, so reading exactly to the end of the
            // data still succeeds.
            if (m_bit == 0 && !nextByte())
                return std::nullopt;
            v = (v << 1) | ((m_byte >> (7 - m_bit)) & 1);
            m_bit = (m_bit + 1) % 8;
        }
        return v;
    }

    // Exp-Golomb: values up to 2^32 - 2; a longer prefix is damage.
    std::optional<quint32> ue()
    {
        int zeros = 0;
        for (;;) {
            const auto b = bits(1);
            if (!b)
                return std::nullopt;
            if (*b)
                break;
            if (++zeros > 31)
                return std::nullopt;
        }
        // With no leading zeros this reads nothing and gives 0, so a lone 1 bit decodes to 0. For
        // 00101 there are two zeros, the rest is 01, and the result is 4 - 1 + 1 = 4.
        const auto rest = bits(zeros);
        if (!rest)
            return std::nullopt;
        return quint32((quint64(1) << zeros) - 1 + *rest);
    }

    bool skipSe() { return ue().has_value(); }

private:
    bool nextByte()
    {
        // The zero count restarts after a skipped byte, so in 00 00 03 00 00 03 both 03 bytes are
        // dropped.
        if (m_pos < m_size && m_zeros >= 2 && m_data[m_pos] == 3) {
            ++m_pos;
            m_zeros = 0;
        }
        if (m_pos >= m_size)
            return false;
        m_byte = m_data[m_pos++];
        m_zeros = m_byte == 0 ? m_zeros + 1 : 0;
        return true;
    }

    const uchar* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    int m_zeros = 0;
    uchar m_byte = 0;
    int m_bit = 0;
};

bool skipScalingList(BitReader& r, int size)
{
    int last = 8, next = 8;
    for (int j = 0; j < size; ++j) {
        if (next != 0) {
            const auto delta = r.ue(); // se(v) shares ue(v)'s code words
            if (!delta)
                return false;
            // Codes 1, 2, 3, 4 stand for 1, -1, 2, -2; 64-bit arithmetic keeps the largest code
            // from overflowing.
            const qint64 code = *delta;
            const qint64 value = code % 2 ? (code + 1) / 2 : -(code / 2);
            next = int(((last + value) % 256 + 256) % 256);
        }
        // Once next is 0 the list has no more deltas, and the remaining rounds read no bits. A
        // first delta of -8 does this at once.
        last = next == 0 ? last : next;
    }
    return true;
}

// The profiles whose SPS carries chroma format, bit depths and scaling matrices (H.264 7.3.2.1.1).
bool hasChromaInfo(quint32 profile)
{
    switch (profile) {
    case 100:
    case 110:
    case 122:
    case 244:
    case 44:
    case 83:
    case 86:
    case 118:
    case 128:
    case 138:
    case 139:
    case 134:
    case 135:
        return true;
    default:
        return false;
    }
}

} // namespace

QSize lu::h264SpsCodedSize(const uchar* nal, qsizetype size)
{
    if (size < 4 || (nal[0] & 0x1f) != 7)
        return {};
    BitReader r(nal + 1, size - 1);
    const auto profile = r.bits(8);
    // These checks test whether a value was read, not whether it is nonzero; || keeps the reads in
    // stream order.
    if (!profile || !r.bits(16) || !r.ue()) // constraint flags, level; seq_parameter_set_id
        return {};
    if (hasChromaInfo(*profile)) {
        const auto chroma = r.ue();
        if (!chroma || *chroma > 3)
            return {};
        if (*chroma == 3 && !r.bits(1))
            return {};
        if (!r.ue() || !r.ue() || !r.bits(1)) // bit depths, transform bypass
            return {};
        const auto matrices = r.bits(1);
        if (!matrices)
            return {};
        if (*matrices) {
            for (int i = 0; i < (*chroma != 3 ? 8 : 12); ++i) {
                const auto present = r.bits(1);
                if (!present || (*present && !skipScalingList(r, i < 6 ? 16 : 64)))
                    return {};
            }
        }
    }
    if (!r.ue()) // log2_max_frame_num_minus4
        return {};
    const auto pocType = r.ue();
    if (!pocType)
        return {};
    if (*pocType == 0) {
        if (!r.ue())
            return {};
    } else if (*pocType == 1) {
        if (!r.bits(1) || !r.skipSe() || !r.skipSe())
            return {};
        const auto cycle = r.ue();
        // The bound also limits how long the loop below can run.
        if (!cycle || *cycle > 255)
            return {};
        for (quint32 i = 0; i < *cycle; ++i)
            if (!r.skipSe())
                return {};
    }
    if (!r.ue() || !r.bits(1)) // max_num_ref_frames, gaps_in_frame_num_value_allowed_flag
        return {};
    const auto widthMbs = r.ue();
    const auto heightUnits = r.ue();
    const auto frameMbsOnly = r.bits(1);
    if (!widthMbs || !heightUnits || !frameMbsOnly)
        return {};
    // Sizes beyond int are refused by any bound; keep them representable as such.
    const qint64 width = (qint64(*widthMbs) + 1) * 16;
    // Without the frame-only flag a height unit covers two macroblock rows: 34 units give 34 * 16
    // * 2 = 1088, as 68 do with it.
    const qint64 height = (qint64(*heightUnits) + 1) * 16 * (*frameMbsOnly ? 1 : 2);
    constexpr qint64 LARGE = qint64(1) << 30;
    return QSize(int(std::min(width, LARGE)), int(std::min(height, LARGE)));
}
