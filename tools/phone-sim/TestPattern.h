// Lives on the main thread; owned by PhoneSession.
#pragma once

#include <QImage>
#include <QList>
#include <cstdint>

// The simulated camera: scrolling colour bars, a bouncing white square and the frame number as a
// strip of 16 black/white cells (most significant bit left) along the top edge, so that a viewer
// sees motion and a test can read which frame it got.
class TestPattern {
public:
    static constexpr int INDEX_BITS = 16;

    void setSize(int width, int height);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Sensor-like noise of up to +-amplitude levels on every colour sample below the index strip,
    // different in every picture; 0 (the default) leaves the pattern clean.
    void setNoise(int amplitude) { m_noise = amplitude; }

    // Paints frame `index` and returns it (RGB32; valid until the next call).
    const QImage& render(int64_t index);

private:
    void fillRect(int x, int y, int w, int h, uint32_t argb);
    void addNoise(int64_t index, int firstRow);

    QImage m_image;
    QList<uint32_t> m_barRow; // two bar periods side by side, scrolled by picking an offset
    QList<uint32_t> m_rampRow;
    int m_noise = 0;
};
