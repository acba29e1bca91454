#include "platform/safe_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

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

// What a file system object that is not a plain file is, in words.
std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a link";
  return "something else";
}

std::string NotPlain(mode_t mode) { return "it is " + KindOf(mode) + ", not a plain file"; }

// The reason of a failure in words. The errors a user can mend are named
// (the folder's are named with the folder); any other keeps the step that
// failed and the system's words for it.
std::string Reason(int error, const fs::path& folder, const std::string& step) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the disc is full";
    case EFBIG:
      return "the file would be larger than the system allows";
    case EROFS:
      return "the folder " + folder.string() + " is on a disc that may only be read";
    case EACCES:
    case EPERM:
      return "the folder " + folder.string() + " may not be written";
    case ENAMETOOLONG:
      return "the name is too long for the file system";
    case ELOOP:
      return "it is a link, not a plain file";
    case EISDIR:
      return NotPlain(S_IFDIR);
    case ENOENT:
      return "the folder " + folder.string() + " does not exist";
    default:
      return step + ": " + std::generic_category().message(error);
  }
}

// Notes the reason of a failure (the first one counts) and returns false.
bool Fail(std::string* why, const std::string& reason) {
  if (why && why->empty()) *why = reason;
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

// The temporary files of this program: ".NAME.TAG.tmp", TAG twelve hex
// digits.
constexpr std::size_t kTagLength = 12;
const std::string kTemporaryEnd = ".tmp";

bool IsTemporaryName(const std::string& name) {
  const std::size_t tail = 1 + kTagLength + kTemporaryEnd.size();
  if (name.size() < 2 + tail || name[0] != '.') return false;
  if (name.compare(name.size() - kTemporaryEnd.size(), kTemporaryEnd.size(), kTemporaryEnd) != 0)
    return false;
  const std::size_t tag = name.size() - kTemporaryEnd.size() - kTagLength;
  if (name[tag - 1] != '.') return false;
  for (std::size_t i = tag; i < tag + kTagLength; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
        std::isupper(static_cast<unsigned char>(name[i])))
      return false;
  return true;
}

// The target's name as its temporary file carries it: cut, where the name
// is long, so that the whole temporary name stays within what the file
// system accepts (and never inside a character of several bytes).
std::string NameForTemporary(const fs::path& folder, const std::string& name) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t fixed = 2 + kTagLength + kTemporaryEnd.size();
  const std::size_t room =
      longest > static_cast<long>(fixed) ? static_cast<std::size_t>(longest) - fixed : 255 - fixed;
  if (name.size() <= room) return name;
  std::size_t cut = room;
  while (cut > 1 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

// Creates a temporary file beside the target, exclusively: an existing file
// or link of that name is never opened.
bool CreateTemporary(const fs::path& target, Descriptor& out, fs::path& temp, std::string* why) {
  const fs::path folder = FolderOf(target);
  const std::string name = NameForTemporary(folder, target.filename().string());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder / ("." + name + "." + UniqueTag(attempt) + kTemporaryEnd);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      out.Reset(fd);
      return true;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  return Fail(why, Reason(error, folder, "cannot create a temporary file in " + folder.string()));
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
    int result;
    while ((result = ::flock(folder_.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    held_ = result == 0;
    if (held_) RemoveStaleTemporaries();
  }
  // Makes the rename itself durable.
  void SyncFolder() {
    if (folder_.valid()) ::fsync(folder_.get());
  }

 private:
  // Every writer holds the lock from the create of its temporary file to
  // its rename or removal, so while this one holds it a temporary file of
  // this program in the folder belongs to a writer that died half-way.
  void RemoveStaleTemporaries() {
    const int fd = ::dup(folder_.get());
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      ::close(fd);
      return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      struct stat st {};
      if (IsTemporaryName(name) &&
          ::fstatat(folder_.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(st.st_mode))
        stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) ::unlinkat(folder_.get(), name.c_str(), 0);
  }

  Descriptor folder_;
  bool held_ = false;
};

// Flushes the temporary file to the disc, gives it the mode of the file it
// replaces and renames it over the target; the temporary file is removed
// when any step fails.
bool Commit(Descriptor& file, const fs::path& temp, const fs::path& target, const struct stat* old,
            FolderLock& lock, std::string* why) {
  const fs::path folder = FolderOf(target);
  bool ok = true;
  if (old && ::fchmod(file.get(), old->st_mode & 07777) != 0)
    ok = Fail(why, Reason(errno, folder, "cannot set the mode of " + temp.string()));
  if (ok && ::fsync(file.get()) != 0)
    ok = Fail(why, Reason(errno, folder, "cannot write " + temp.string()));
  if (!file.Close() && ok) ok = Fail(why, Reason(errno, folder, "cannot write " + temp.string()));
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
    ok = Fail(why,
              Reason(errno, folder, "cannot rename " + temp.string() + " to " + target.string()));
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  lock.SyncFolder();
  return true;
}

}  // namespace

std::string SizeText(std::uintmax_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string FileIdentity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "";
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
         std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

std::string ReasonSentence(const std::string& why) {
  if (why.empty()) return "";
  std::string sentence = " " + why;
  sentence[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[1])));
  return sentence + ".";
}

bool ReadPlainFile(const std::string& path, std::uintmax_t largest, std::string& text,
                   std::string* why) {
  // What stands at the name is looked at before it is opened, so that a
  // device is never opened; the open does not wait on a pipe put there in
  // between, and the descriptor is checked again.
  const auto readFail = [&](int error) {
    if (error == ENOENT) return Fail(why, "it does not exist");
    if (error == EACCES || error == EPERM) return Fail(why, "it may not be read");
    return Fail(why, Reason(error, FolderOf(path), "cannot read " + path));
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return readFail(errno);
  if (!S_ISREG(st.st_mode)) return Fail(why, NotPlain(st.st_mode));
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return readFail(errno);
  if (::fstat(file.get(), &st) != 0) return readFail(errno);
  if (!S_ISREG(st.st_mode)) return Fail(why, NotPlain(st.st_mode));
  const std::string tooLarge =
      "it is larger than " + SizeText(largest) + ", the most the program reads";
  if (static_cast<std::uintmax_t>(st.st_size) > largest) return Fail(why, tooLarge);
  // The file may grow while it is read: no more than the limit is taken.
  std::string all;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return readFail(errno);
    if (n == 0) break;
    if (all.size() + static_cast<std::size_t>(n) > largest) return Fail(why, tooLarge);
    all.append(buffer, static_cast<std::size_t>(n));
  }
  text = std::move(all);
  return true;
}

bool ReplaceFile(const std::string& path, const std::string& text, std::string* why) {
  const fs::path target(path);
  FolderLock lock(target);
  Descriptor file;
  fs::path temp;
  if (!CreateTemporary(target, file, temp, why)) return false;
  struct stat old {};
  const bool replacing = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (!WriteAll(file.get(), text.data(), text.size())) {
    Fail(why, Reason(errno, FolderOf(target), "cannot write " + temp.string()));
    ::unlink(temp.c_str());
    return false;
  }
  return Commit(file, temp, target, replacing ? &old : nullptr, lock, why);
}

bool AppendToFile(const std::string& path, const std::string& text,
                  const std::string& headerWhenNew, std::string* why, std::uintmax_t largest) {
  const fs::path target(path);
  const fs::path folder = FolderOf(target);
  FolderLock lock(target);

  // The old text is read under the lock, through a descriptor that does not
  // follow a link and does not wait on a pipe. Anything but a plain file is
  // refused before it is opened, and once more on the descriptor in case it
  // was put there in between.
  struct stat oldStat {};
  Descriptor old;
  if (::lstat(target.c_str(), &oldStat) == 0) {
    if (!S_ISREG(oldStat.st_mode)) return Fail(why, NotPlain(oldStat.st_mode));
    old.Reset(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!old.valid()) {
      if (errno == EACCES || errno == EPERM) return Fail(why, "it may not be read");
      return Fail(why, Reason(errno, folder, "cannot read " + path));
    }
    if (::fstat(old.get(), &oldStat) != 0)
      return Fail(why, Reason(errno, folder, "cannot read " + path));
    if (!S_ISREG(oldStat.st_mode)) return Fail(why, NotPlain(oldStat.st_mode));
  } else if (errno != ENOENT) {
    return Fail(why, Reason(errno, folder, "cannot read " + path));
  }
  const std::uintmax_t grown =
      (old.valid() ? static_cast<std::uintmax_t>(oldStat.st_size) : headerWhenNew.size()) +
      text.size();
  if (largest != 0 && grown > largest)
    return Fail(why, "it would grow larger than " + SizeText(largest) +
                         ", the most the program reads");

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
    Fail(why,
         Reason(error, folder, "cannot copy " + path + " with the new text to " + temp.string()));
    ::unlink(temp.c_str());
    return false;
  }
  return Commit(file, temp, target, old.valid() ? &oldStat : nullptr, lock, why);
}
