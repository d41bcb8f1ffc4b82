// Lives on "lu-pipeline"; owned by FramePipeline.
#pragma once

#include <array>

struct AVFrame;

// Halves a decoded 8-bit 4:2:0 picture in both directions, each sample the rounded mean of a 2x2 box,
// for a preview far smaller than the picture: swscale's area filter from the full picture is costly, a
// halving first leaves it a quarter of the samples, and the box mean itself costs a fraction of that
// (one pass over the rows, vectorised).
class PlaneHalver {
public:
    static constexpr int MAX_HALVINGS = 3;

    PlaneHalver() = default;
    ~PlaneHalver();
    PlaneHalver(const PlaneHalver&) = delete;
    PlaneHalver& operator=(const PlaneHalver&) = delete;

    // True when `src` can be halved: 8-bit 4:2:0 whose half still has even sides.
    static bool canHalve(const AVFrame* src);
    // `src` halved into level `level` (0 .. MAX_HALVINGS - 1; a chain of halvings uses one level each),
    // valid until that level is used again; null when it cannot be halved.
    const AVFrame* halve(const AVFrame* src, int level);

private:
    std::array<AVFrame*, MAX_HALVINGS> m_levels{};
};
