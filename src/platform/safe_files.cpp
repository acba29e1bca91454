#include "platform/safe_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A file descriptor closed with the object.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and says whether the close went well: on some file systems
  // the last write errors only show here.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Notes the reason of a failure (the first one counts) and returns false.
bool Fail(std::string* why, const std::string& what, int error) {
  if (why && why->empty()) *why = what + ": " + std::generic_category().message(error);
  return false;
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Twelve hex digits that no other writer is likely to pick; the exclusive
// create below settles the rare clash.
std::string UniqueTag(int attempt) {
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    bits = (static_cast<std::uint64_t>(getpid()) << 40) ^
           (static_cast<std::uint64_t>(now.tv_nsec) << 8) ^ static_cast<std::uint64_t>(attempt);
  }
  static const char kHex[] = "0123456789abcdef";
  std::string tag;
  for (int i = 0; i < 12; ++i, bits >>= 4) tag += kHex[bits & 15];
  return tag;
}

// Creates a temporary file beside the target, ".NAME.TAG.tmp", exclusively:
// an existing file or link of that name is never opened.
bool CreateTemporary(const fs::path& target, Descriptor& out, fs::path& temp, std::string* why) {
  const fs::path folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder / ("." + target.filename().string() + "." + UniqueTag(attempt) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      out.Reset(fd);
      return true;
    }
    if (errno != EEXIST) return Fail(why, "cannot create a temporary file in " + folder.string(), errno);
  }
  return Fail(why, "cannot create a temporary file in " + folder.string(), EEXIST);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool CopyAll(int from, int to, int& error) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return false;
    }
    if (n == 0) return true;
    if (!WriteAll(to, buffer, static_cast<std::size_t>(n))) {
      error = errno;
      return false;
    }
  }
}

// An advisory lock on the folder of the target, held while the object
// lives. Every writer of this program takes it, so a read-change-rename of
// one never crosses another's. A folder that cannot be locked (a network
// file system without locks, a folder that may be written but not read) is
// written without the lock: each write still replaces the file in one step.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& target) {
    folder_.Reset(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_.valid()) return;
    while (::flock(folder_.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // Makes the rename itself durable.
  void SyncFolder() {
    if (folder_.valid()) ::fsync(folder_.get());
  }

 private:
  Descriptor folder_;
};

// Flushes the temporary file to the disc, gives it the mode of the file it
// replaces and renames it over the target; the temporary file is removed
// when any step fails.
bool Commit(Descriptor& file, const fs::path& temp, const fs::path& target, const struct stat* old,
            FolderLock& lock, std::string* why) {
  bool ok = true;
  if (old && ::fchmod(file.get(), old->st_mode & 07777) != 0)
    ok = Fail(why, "cannot set the mode of " + temp.string(), errno);
  if (ok && ::fsync(file.get()) != 0) ok = Fail(why, "cannot write " + temp.string(), errno);
  if (!file.Close() && ok) ok = Fail(why, "cannot write " + temp.string(), errno);
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
    ok = Fail(why, "cannot rename " + temp.string() + " to " + target.string(), errno);
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  lock.SyncFolder();
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& text, std::string* why) {
  const fs::path target(path);
  FolderLock lock(target);
  Descriptor file;
  fs::path temp;
  if (!CreateTemporary(target, file, temp, why)) return false;
  struct stat old {};
  const bool replacing = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (!WriteAll(file.get(), text.data(), text.size())) {
    Fail(why, "cannot write " + temp.string(), errno);
    ::unlink(temp.c_str());
    return false;
  }
  return Commit(file, temp, target, replacing ? &old : nullptr, lock, why);
}

bool AppendToFile(const std::string& path, const std::string& text,
                  const std::string& headerWhenNew, std::string* why) {
  const fs::path target(path);
  FolderLock lock(target);

  // The old text is read under the lock, through a descriptor that does not
  // follow a link.
  Descriptor old(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat oldStat {};
  if (old.valid()) {
    if (::fstat(old.get(), &oldStat) != 0) return Fail(why, "cannot read " + path, errno);
    if (!S_ISREG(oldStat.st_mode)) return Fail(why, "cannot add to " + path, EINVAL);
  } else if (errno != ENOENT) {
    return Fail(why, "cannot read " + path, errno);
  }

  Descriptor file;
  fs::path temp;
  if (!CreateTemporary(target, file, temp, why)) return false;
  int error = 0;
  bool ok = true;
  if (old.valid()) {
    ok = CopyAll(old.get(), file.get(), error);
  } else if (!WriteAll(file.get(), headerWhenNew.data(), headerWhenNew.size())) {
    error = errno;
    ok = false;
  }
  if (ok && !WriteAll(file.get(), text.data(), text.size())) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    Fail(why, "cannot copy " + path + " with the new text to " + temp.string(), error);
    ::unlink(temp.c_str());
    return false;
  }
  return Commit(file, temp, target, old.valid() ? &oldStat : nullptr, lock, why);
}
