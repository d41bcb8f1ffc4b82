/*
 * Draws numbered test frames into one reused image. setSize allocates that image and prepares one
 * row of colour bars and one of grey ramp; render copies those rows into the picture, then adds a
 * moving square, optional noise and the frame number. The order matters, as each step works over
 * the one before. setSize has to come first, with positive sizes, because render takes a remainder
 * by the width.
 */
#include "TestPattern.h"

#include <algorithm>
#include <cstring>

namespace {

// 75 % colour bars: white, yellow, cyan, green, magenta, red, blue, black.
constexpr uint32_t kBars[8] = {0xffbfbfbf, 0xffbfbf00, 0xff00bfbf, 0xff00bf00,
                               0xffbf00bf, 0xffbf0000, 0xff0000bf, 0xff101010};

// Folds a growing counter into a back-and-forth position between 0 and range: with range 100, t =
// 130 gives p = 130 and returns 200 - 130 = 70. A range of zero or less pins the position at 0.
int bounce(int64_t t, int range)
{
    if (range <= 0)
        return 0;
    const int64_t period = 2 * int64_t(range);
    const int64_t p = t % period;
    return int(p < range ? p : period - p);
}

} // namespace

void TestPattern::setSize(int width, int height)
{
    if (m_image.width() == width && m_image.height() == height)
        return;
    m_image = QImage(width, height, QImage::Format_RGB32);
    // Two widths long, so that render can copy one width from any offset below the width without
    // leaving the row.
    m_barRow.resize(2 * width);
    for (int x = 0; x < 2 * width; ++x)
        m_barRow[x] = kBars[(x % width) * 8 / width];
    m_rampRow.resize(width);
    for (int x = 0; x < width; ++x) {
        const uint32_t g = uint32_t(x * 255 / std::max(1, width - 1));
        m_rampRow[x] = 0xff000000 | (g << 16) | (g << 8) | g;
    }
}

void TestPattern::fillRect(int x, int y, int w, int h, uint32_t argb)
{
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(m_image.width(), x + w), y1 = std::min(m_image.height(), y + h);
    for (int row = y0; row < y1; ++row) {
        auto* line = reinterpret_cast<uint32_t*>(m_image.scanLine(row));
        std::fill(line + x0, line + x1, argb);
    }
}

void TestPattern::addNoise(int64_t index, int firstRow)
{
    const int w = m_image.width();
    // An amplitude of 3 gives span 7, remainders 0 to 6 and so shifts of -3 to 3.
    const uint32_t span = uint32_t(2 * m_noise + 1);
    for (int y = std::max(0, firstRow); y < m_image.height(); ++y) {
        // xorshift32 seeded per picture and row: cheap, and different in every picture.
        uint32_t state = uint32_t(index * 2654435761u) ^ uint32_t(y * 40503u) ^ 0x9e3779b9u;
        auto* line = reinterpret_cast<uint32_t*>(m_image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            uint32_t px = line[x], out = 0xff000000;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int d = int((state >> shift) % span) - m_noise;
                out |= uint32_t(std::clamp(int((px >> shift) & 0xff) + d, 0, 255)) << shift;
            }
            line[x] = out;
        }
    }
}

const QImage& TestPattern::render(int64_t index)
{
    const int w = m_image.width(), h = m_image.height();
    const int offset = int((index * std::max(1, w / 160)) % w);
    const size_t rowBytes = size_t(w) * sizeof(uint32_t);
    // A grey ramp along the bottom shows compression banding.
    const int rampTop = h - h / 8;
    for (int y = 0; y < h; ++y)
        std::memcpy(m_image.scanLine(y), y < rampTop ? m_barRow.constData() + offset : m_rampRow.constData(), rowBytes);

    const int box = std::max(8, h / 6);
    fillRect(bounce(index * 7, w - box), bounce(index * 5, rampTop - box), box, box, 0xffffffff);

    // At 1280x720 the cell is min(71, 60) = 60, so the strip fills rows 30 to 89 and noise starts
    // at row 120, half a cell below it.
    const int cell = std::max(4, std::min(w / (INDEX_BITS + 2), h / 12));
    // The index strip stays clean so that a reader still finds the frame number after lossy coding.
    if (m_noise > 0)
        addNoise(index, cell / 2 + cell + cell / 2);
    for (int bit = 0; bit < INDEX_BITS; ++bit) {
        const bool on = (index >> (INDEX_BITS - 1 - bit)) & 1;
        fillRect(cell + bit * cell, cell / 2, cell, cell, on ? 0xffffffff : 0xff000000);
    }
    return m_image;
}
