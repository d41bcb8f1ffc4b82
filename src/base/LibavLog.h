#pragma once
// Routes FFmpeg's own log lines through the process logger; installed once by main, called by libav from
// any thread (decoder threads included).

class LibavLog {
public:
    // Each libav message becomes one product line at the matching level ("libav: [h264] …"), none reach
    // standard error on their own. A message that repeats (the same text, numbers aside: one "concealing
    // … errors" per damaged picture, one "non-existing PPS" per slice after a hand-over) is written once
    // a second; the next one after that second says how many were held back ("(and N more like it in
    // the last second)"). Only messages at or below
    // libav's own level (av_log_set_level) are written.
    static void install();

    // Messages kept apart for the once-a-second rule; beyond it the table starts afresh.
    static constexpr int MAX_TRACKED_MESSAGES = 64;
    static constexpr int MAX_LINE_BYTES = 1024;
};
