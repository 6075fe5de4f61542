#include "parancssor/hibakodok.h"

#include <cerrno>
#include <optional>
#include <string>

namespace {

// The catalog's words for `hibakod`; nothing for an errno it has none for.
std::optional<Uz> OkUz(int hibakod) {
  switch (hibakod) {
    case 0: return Uz::kOkIsmeretlen;
    case EPERM: return Uz::kOkEPERM;
    case ENOENT: return Uz::kOkENOENT;
    case EINTR: return Uz::kOkEINTR;
    case EIO: return Uz::kOkEIO;
    case ENXIO: return Uz::kOkENXIO;
    case E2BIG: return Uz::kOkE2BIG;
    case EBADF: return Uz::kOkEBADF;
    case EAGAIN: return Uz::kOkEAGAIN;
    case ENOMEM: return Uz::kOkENOMEM;
    case EACCES: return Uz::kOkEACCES;
    case EFAULT: return Uz::kOkEFAULT;
    case EBUSY: return Uz::kOkEBUSY;
    case EEXIST: return Uz::kOkEEXIST;
    case EXDEV: return Uz::kOkEXDEV;
    case ENODEV: return Uz::kOkENODEV;
    case ENOTDIR: return Uz::kOkENOTDIR;
    case EISDIR: return Uz::kOkEISDIR;
    case EINVAL: return Uz::kOkEINVAL;
    case ENFILE: return Uz::kOkENFILE;
    case EMFILE: return Uz::kOkEMFILE;
    case ENOTTY: return Uz::kOkENOTTY;
    case ETXTBSY: return Uz::kOkETXTBSY;
    case EFBIG: return Uz::kOkEFBIG;
    case ENOSPC: return Uz::kOkENOSPC;
    case ESPIPE: return Uz::kOkESPIPE;
    case EROFS: return Uz::kOkEROFS;
    case EMLINK: return Uz::kOkEMLINK;
    case EPIPE: return Uz::kOkEPIPE;
    case ERANGE: return Uz::kOkERANGE;
    case EDEADLK: return Uz::kOkEDEADLK;
    case ENAMETOOLONG: return Uz::kOkENAMETOOLONG;
    case ENOLCK: return Uz::kOkENOLCK;
    case ENOSYS: return Uz::kOkENOSYS;
    case ENOTEMPTY: return Uz::kOkENOTEMPTY;
    case ELOOP: return Uz::kOkELOOP;
    case ENODATA: return Uz::kOkENODATA;
    case ETIME: return Uz::kOkETIME;
    case ENOLINK: return Uz::kOkENOLINK;
    case EPROTO: return Uz::kOkEPROTO;
    case EOVERFLOW: return Uz::kOkEOVERFLOW;
    case EILSEQ: return Uz::kOkEILSEQ;
    case ENOTSOCK: return Uz::kOkENOTSOCK;
    case EOPNOTSUPP: return Uz::kOkEOPNOTSUPP;
    case EADDRINUSE: return Uz::kOkEADDRINUSE;
    case ENETDOWN: return Uz::kOkENETDOWN;
    case ENETUNREACH: return Uz::kOkENETUNREACH;
    case ECONNABORTED: return Uz::kOkECONNABORTED;
    case ECONNRESET: return Uz::kOkECONNRESET;
    case ENOBUFS: return Uz::kOkENOBUFS;
    case ENOTCONN: return Uz::kOkENOTCONN;
    case ETIMEDOUT: return Uz::kOkETIMEDOUT;
    case ECONNREFUSED: return Uz::kOkECONNREFUSED;
    case EHOSTUNREACH: return Uz::kOkEHOSTUNREACH;
    case ESTALE: return Uz::kOkESTALE;
    case EREMOTEIO: return Uz::kOkEREMOTEIO;
    case EDQUOT: return Uz::kOkEDQUOT;
    case ENOMEDIUM: return Uz::kOkENOMEDIUM;
    case EMEDIUMTYPE: return Uz::kOkEMEDIUMTYPE;
    case ECANCELED: return Uz::kOkECANCELED;
    case ENOKEY: return Uz::kOkENOKEY;
    case EKEYEXPIRED: return Uz::kOkEKEYEXPIRED;
    case EKEYREVOKED: return Uz::kOkEKEYREVOKED;
    case EKEYREJECTED: return Uz::kOkEKEYREJECTED;
    case EUCLEAN: return Uz::kOkEUCLEAN;
    case EHWPOISON: return Uz::kOkEHWPOISON;
    default: return std::nullopt;
  }
}

}  // namespace

std::string Ok(int hibakod, Nyelv nyelv) {
  if (const std::optional<Uz> uz = OkUz(hibakod)) return Mond(nyelv, *uz);
  return Mond(nyelv, Uz::kOkSzammal, {std::to_string(hibakod)});
}

