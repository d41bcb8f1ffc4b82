/*
 * Removes trees and opens files and directories so that a symbolic link as the last name is not
 * followed. removeTree() opens the parent directory, removeTreeAt() refuses a link at the top, and
 * removeEntry() walks down, naming each entry relative to the open descriptor of its directory, so
 * that renaming a path above it cannot redirect the walk. Failures come back as false or -1 with
 * the reason in err or errno, and a missing target counts as removed.
 */
#include "updater/LinkSafeFs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lu {

namespace {

// Deeper than any tree extraction can make (entry names are cut at 512 bytes), shallow enough that
// the open directory descriptors of the walk stay far below the process limit.
constexpr int kMaxRemoveDepth = 300;

void setErr(QString* err, const QString& text)
{
    if (err)
        *err = text;
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Removes the entry `name` of dirFd; a directory with all it holds. Links are unlinked, never followed.
bool removeEntry(int dirFd, const char* name, int depth, const QString& shown, QString* err)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // The goal is that the entry is gone, so one that vanished since it was listed is a
        // success.
        if (errno == ENOENT)
            return true;
        setErr(err, QStringLiteral("cannot stat %1: %2").arg(shown, errnoText(errno)));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT)
            return true;
        setErr(err, QStringLiteral("cannot remove %1: %2").arg(shown, errnoText(errno)));
        return false;
    }
    // The top entry has depth 0, so a directory at depth 300 is still entered and one at 301 is
    // refused. Plain files and links were handled above and have no limit.
    if (depth > kMaxRemoveDepth) {
        setErr(err, QStringLiteral("cannot remove %1: nested deeper than %2").arg(shown).arg(kMaxRemoveDepth));
        return false;
    }
    // O_NOFOLLOW repeats the check made by fstatat: a directory swapped for a link in between
    // makes the open fail instead of leading the walk elsewhere.
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        setErr(err, QStringLiteral("cannot open %1: %2").arg(shown, errnoText(errno)));
        return false;
    }
    // From here the stream owns fd and closedir() closes it; only the failure branch closes it by
    // hand.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        setErr(err, QStringLiteral("cannot read %1: %2").arg(shown, errnoText(errno)));
        return false;
    }
    bool ok = true;
    while (ok) {
        // readdir() returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared on each round because the recursive call may have left a value in it.
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            if (errno != 0) {
                setErr(err, QStringLiteral("cannot read %1: %2").arg(shown, errnoText(errno)));
                ok = false;
            }
            break;
        }
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        ok = removeEntry(::dirfd(dir), e->d_name, depth + 1, shown + QLatin1Char('/') + QFile::decodeName(e->d_name),
                         err);
    }
    ::closedir(dir);
    if (!ok)
        return false;
    // The directory must be empty by now, so this comes after the walk; an entry added meanwhile
    // makes it fail.
    if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
        setErr(err, QStringLiteral("cannot remove %1: %2").arg(shown, errnoText(errno)));
        return false;
    }
    return true;
}

} // namespace

UniqueFd::~UniqueFd()
{
    if (fd >= 0)
        ::close(fd);
}

int openDirNoFollow(int dirFd, const QString& name, bool create)
{
    const QByteArray n = QFile::encodeName(name);
    // EEXIST is let through whatever holds the name: the open below accepts it only if it is a
    // real directory.
    if (create && ::mkdirat(dirFd, n.constData(), 0755) != 0 && errno != EEXIST)
        return -1;
    return ::openat(dirFd, n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool removeTreeAt(int dirFd, const QString& name, QString* err)
{
    const QByteArray n = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(dirFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        setErr(err, QStringLiteral("%1 is a symbolic link: refused, left as it is").arg(name));
        return false;
    }
    return removeEntry(dirFd, n.constData(), 0, name, err);
}

bool removeTree(const QString& path, QString* err)
{
    const QFileInfo info(path);
    const QByteArray parent = QFile::encodeName(info.absolutePath());
    const int fd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        setErr(err, QStringLiteral("cannot open %1: %2").arg(info.absolutePath(), errnoText(errno)));
        return false;
    }
    QString why;
    const bool ok = removeTreeAt(fd, info.fileName(), &why);
    ::close(fd);
    if (!ok)
        setErr(err, isSymLink(path) ? symLinkRefusal(path) : why);
    return ok;
}

int openFileNoFollow(const QString& path, int flags, unsigned mode)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode_t(mode));
}

bool isSymLink(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString symLinkRefusal(const QString& path)
{
    return QStringLiteral("%1 is a symbolic link (to %2): refused, its target left untouched")
        .arg(path, QFileInfo(path).symLinkTarget());
}

} // namespace lu
