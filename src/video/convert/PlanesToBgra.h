// Lives on "lu-pipeline"; owned by the output that needs a full-size BGRA picture.
#pragma once

#include <QImage>

struct AVFrame;
struct SwsContext;

// Decoded planes to a BGRA picture at their own size, with the preview's conversion (BT.601, bilinear
// with full chroma, accurate rounding), for the routes that need pixels in BGRA: a letterbox, odd sizes.
class PlanesToBgra {
public:
    PlanesToBgra() = default;
    ~PlanesToBgra();
    PlanesToBgra(const PlanesToBgra&) = delete;
    PlanesToBgra& operator=(const PlanesToBgra&) = delete;

    // Null on failure.
    QImage convert(const AVFrame* planes);
    void reset();

private:
    SwsContext* m_context = nullptr;
};
