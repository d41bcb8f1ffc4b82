// Called on "lu-pipeline"; implemented by each output of published pictures, owned by AppController.
#pragma once

#include <QImage>

struct AVFrame;

// One output of the frame pipeline: it takes each shaped, published picture (the preview's picture)
// and does with it what its destination needs. The pipeline knows no output by name.
class FrameSink {
public:
    virtual ~FrameSink() = default;

    // `planes`, when not null, is the decoded YUV picture `image` was converted from, valid only during
    // the call. Planes larger than `image` are the picture itself: `image` is then its preview, made
    // smaller for the window, and the output takes its size and pixels from the planes. Must return
    // quickly: it runs on the pipeline's thread.
    virtual void consumeFrame(const QImage& image, const AVFrame* planes) = 0;
};
