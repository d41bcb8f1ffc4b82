// Called on "lu-pipeline"; implemented by each output of published pictures, owned by AppController.
#pragma once

#include <QString>

class Picture;

// One output of the frame pipeline: it takes each shaped, published picture and does with it what its
// destination needs. The pipeline knows no output by name; the controller opens and closes them all
// the same way, in one loop.
class FrameSink {
public:
    virtual ~FrameSink() = default;

    // The output as the log and the window name it.
    virtual QString name() const = 0;
    // On the output's thread: makes the output ready to take pictures (which may take seconds: a kernel
    // module load). Called from another thread it posts itself there and returns false; each output
    // reports the outcome through its own opened signal.
    virtual bool open() = 0;
    // On the output's thread, like open(); pictures that arrive while it is closed are ignored.
    virtual void close() = 0;
    // The picture is valid only during the call. Must return quickly: it runs on the pipeline's thread.
    virtual void consumeFrame(const Picture& picture) = 0;
};
