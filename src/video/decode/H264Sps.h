// Free functions, called on whichever thread reads the stream (H264Decoder's on "lu-pipeline").
#pragma once

#include <QSize>
#include <QtGlobal>

namespace lu {

// The coded picture size (whole macroblocks, before cropping: what a decoder allocates) that an H.264
// sequence parameter set declares. `nal` is the NAL unit from its header byte on, without the start code;
// emulation prevention bytes are skipped. An invalid size when the unit is not an SPS or ends early.
QSize h264SpsCodedSize(const uchar* nal, qsizetype size);

} // namespace lu
