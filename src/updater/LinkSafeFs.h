#pragma once
// Stateless free functions, callable from any thread; compiled into both Lumenor and lu-updater.
// Writing and removing inside the install tree without following a symbolic link: a link planted
// where a directory or file of ours should be is refused, and whatever it points to is left alone.

#include <QString>

namespace lu {

// An open descriptor, closed when it goes out of scope.
struct UniqueFd {
    int fd = -1;
    explicit UniqueFd(int f)
        : fd(f)
    {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();
};

// Opens the directory `name` inside dirFd (created when missing and `create` is set) without
// following a link; -1 with errno otherwise (ELOOP: a link is there, ENOTDIR: something else).
int openDirNoFollow(int dirFd, const QString& name, bool create);
// Removes `name` inside dirFd and everything below it, never following a link: a link at `name`
// itself is refused (false, err says so), links below it are removed as links. Missing is success.
bool removeTreeAt(int dirFd, const QString& name, QString* err = nullptr);
// The same for a path: its directory is opened as it is, the last component without following a link.
bool removeTree(const QString& path, QString* err = nullptr);
// Opens `path` as a plain file with the given open(2) flags plus O_NOFOLLOW and O_CLOEXEC: a link
// there fails with ELOOP. Returns the descriptor or -1 with errno.
int openFileNoFollow(const QString& path, int flags, unsigned mode = 0666);
// True when `path` itself is a symbolic link (lstat), dangling or not.
bool isSymLink(const QString& path);
// "<path> is a symbolic link (to <target>)": the log text of a refusal.
QString symLinkRefusal(const QString& path);

} // namespace lu
