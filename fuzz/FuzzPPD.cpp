#include "fuzz/FuzzPPD.h"

#include <sys/mman.h>
#include <unistd.h>

#include "fuzz/FuzzTarget.h"

ppd_file_t* OpenPPDFromBytes(const uint8_t* data, size_t size) {
  // An anonymous in-memory file: libcups reads it through its own file layer
  // (gzip detection included) and nothing touches the disk.
  int fd = memfd_create("fuzz.ppd", MFD_CLOEXEC);
  if (fd < 0) FuzzFail("memfd_create failed");
  for (size_t done = 0; done < size;) {
    ssize_t written = write(fd, data + done, size - done);
    if (written <= 0) FuzzFail("cannot write the PPD bytes");
    done += static_cast<size_t>(written);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) FuzzFail("cannot rewind the PPD bytes");
  cups_file_t* file = cupsFileOpenFd(fd, "r");
  if (file == nullptr) FuzzFail("cupsFileOpenFd failed");
  ppd_file_t* ppd = ppdOpen2(file);
  cupsFileClose(file);  // closes fd as well
  if (ppd == nullptr) return nullptr;
  ppdLocalize(ppd);
  ppdMarkDefaults(ppd);
  return ppd;
}
