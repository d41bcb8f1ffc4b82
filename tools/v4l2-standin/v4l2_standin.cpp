// v4l2-standin: a userspace stand-in for a v4l2loopback output device, for machines without V4L2.
//
// It serves one FUSE file that answers VIDIOC_QUERYCAP, VIDIOC_S_FMT and VIDIOC_G_FMT (FUSE restricted
// ioctls carry them, since their numbers encode direction and size) and records every write(2) as one
// frame. Mount it on a regular file; standin-ns.sh shows it at /dev/videoN in a private namespace.
#define FUSE_USE_VERSION 35
#include <fuse3/fuse_lowlevel.h>

#include <linux/fuse.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

struct Options {
    std::string mountpoint;
    std::string card = "Lumenor Stand-in";
    bool captureOnly = false; // report a capture device without V4L2_CAP_VIDEO_OUTPUT
    int lockW = 0, lockH = 0; // a consumer holds this format: S_FMT fails with EBUSY
    uint32_t fourcc = 0;      // pixel format the driver answers with (0: the requested one)
    uint32_t pad = 0;         // driver image size = packed + pad
    bool gfmtFail = false;    // VIDIOC_G_FMT fails with EINVAL
    int sfmtErrno = 0;        // VIDIOC_S_FMT fails with this error
    std::string recordDir;    // frames and frames.log go here
    unsigned keep = 0;        // keep only the newest N frame files (0: all); frames.log lists every frame
    bool create = false;
    bool foreground = false;
};

struct State {
    Options opt;
    v4l2_pix_format pix{};   // the current format, zero until set
    std::vector<char> frame; // the frame being reassembled
    size_t frameBytes = 0;
    bool inFrame = false;
    unsigned frames = 0;
    FILE* log = nullptr;
};

State g;

void finishFrame()
{
    if (!g.inFrame)
        return;
    const unsigned index = g.frames++;
    if (!g.opt.recordDir.empty()) {
        char name[64];
        snprintf(name, sizeof name, "/frame-%06u.yuyv", index);
        const std::string path = g.opt.recordDir + name;
        const std::string tmp = path + ".part";
        // Written aside and renamed, so a reader never sees half a frame.
        if (FILE* f = fopen(tmp.c_str(), "wb")) {
            fwrite(g.frame.data(), 1, g.frameBytes, f);
            fclose(f);
            rename(tmp.c_str(), path.c_str());
        }
        // Long runs (a live stream for many seconds) would otherwise fill the disk.
        if (g.opt.keep > 0 && index >= g.opt.keep) {
            snprintf(name, sizeof name, "/frame-%06u.yuyv", index - g.opt.keep);
            unlink((g.opt.recordDir + name).c_str());
        }
    }
    if (g.log) {
        fprintf(g.log, "%u %zu %ux%u\n", index, g.frameBytes, g.pix.width, g.pix.height);
        fflush(g.log);
    }
    g.inFrame = false;
    g.frameBytes = 0;
}

void fillFormat(v4l2_format& f, uint32_t w, uint32_t h, uint32_t fourcc)
{
    f.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
    f.fmt.pix.width = w;
    f.fmt.pix.height = h;
    f.fmt.pix.pixelformat = g.opt.fourcc ? g.opt.fourcc : fourcc;
    f.fmt.pix.field = V4L2_FIELD_NONE;
    f.fmt.pix.bytesperline = w * 2;
    f.fmt.pix.sizeimage = w * h * 2 + g.opt.pad;
    f.fmt.pix.colorspace = V4L2_COLORSPACE_SRGB;
}

void doGetattr(fuse_req_t req, fuse_ino_t ino, fuse_file_info*)
{
    struct stat st {};
    st.st_ino = ino;
    st.st_mode = S_IFREG | 0666;
    st.st_nlink = 1;
    st.st_uid = getuid();
    st.st_gid = getgid();
    fuse_reply_attr(req, &st, 1.0);
}

void doSetattr(fuse_req_t req, fuse_ino_t ino, struct stat*, int, fuse_file_info* fi)
{
    doGetattr(req, ino, fi);
}

void doOpen(fuse_req_t req, fuse_ino_t, fuse_file_info*)
{
    // FOPEN_STREAM makes every write start at offset 0, so frame boundaries stay visible; libfuse 3.14
    // has no field for it, hence the hand-built reply.
    fuse_open_out out{};
    out.open_flags = FOPEN_DIRECT_IO | FOPEN_NONSEEKABLE | FOPEN_STREAM;
    iovec iov{&out, sizeof out};
    fuse_reply_iov(req, &iov, 1);
}

void doRead(fuse_req_t req, fuse_ino_t, size_t, off_t, fuse_file_info*)
{
    fuse_reply_buf(req, nullptr, 0);
}

void doWrite(fuse_req_t req, fuse_ino_t, const char* buf, size_t size, off_t off, fuse_file_info*)
{
    // One client write arrives in requests of at most max_write bytes at rising offsets.
    if (off == 0)
        finishFrame();
    g.inFrame = true;
    const size_t end = size_t(off) + size;
    if (g.frame.size() < end)
        g.frame.resize(end);
    memcpy(g.frame.data() + off, buf, size);
    g.frameBytes = std::max(g.frameBytes, end);
    // A whole driver-sized frame is recorded before the write returns, so a client sees it at once.
    if (g.pix.sizeimage && g.frameBytes >= g.pix.sizeimage)
        finishFrame();
    fuse_reply_write(req, size);
}

void doFlush(fuse_req_t req, fuse_ino_t, fuse_file_info*)
{
    finishFrame();
    fuse_reply_err(req, 0);
}

void doRelease(fuse_req_t req, fuse_ino_t, fuse_file_info*)
{
    finishFrame();
    fuse_reply_err(req, 0);
}

void doIoctl(fuse_req_t req, fuse_ino_t, unsigned int cmd, void*, fuse_file_info*, unsigned flags, const void* in,
             size_t inSize, size_t)
{
    if (flags & FUSE_IOCTL_COMPAT) {
        fuse_reply_err(req, ENOSYS);
        return;
    }
    switch (cmd) {
    case VIDIOC_QUERYCAP: {
        v4l2_capability cap{};
        snprintf(reinterpret_cast<char*>(cap.driver), sizeof cap.driver, "v4l2 loopback");
        snprintf(reinterpret_cast<char*>(cap.card), sizeof cap.card, "%s", g.opt.card.c_str());
        snprintf(reinterpret_cast<char*>(cap.bus_info), sizeof cap.bus_info, "platform:v4l2loopback-000");
        cap.version = 0x00020000;
        const uint32_t kind = g.opt.captureOnly ? V4L2_CAP_VIDEO_CAPTURE : V4L2_CAP_VIDEO_OUTPUT;
        cap.capabilities = kind | V4L2_CAP_READWRITE | V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS;
        cap.device_caps = kind | V4L2_CAP_READWRITE | V4L2_CAP_STREAMING;
        fuse_reply_ioctl(req, 0, &cap, sizeof cap);
        return;
    }
    case VIDIOC_S_FMT: {
        if (inSize < sizeof(v4l2_format)) {
            fuse_reply_err(req, EINVAL);
            return;
        }
        v4l2_format f;
        memcpy(&f, in, sizeof f);
        if (f.type != V4L2_BUF_TYPE_VIDEO_OUTPUT) {
            fuse_reply_err(req, EINVAL);
            return;
        }
        if (g.opt.sfmtErrno) {
            fuse_reply_err(req, g.opt.sfmtErrno);
            return;
        }
        if (g.opt.lockW) {
            fuse_reply_err(req, EBUSY);
            return;
        }
        fillFormat(f, f.fmt.pix.width, f.fmt.pix.height, f.fmt.pix.pixelformat);
        g.pix = f.fmt.pix;
        fuse_reply_ioctl(req, 0, &f, sizeof f);
        return;
    }
    case VIDIOC_G_FMT: {
        if (g.opt.gfmtFail) {
            fuse_reply_err(req, EINVAL);
            return;
        }
        v4l2_format f{};
        if (g.opt.lockW) {
            fillFormat(f, uint32_t(g.opt.lockW), uint32_t(g.opt.lockH), V4L2_PIX_FMT_YUYV);
            g.pix = f.fmt.pix;
        } else {
            f.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
            f.fmt.pix = g.pix;
        }
        fuse_reply_ioctl(req, 0, &f, sizeof f);
        return;
    }
    default:
        fuse_reply_err(req, ENOTTY);
    }
}

[[noreturn]] void usage()
{
    fprintf(stderr, "usage: v4l2-standin [options] FILE\n"
                    "  --card NAME        card name reported by VIDIOC_QUERYCAP\n"
                    "  --capture-only     report a capture device (no video output capability)\n"
                    "  --lock WxH         a consumer holds WxH: S_FMT fails with EBUSY, G_FMT returns WxH\n"
                    "  --fourcc CODE      answer S_FMT/G_FMT with this pixel format (4 characters or 0xHEX)\n"
                    "  --pad N            driver image size = packed YUYV size + N bytes\n"
                    "  --gfmt-fail        VIDIOC_G_FMT fails with EINVAL\n"
                    "  --sfmt-errno N     VIDIOC_S_FMT fails with errno N\n"
                    "  --record DIR       keep each frame as DIR/frame-NNNNNN.yuyv and list them in DIR/frames.log\n"
                    "  --keep N           with --record: keep only the newest N frame files\n"
                    "  --create           create FILE (an empty regular file) when it does not exist\n"
                    "  --foreground       stay in the foreground (default: detach once mounted)\n");
    exit(2);
}

uint32_t parseFourcc(const char* s)
{
    if (strncmp(s, "0x", 2) == 0)
        return uint32_t(strtoul(s, nullptr, 16));
    if (strlen(s) != 4)
        usage();
    return v4l2_fourcc(s[0], s[1], s[2], s[3]);
}

} // namespace

int main(int argc, char** argv)
{
    Options& o = g.opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc)
                usage();
            return argv[++i];
        };
        if (a == "--card")
            o.card = next();
        else if (a == "--capture-only")
            o.captureOnly = true;
        else if (a == "--lock") {
            if (sscanf(next(), "%dx%d", &o.lockW, &o.lockH) != 2 || o.lockW <= 0 || o.lockH <= 0)
                usage();
        } else if (a == "--fourcc")
            o.fourcc = parseFourcc(next());
        else if (a == "--pad")
            o.pad = uint32_t(strtoul(next(), nullptr, 10));
        else if (a == "--gfmt-fail")
            o.gfmtFail = true;
        else if (a == "--sfmt-errno")
            o.sfmtErrno = atoi(next());
        else if (a == "--record")
            o.recordDir = next();
        else if (a == "--keep")
            o.keep = unsigned(strtoul(next(), nullptr, 10));
        else if (a == "--create")
            o.create = true;
        else if (a == "--foreground")
            o.foreground = true;
        else if (a.size() > 1 && a[0] == '-')
            usage();
        else if (o.mountpoint.empty())
            o.mountpoint = a;
        else
            usage();
    }
    if (o.mountpoint.empty())
        usage();
    if (o.create && access(o.mountpoint.c_str(), F_OK) != 0) {
        const int fd = open(o.mountpoint.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0) {
            perror(o.mountpoint.c_str());
            return 1;
        }
        close(fd);
    }
    if (!o.recordDir.empty()) {
        mkdir(o.recordDir.c_str(), 0755);
        // Detaching changes to /, so keep the directory as an absolute path.
        if (char* abs = realpath(o.recordDir.c_str(), nullptr)) {
            o.recordDir = abs;
            free(abs);
        }
        g.log = fopen((o.recordDir + "/frames.log").c_str(), "a");
        if (!g.log) {
            perror(o.recordDir.c_str());
            return 1;
        }
    }

    fuse_lowlevel_ops ops{};
    ops.getattr = doGetattr;
    ops.setattr = doSetattr;
    ops.open = doOpen;
    ops.read = doRead;
    ops.write = doWrite;
    ops.flush = doFlush;
    ops.release = doRelease;
    ops.ioctl = doIoctl;

    char prog[] = "v4l2-standin";
    char* fargv[] = {prog, nullptr};
    fuse_args args = FUSE_ARGS_INIT(1, fargv);
    fuse_session* se = fuse_session_new(&args, &ops, sizeof ops, nullptr);
    if (!se)
        return 1;
    if (fuse_set_signal_handlers(se) != 0 || fuse_session_mount(se, o.mountpoint.c_str()) != 0) {
        fuse_session_destroy(se);
        return 1;
    }
    // Detaching only after the mount exists lets callers use the device as soon as we return.
    fuse_daemonize(o.foreground ? 1 : 0);
    const int rc = fuse_session_loop(se);
    finishFrame();
    fuse_session_unmount(se);
    fuse_remove_signal_handlers(se);
    fuse_session_destroy(se);
    if (g.log)
        fclose(g.log);
    return rc < 0 ? 1 : 0;
}
