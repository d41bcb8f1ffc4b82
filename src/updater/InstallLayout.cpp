/*
 * Names the paths of a per-user install tree, switches its `current` link between version
 * directories, and puts files in place by unpacking an archive or writing atomically.
 * activateVersion() makes the switch, also for repairCurrentSymlinkIfDangling(). extractZip() adds
 * up the declared sizes first, then walks to each entry's parent through directory descriptors and
 * creates the file there. The steps that can fail return false, and where they take an error
 * string it may be null.
 */
#include "updater/InstallLayout.h"

#include "updater/LinkSafeFs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace lu {

QString appExeName()
{
    return QStringLiteral("Lumenor");
}
QString appLauncherName()
{
    return QStringLiteral("lumenor.sh");
}
QString pendingVerifyName()
{
    return QStringLiteral(".pending-verify");
}
QString attemptsName()
{
    return QStringLiteral(".launch-attempts");
}
QString previousLinkName()
{
    return QStringLiteral(".previous");
}
QString failedVersionName()
{
    return QStringLiteral(".failed-launch");
}
QString failedPendingName()
{
    return QStringLiteral(".failed-launch.pending");
}

namespace {

// An absolute `name` comes back without `dir` in front, so extractZip() still has to compare the
// result with its destination.
QString joined(const QString& dir, const QString& name)
{
    return QDir(dir).absoluteFilePath(name);
}

QString systemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setErr(QString* err, const QString& text)
{
    if (err)
        *err = text;
}

// True when the entry is a directory by its name or by its stored attributes (DOS or Unix).
bool entryIsDirectory(zip_t* za, zip_uint64_t index, const QString& name)
{
    if (name.endsWith(QLatin1Char('/')))
        return true;
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attr) != 0)
        return false;
    // Unix modes sit in the upper 16 bits: a directory with mode 040755 is stored as 0x41ED0000,
    // and the shift and mask leave S_IFDIR.
    if (opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFDIR)
        return true;
    return (attr & 0x10u) != 0; // MS-DOS directory bit, set by most writers on every platform
}

bool isNamedExecutable(const QString& fileName)
{
    return fileName == QLatin1String("Lumenor") || fileName == QLatin1String("lu-updater") ||
           fileName.endsWith(QLatin1String(".sh"));
}

} // namespace

QString installRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString root = data.isEmpty() ? joined(QDir::homePath(), QStringLiteral(".local/share/Lumenor"))
                                        : joined(data, QStringLiteral("Lumenor"));
    return QDir::cleanPath(root);
}

QString versionsDir(const QString& root)
{
    return joined(root, QStringLiteral("versions"));
}
QString versionDir(const QString& root, const QString& ver)
{
    return joined(versionsDir(root), ver);
}
QString currentLink(const QString& root)
{
    return joined(root, QStringLiteral("current"));
}
QString updateLogPath(const QString& root)
{
    return joined(root, QStringLiteral("update.log"));
}

QString resolveCurrent(const QString& root)
{
    const QString link = currentLink(root);
    const QFileInfo info(link);
    // The link test comes first because exists() follows links and is false for a dangling one. A
    // real directory or file named `current` is returned as itself.
    if (info.isSymLink()) {
        // symLinkTarget() resolves relative targets against the link's directory, existing or not.
        return QDir::cleanPath(info.symLinkTarget());
    }
    if (info.exists())
        return QDir::cleanPath(info.absoluteFilePath());
    return {};
}

bool activateVersion(const QString& root, const QString& ver, QString* err)
{
    const QString dir = versionDir(root, ver);
    if (!QFileInfo(dir).isDir()) {
        setErr(err, QStringLiteral("version dir missing: %1").arg(dir));
        return false;
    }
    const QByteArray link = QFile::encodeName(currentLink(root));
    // The target is relative, such as versions/1.4.0, so the link still works if the whole root is
    // moved.
    const QByteArray relTarget = QFile::encodeName(QStringLiteral("versions/") + ver);
    const QByteArray tmpLink = link + ".new";
    ::unlink(tmpLink.constData());
    // symlink() fails on a name that exists, so a leftover from an interrupted run is removed
    // first. The new link is complete before rename() puts it in place; if `current` is a real
    // directory, rename() fails and leaves it untouched.
    if (::symlink(relTarget.constData(), tmpLink.constData()) != 0) {
        setErr(err, QStringLiteral("symlink() failed: %1").arg(systemErrorText(errno)));
        return false;
    }
    if (::rename(tmpLink.constData(), link.constData()) != 0) {
        // Saved before unlink() can overwrite errno.
        const int code = errno;
        ::unlink(tmpLink.constData());
        setErr(err, QStringLiteral("rename() over current failed: %1").arg(systemErrorText(code)));
        return false;
    }
    return true;
}

bool repairCurrentSymlinkIfDangling(const QString& root, const QString& runningExePath)
{
    if (root.isEmpty() || runningExePath.isEmpty())
        return false;
    const QFileInfo link(currentLink(root));
    // isSymLink() looks at the link and exists() at its target, so a dangling link alone gets past
    // this line. A missing `current` is left missing.
    if (!link.isSymLink() || link.exists())
        return false;
    const QString exe = QDir::cleanPath(runningExePath);
    const QString prefix = QDir::cleanPath(versionsDir(root)) + QLatin1Char('/');
    if (!exe.startsWith(prefix))
        return false;
    // With prefix /r/versions/ and program /r/versions/1.4.0/bin/Lumenor, the rest is
    // 1.4.0/bin/Lumenor and its first part is 1.4.0.
    const QString ver = exe.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
    if (ver.isEmpty() || !QFileInfo(versionDir(root, ver)).isDir())
        return false;
    return activateVersion(root, ver, nullptr);
}

bool isSelfUpdatable(const QString& root, const QString& runningExePath, QString* reason)
{
    if (root.isEmpty()) {
        setErr(reason, QStringLiteral("install root could not be resolved"));
        return false;
    }
    const QFileInfo info(root);
    if (!info.exists()) {
        setErr(reason, QStringLiteral("install root does not exist (fresh/packaged install)"));
        return false;
    }
    if (!info.isWritable()) {
        setErr(reason, QStringLiteral("install root is not writable"));
        return false;
    }
    // An empty program path skips this test. The added slash stops /r/Lumenor2/x from passing for
    // root /r/Lumenor.
    if (!runningExePath.isEmpty() &&
        !QDir::cleanPath(runningExePath).startsWith(QDir::cleanPath(root) + QLatin1Char('/'))) {
        setErr(reason, QStringLiteral("running outside the per-user install root"));
        return false;
    }
    QDir().mkpath(root);
    // A new file, never through a link left at the name (which is removed as a link).
    const QByteArray probe = QFile::encodeName(joined(root, QStringLiteral(".write-probe")));
    ::unlink(probe.constData());
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        setErr(reason, QStringLiteral("install root rejected a write probe"));
        return false;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

bool extractZip(const QString& zipPath, const QString& destDir, QString* err)
{
    return extractZip(zipPath, destDir, ExtractBounds{}, {}, err);
}

namespace {

// ThroughLink is kept apart from Failed so that extractZip() can report a link on the way as an
// entry escaping the destination.
enum class Walk { Ok, ThroughLink, Failed };

// Opens (creating) each directory of `parts` below destFd in turn, never following a link.
Walk openParents(int destFd, const QStringList& parts, qsizetype count, int* out)
{
    // A duplicate, because the loop closes each descriptor it leaves behind and destFd must stay
    // open for the next entry. With count 0 the duplicate itself is handed out; on Ok the caller
    // has to close *out.
    int fd = ::dup(destFd);
    for (qsizetype i = 0; fd >= 0 && i < count; ++i) {
        const QByteArray n = QFile::encodeName(parts.at(i));
        if (::mkdirat(fd, n.constData(), 0755) != 0 && errno != EEXIST) {
            ::close(fd);
            return Walk::Failed;
        }
        // This check tells a link apart from other failures; O_NOFOLLOW below still refuses one
        // that takes the directory's place in between.
        struct stat st;
        if (::fstatat(fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            ::close(fd);
            return Walk::ThroughLink;
        }
        const int next = ::openat(fd, n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return errno == ELOOP ? Walk::ThroughLink : Walk::Failed;
    *out = fd;
    return Walk::Ok;
}

} // namespace

bool extractZip(const QString& zipPath, const QString& destDir, const ExtractBounds& bounds,
                const ExtractProgress& progress, QString* err)
{
    // The closing slash matters for the prefix test further down: without it /r/out-x would pass
    // as lying below /r/out.
    const QString destCanon = QDir::cleanPath(QDir(destDir).absolutePath()) + QLatin1Char('/');
    // mkpath() makes the parents, mkdir() the last directory. EEXIST is accepted here, and the
    // open below decides whether what stands there is a real directory.
    if (!QDir().mkpath(QFileInfo(destCanon.chopped(1)).absolutePath()) ||
        (::mkdir(QFile::encodeName(destCanon).constData(), 0755) != 0 && errno != EEXIST)) {
        setErr(err, QStringLiteral("cannot create dest dir: %1").arg(destDir));
        return false;
    }
    const UniqueFd dest(
        ::open(QFile::encodeName(destCanon.chopped(1)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dest.fd < 0) {
        setErr(err, errno == ELOOP ? QStringLiteral("dest dir is a symbolic link: %1").arg(destDir)
                                   : QStringLiteral("cannot create dest dir: %1").arg(destDir));
        return false;
    }

    int zerr = 0;
    zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &zerr);
    if (!za) {
        setErr(err, QStringLiteral("cannot open zip: %1").arg(zipPath));
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count > bounds.maxEntries) {
        zip_discard(za);
        setErr(err, QStringLiteral("archive holds %1 entries, more than %2").arg(count).arg(bounds.maxEntries));
        return false;
    }
    // The declared sizes refuse an archive early and scale the progress; the bound itself is kept on
    // the bytes actually written, since an entry may hold more than it declares.
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Each size is capped at maxBytes + 1 before the cast, so a huge one cannot turn negative:
        // with a bound of 4294967296, a declared 2^64 - 1 counts as 4294967297 and is refused.
        // Entries without a size add nothing here and are held to the bound by the write loop.
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            declared += qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(bounds.maxBytes) + 1));
        if (declared > bounds.maxBytes) {
            zip_discard(za);
            setErr(err, QStringLiteral("archive unpacks to more than %1 bytes").arg(bounds.maxBytes));
            return false;
        }
    }

    bool ok = true;
    qint64 written = 0;
    char buf[64 * 1024];
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        const auto index = zip_uint64_t(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !st.name) {
            setErr(err, QStringLiteral("stat failed for entry %1").arg(i));
            ok = false;
            break;
        }
        const QString name = QString::fromUtf8(st.name, qsizetype(qstrnlen(st.name, 512)));
        const QString outPath = QDir::cleanPath(joined(destDir, name));
        // cleanPath() has resolved the dots by now: for /r/out, a/../b becomes /r/out/b and
        // passes, while ../b becomes /r/b and is refused. The added slash lets an entry such as ./
        // equal the destination.
        if (!(outPath + QLatin1Char('/')).startsWith(destCanon)) {
            setErr(err, QStringLiteral("zip entry escapes dest: %1").arg(name));
            ok = false;
            break;
        }
        const QStringList parts = outPath.mid(destCanon.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const bool isDir = entryIsDirectory(za, index, name);
        if (parts.isEmpty())
            continue; // the destination itself
        int parentFd = -1;
        // A directory entry needs all its parts opened, a file all but the last: for a/b.txt, a is
        // opened and b.txt is created inside it.
        const Walk walk = openParents(dest.fd, parts, isDir ? parts.size() : parts.size() - 1, &parentFd);
        if (walk != Walk::Ok) {
            setErr(err, walk == Walk::ThroughLink ? QStringLiteral("zip entry escapes dest: %1").arg(name)
                                                  : QStringLiteral("extract failed: %1").arg(name));
            ok = false;
            break;
        }
        const UniqueFd parent(parentFd);
        if (isDir)
            continue;
        // Whatever is left at the path (a file, a link) is replaced by a new plain file; links are
        // written as plain files holding the link text, so nothing ever points outside.
        const QByteArray leaf = QFile::encodeName(parts.last());
        ::unlinkat(parent.fd, leaf.constData(), 0);
        const bool executable = isNamedExecutable(parts.last());
        // unlinkat() with flag 0 does not remove a directory, and O_EXCL then makes this open
        // fail, so a file entry cannot replace a directory. When an archive names the same file
        // twice, the later entry wins.
        const UniqueFd out(
            ::openat(parent.fd, leaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        zip_file_t* zf = out.fd >= 0 ? zip_fopen_index(za, index, 0) : nullptr;
        ok = zf != nullptr && (!executable || ::fchmod(out.fd, 0755) == 0);
        qint64 entryBytes = 0;
        QString why;
        while (ok) {
            const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            entryBytes += n;
            written += n;
            // Both limits are tested before the block is written, so the block that crosses one
            // does not reach the disk.
            if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(entryBytes) > st.size) {
                why = QStringLiteral("zip entry %1 holds more than its declared %2 bytes").arg(name).arg(st.size);
                ok = false;
                break;
            }
            if (written > bounds.maxBytes) {
                why = QStringLiteral("archive unpacks to more than %1 bytes").arg(bounds.maxBytes);
                ok = false;
                break;
            }
            // write() may take part of the block: 40000 of 65536 bytes leave 25536 for the next
            // turn. A result of 0 counts as failure, since retrying could loop for ever.
            for (const char* p = buf; ok && p < buf + n;) {
                const ssize_t w = ::write(out.fd, p, size_t(buf + n - p));
                if (w < 0 && errno == EINTR)
                    continue;
                ok = w > 0;
                p += qMax<ssize_t>(w, 0);
            }
            if (ok && progress && !progress(written, declared)) {
                why = QStringLiteral("extraction cancelled");
                ok = false;
            }
        }
        if (zf)
            zip_fclose(zf);
        if (!ok)
            setErr(err, why.isEmpty() ? QStringLiteral("extract failed: %1").arg(name) : why);
    }
    zip_discard(za);
    return ok;
}

QString fileErrorText(int errnum)
{
    const QString text = systemErrorText(errnum);
    if (errnum == ENOSPC || errnum == EDQUOT)
        return QStringLiteral("disk full (%1)").arg(text);
    return text;
}

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* err)
{
    const QByteArray target = QFile::encodeName(path);
    // The temporary file sits in the same directory, so rename() stays within one file system; the
    // process id keeps two running programs from sharing the name.
    const QByteArray tmp = target + ".tmp." + QByteArray::number(qint64(::getpid()));
    // `code` is passed by value, so errno is read before unlink() can change it.
    auto failWith = [&](const char* what, int code) {
        ::unlink(tmp.constData());
        setErr(err, QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, fileErrorText(code)));
        return false;
    };
    // A new file, never through a link planted at the temporary name.
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return failWith("cannot create", errno);
    const char* p = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            const int code = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return failWith("cannot write", code);
        }
        p += n;
        left -= n;
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // empty file.
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return failWith("cannot sync", code);
    }
    if (::close(fd) != 0)
        return failWith("cannot close", errno);
    if (::rename(tmp.constData(), target.constData()) != 0)
        return failWith("cannot rename into", errno);
    // The rename itself must survive a crash too.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    // The new content is already in place, so a directory that cannot be opened or synced does not
    // turn the result into a failure.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool isPlainVersion(const QString& text)
{
    // 1.2.3, 1.2.0-rc.1 and 2+abc match; v1.2, 1..2 and 1.0-rc-1 do not, the last because the
    // suffix has room for one sign. Text over 64 characters is refused before the expression runs.
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]+)*([-+][0-9A-Za-z]+(\\.[0-9A-Za-z]+)*)?$"));
    return text.size() <= 64 && re.match(text).hasMatch();
}

QString readVersionFile(const QString& path, bool* present)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (present)
        *present = opened;
    if (!opened)
        return {};
    // At most 4096 bytes are read, and trimming also removes a carriage return: 1.4.2\r\n followed
    // by more lines gives 1.4.2. A malformed first line gives an empty result with *present true,
    // which sets it apart from a file that could not be opened.
    const QString first = QString::fromUtf8(file.read(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
    return isPlainVersion(first) ? first : QString();
}

} // namespace lu
