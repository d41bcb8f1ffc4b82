// Lives on the thread that decodes with it (lu-pipeline, a lu-jpeg band thread or an MJPEG frame
// thread), one picture at a time; owned by JpegDecoder.
#pragma once

#include <QByteArray>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

// One libjpeg decompressor, reused frame after frame, with the error handling that turns libjpeg's
// fatal errors into a false return (setjmp in each call that can raise one) and the source that reads
// a band of a picture with restart markers as a picture of its own. Not movable: libjpeg keeps a
// pointer to `error` and to `band`.
struct JpegSession {
    struct ErrorManager {
        jpeg_error_mgr pub;
        std::jmp_buf jump;
    };
    // A band of a picture with restart markers, read as a picture of its own: the picture's markers with
    // the band's height, then the coded data from the restart marker the band starts at to the picture's end.
    struct BandSource {
        jpeg_source_mgr pub{};
        std::vector<JOCTET> header;
        const JOCTET* data = nullptr;
        size_t size = 0;
        bool inData = false;
    };

    jpeg_decompress_struct info{};
    ErrorManager error{};
    BandSource band;
    bool multipleScans = false; // of the picture being decoded
    bool oversized = false;     // the last header asked for more than JpegDecoder::MAX_PIXELS
    bool declined = false;      // the last header was read but the picture is not for the asked route
    size_t scanStart = 0;       // offset of the coded data in the picture read last

    JpegSession();
    ~JpegSession();
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;

    // Reads the header and starts decompressing to BGRX, or with `raw` to the components' own planes
    // (plain 4:2:0 and 4:2:2 pictures only; `declined` otherwise). With `vetted`, pictures Qt's reader
    // would treat differently are declined. With `fromBand`, the picture read is the band set up in
    // `band`. False (decompressor aborted) on any error or refusal.
    bool start(const QByteArray& data, bool vetted, bool fromBand = false, bool raw = false);
    // Decodes rows [first, last) into the picture at `bits`, skipping down to `first` when it is not
    // there yet; row y goes to the picture's row y + `rowOffset`. False (aborted) on any error.
    bool readRows(uchar* bits, qsizetype stride, JDIMENSION first, JDIMENSION last, JDIMENSION rowOffset = 0);
    // Ends a decompression that read its rows: the one that reached the bottom reads on to the end of
    // the data, as a whole-picture decode does; the others are abandoned. False (aborted) on any error.
    bool finish();
};
