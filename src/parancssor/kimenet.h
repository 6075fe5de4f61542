// Writing the report file: a regular file is replaced as a whole or not at
// all; anything else is written directly.
#pragma once

#include <sys/types.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that writes to a file descriptor it does not own. The first
// failed write is remembered with its errno; the stream then goes bad.
class FdPuffer : public std::streambuf {
 public:
  explicit FdPuffer(int fd = -1);

  // Writes to `fd` from now on; the buffer must be empty. With `visszair`,
  // every flush also starts the disk writes of what was written so far,
  // without waiting for them, so that a later fsync has less left to wait for.
  void Kot(int fd, bool visszair = false) {
    fd_ = fd;
    visszair_ = visszair;
  }

  // The errno of the first failed write, 0 when every write succeeded.
  int Hibakod() const { return hibakod_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Urit();
  bool Ir(const char* s, std::size_t n);

  int fd_;
  bool visszair_ = false;
  int hibakod_ = 0;
  std::vector<char> puffer_;
};

// The report at a path given on the command line.
//
// A regular file, or a name that does not exist yet, is written to a new
// temporary file in the report's directory, which replaces the report in
// Lezar only after all of it was written, synced to the disk and closed.
// Where the file system allows it the temporary file has no name until then
// (O_TMPFILE), so not even SIGKILL leaves it behind; otherwise it is created
// with O_EXCL under an unpredictable name (.vesztesegmentes-XXXXXX). The
// directory is held open and the files in it are named by their base names,
// so a report path near PATH_MAX works although the temporary file's path
// beside it would be longer. The report keeps its permission bits (a new one
// gets 0666 less the umask) and, as far as the user may set them, its owner
// and group. A symbolic link is followed: its target is replaced and the link
// stays. On any failure, and when the process is ended by a signal it can
// catch, the temporary file is removed and the report is left as it was.
//
// Anything else (a device such as /dev/null, a pipe, a terminal, or a link
// the kernel keeps for an open descriptor, such as /dev/stdout or
// /dev/fd/N) is opened and written directly; a regular file behind such a
// descriptor link is appended to, as the shell's redirection left it.
class JelentesFajl {
 public:
  JelentesFajl();
  ~JelentesFajl();  // removes a temporary file Lezar did not put in place

  JelentesFajl(const JelentesFajl&) = delete;
  JelentesFajl& operator=(const JelentesFajl&) = delete;

  // Prepares the report at `ut` for writing. Returns 0, or the errno of the
  // failure (EISDIR for a directory, EACCES for a report the user may not
  // write), in which case nothing was created or changed.
  int Megnyit(const char* ut);

  // The stream the report is written to, after a successful Megnyit.
  std::ostream& Folyam() { return folyam_; }

  // Finishes the report: flushes the stream and closes the file, and puts a
  // temporary file in place of the report. Returns 0, or the errno of the
  // first failure, in which case the report is left as it was before.
  int Lezar();

 private:
  void Elvet();

  int Helyere();

  int fd_ = -1;
  bool kozvetlen_ = false;  // written in place, not through a temporary file
  int konyvtar_ = -1;       // the report's directory (O_PATH)
  std::string cel_;         // the base name of the file the temporary file replaces
  bool nevtelen_ = false;   // the temporary file has no name (O_TMPFILE)
  std::string ideiglenes_;  // the base name of the named temporary file while it exists
  mode_t jogok_ = 0;        // permission bits the report gets
  bool vanRegi_ = false;    // the report existed: keep its owner and group
  uid_t tulajdonos_ = 0;
  gid_t csoport_ = 0;
  FdPuffer puffer_;
  std::ostream folyam_;
};
