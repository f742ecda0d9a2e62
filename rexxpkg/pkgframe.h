/*
 * pkgframe.h - the REXX package framework.
 *
 * One package context per process (context.cpp), the registration with
 * the interpreter, the command environment and the initialisation exit
 * (registration.cpp), the common frame of every external function: entry
 * trace, argument-count check, error reports (frame.cpp), argument
 * converters (converters.cpp), result setters (results.cpp), variable-pool
 * access and stems (variables.cpp), and the constants table
 * (constants.cpp).  Sits on the REXX SAA API only; no toolkit here.
 */
#ifndef VANTEL_PKGFRAME_H
#define VANTEL_PKGFRAME_H

#define INCL_REXXSAA
#include <rexxsaa.h>

#include <atomic>
#include <cstdint>
#include <cstdarg>
#include <cstdio>

struct DoVidoageContext;
typedef int (*PackageInitialiser)(DoVidoageContext *);
typedef int (*PackageTerminator)(DoVidoageContext *);

struct DoVidoageContext {
    void *package_data;              /* the families' own record (events/: EventState) */
    void **allocation_list;          /* head of the tracked-block list */
    uint32_t run_flags;              /* 1 variable debug, 2 call trace, 4 internal trace */
    char current_function[100];
    char previous_prefix[50];
    char constant_prefix[50];
    FILE *trace;                     /* stdout, stderr, an open file or none */
    char trace_file[256];
    int terminated;
    void *(*allocate)(DoVidoageContext *, size_t);
    void (*release)(DoVidoageContext *, void *);
};

enum : uint32_t {
    RXRUN_VARDEBUG = 1,
    RXRUN_CALLTRACE = 2,
    RXRUN_INTERNAL = 4,
};

/* One row of the function table (ends with an all-empty row). */
struct RxFunctionTableEntry {
    const char *upper_name;
    RexxFunctionHandler *handler;
    const char *mixed_name;
};

/* One row of the constants table (ends with a row without a name). */
struct RxConstantEntry {
    const char *name;
    int type;          /* 0 number, 1 text, 2 double, 3 character */
    int32_t number;
    const char *text;
    double dbl;
    char chr;
};

#define PACKAGE_NAME "vantel"
#define PACKAGE_VERSION "2.1"
#define PACKAGE_DATE "4 January 2027"
#define PACKAGE_STEM "!VANTEL.!"

/* ---- context and lifecycle ---- */
DoVidoageContext *GetDoVidoageContext(void);
DoVidoageContext *InitDoVidoage(DoVidoageContext *ctx, PackageInitialiser init,
                                const char *prefix, int *init_result);
int TermDoVidoage(DoVidoageContext *ctx, PackageTerminator term,
                  const RxFunctionTableEntry *table, const char *package_name, int deregister);
int RxSetTraceFile(DoVidoageContext *ctx, const char *name);
const char *RxGetTraceFile(DoVidoageContext *ctx);
void RxSetRunFlags(DoVidoageContext *ctx, uint32_t flags);
uint32_t RxGetRunFlags(DoVidoageContext *ctx);
int RxSetConstantPrefix(DoVidoageContext *ctx, const char *prefix);
const char *RxGetConstantPrefix(DoVidoageContext *ctx);
int RegisterRxFunctions(DoVidoageContext *ctx, const RxFunctionTableEntry *table);
/* The table last given to RegisterRxFunctions (a new thread's interpreter
   instance registers the same); null before. */
const RxFunctionTableEntry *RxRegisteredFunctions(void);
int DeregisterRxFunctions(DoVidoageContext *ctx, const RxFunctionTableEntry *table, int report);
int QueryRxFunction(DoVidoageContext *ctx, const char *name);
int RegisterRxInit(DoVidoageContext *ctx, RexxExitHandler *handler, const char *name);
int RegisterRxSubcom(DoVidoageContext *ctx, RexxSubcomHandler *handler);
APIRET APIENTRY RxSubcomHandler(PRXSTRING command, PUSHORT flags, PRXSTRING result);
LONG APIENTRY RxInitExit(LONG exitno, LONG subfunc, PEXIT parm);
/* The trace of a failing command ("+++ RC=n +++" after its clause) shows
   the command environment's flag (1 error, 2 failure) where ADDRESS SYSTEM
   shows the command's status.  A host that runs its program with this exit
   for RXCMD and RXSIO gets the status of a failing command of the "vantel"
   environment in that line, as ADDRESS SYSTEM writes it. */
LONG APIENTRY RxCommandTraceExit(LONG exitno, LONG subfunc, PEXIT parm);

/* ---- frame, tracing, errors ---- */
DoVidoageContext *RxEnterFunction(DoVidoageContext *ctx, PackageInitialiser init,
                                  const char *stem, const char *name, ULONG argc, PRXSTRING argv);
int RxCheckArgCount(DoVidoageContext *ctx, const char *name, ULONG argc, int min, int max);
void RxReportError(DoVidoageContext *ctx, const char *name, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
void RxTrace(DoVidoageContext *ctx, const char *name, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
void RxReportErrorV(DoVidoageContext *ctx, const char *name, const char *fmt, va_list ap)
    __attribute__((format(printf, 3, 0)));
long RxExitFunction(DoVidoageContext *ctx, const char *name, long value);

/* ---- threads ----
   Trace blocks and changes of the trace destination and constant prefix
   happen under the settings lock (recursive); hold it to read those. */
struct RxSettingsGuard {
    RxSettingsGuard();
    ~RxSettingsGuard();
    RxSettingsGuard(const RxSettingsGuard &) = delete;
    RxSettingsGuard &operator=(const RxSettingsGuard &) = delete;
};
/* A thread that runs REXX code of its own calls this first: its current
   function name is then its own, not the context's field. */
void RxUseOwnFunctionName(void);
/* While *flag is nonzero, every function entry and return on this thread
   halts the thread's REXX code at its next clause (RxHaltIfStopping). */
void RxWatchStopRequest(const std::atomic<int> *flag);

/* What a thread of its own keeps (null on the program's own thread). */
struct RxThreadState {
    char function[100] = "";
    const std::atomic<int> *stop = nullptr;
};
inline thread_local RxThreadState *rx_thread = nullptr;
/* Raises HALT in the calling thread's REXX code at its next clause. */
void RxHaltThisThread(void);
inline void RxHaltIfStopping(void)
{
    if (rx_thread && rx_thread->stop && rx_thread->stop->load(std::memory_order_relaxed)) RxHaltThisThread();
}

/* ---- converters: 0 ok, -1 refused (message written) ---- */

/* A whole number as REXX writes it: blanks, a sign, blanks, digits with a
   decimal point and an exponent, blanks ("15.0", "1E1", " 4 ", "+5", "-0",
   "1.5E1"), whose value has no fraction: what REXX's own built-in functions
   take where they want a whole number.  The magnitude is kept modulo 2^64
   (exact tells whether it fits 64 bits), so that "4294967296.0" wraps as
   the digits 4294967296 do.  False for any other text, *out alone. */
struct RxWhole {
    bool negative;
    uint64_t magnitude;
    bool exact;
};
bool RxParseWhole(const char *text, size_t length, RxWhole *out);

int RxStrToULong(DoVidoageContext *ctx, PRXSTRING arg, unsigned long *out);
/* The quick form of RxStrToULong and RxStrToUInt, without the report: digits
   only (none is 0), 32-bit wrapping.  False at the first other byte, *out
   alone (the converter itself then takes the other forms of a whole
   number). */
inline bool ParseDigits(const RXSTRING *arg, uint32_t *out)
{
    uint32_t value = 0;
    if (arg && arg->strptr)
        for (ULONG i = 0; i < arg->strlength; ++i) {
            unsigned d = (unsigned char)arg->strptr[i] - (unsigned)'0';
            if (d > 9) return false;
            value = value * 10 + d;
        }
    *out = value;
    return true;
}
int RxStrToUInt(DoVidoageContext *ctx, PRXSTRING arg, unsigned int *out);
int RxStrToLong(DoVidoageContext *ctx, PRXSTRING arg, long *out);
int RxStrToInt(DoVidoageContext *ctx, PRXSTRING arg, int *out);
int RxStrToDouble(DoVidoageContext *ctx, PRXSTRING arg, double *out);
int RxStrToFloat(DoVidoageContext *ctx, PRXSTRING arg, float *out);
int RxStrToUINT64(DoVidoageContext *ctx, PRXSTRING arg, uint64_t *out);
int RxStrToINT64(DoVidoageContext *ctx, PRXSTRING arg, int64_t *out);
int RxStrToUINT32(DoVidoageContext *ctx, PRXSTRING arg, uint32_t *out);
int RxStrToINT32(DoVidoageContext *ctx, PRXSTRING arg, int32_t *out);
int RxStrToUINT16(DoVidoageContext *ctx, PRXSTRING arg, uint16_t *out);
int RxStrToINT16(DoVidoageContext *ctx, PRXSTRING arg, int16_t *out);
int RxStrToUINT8(DoVidoageContext *ctx, PRXSTRING arg, uint8_t *out);
int RxStrToINT8(DoVidoageContext *ctx, PRXSTRING arg, int8_t *out);
int RxStrToLongLong(DoVidoageContext *ctx, PRXSTRING arg, long *out);
int RxStrToBool(DoVidoageContext *ctx, PRXSTRING arg, int *out);
/* A whole number from min to max, taken exactly (nothing wraps); an empty
   or omitted argument is 0.  A refusal reports either the type word's
   message (no whole number) or "*ERROR* Value \"%s\" is outside %lld to
   %lld in call to \"%s\".\n" (the whole argument as given). */
int RxStrToRange(DoVidoageContext *ctx, PRXSTRING arg, const char *type, int64_t min, int64_t max,
                 int64_t *out);

/* A text that reaches the system as a C string (a program, its arguments,
   a file, module or symbol name, a URL) may hold no NUL byte, which would
   cut it short: 0, or -1 after "*ERROR* Text holds a NUL byte (at position
   N) in call to \"%s\".\n". */
int RxCheckCString(DoVidoageContext *ctx, PRXSTRING arg);

/* ---- results: 0 set, 1 could not allocate ---- */
int RxReturnNumber(DoVidoageContext *ctx, PRXSTRING result, long value);
int RxReturnUnsignedNumber(DoVidoageContext *ctx, PRXSTRING result, unsigned long value);
int RxReturnPointer(DoVidoageContext *ctx, PRXSTRING result, const void *ptr);
int RxReturnDouble(DoVidoageContext *ctx, PRXSTRING result, double value);
int RxReturnFloat(DoVidoageContext *ctx, PRXSTRING result, float value);
int RxReturnINT64(DoVidoageContext *ctx, PRXSTRING result, int64_t value);
int RxReturnUINT64(DoVidoageContext *ctx, PRXSTRING result, uint64_t value);
int RxReturnINT32(DoVidoageContext *ctx, PRXSTRING result, int32_t value);
int RxReturnUINT32(DoVidoageContext *ctx, PRXSTRING result, uint32_t value);
int RxReturnINT16(DoVidoageContext *ctx, PRXSTRING result, int value);
int RxReturnUINT16(DoVidoageContext *ctx, PRXSTRING result, int value);
int RxReturnINT8(DoVidoageContext *ctx, PRXSTRING result, int value);
int RxReturnUINT8(DoVidoageContext *ctx, PRXSTRING result, int value);
int RxReturnLongLong(DoVidoageContext *ctx, PRXSTRING result, long value);
int RxReturnString(DoVidoageContext *ctx, PRXSTRING result, const char *text);
int RxReturnStringAndFree(DoVidoageContext *ctx, PRXSTRING result, char *text, int release);
int RxReturnDataAndFree(DoVidoageContext *ctx, PRXSTRING result, const void *data,
                        size_t length, int release);
int RxReturn(DoVidoageContext *ctx, PRXSTRING result);
int RxReturnHex(DoVidoageContext *ctx, PRXSTRING result);

/* ---- variables and stems ---- */
PRXSTRING GetRexxVariable(DoVidoageContext *ctx, const char *name, PRXSTRING value, int index);
int *GetRexxVariableNumber(DoVidoageContext *ctx, const char *name, int *value, int index);
int SetRexxVariable(DoVidoageContext *ctx, char *name, size_t namelen,
                    const char *value, size_t valuelen);
int DropRexxVariable(DoVidoageContext *ctx, char *name, size_t namelen);
/* The texts live in the array's own block: RxFreeArray gives back both. */
int RxStemToCharArray(DoVidoageContext *ctx, PRXSTRING stem, char ***out);
/* The same for the first elements only, at most limit of them (the stem's
   name and count are checked as above; the rest is not read). */
int RxStemToCharArrayUpTo(DoVidoageContext *ctx, PRXSTRING stem, int limit, char ***out);
/* RxStemToCharArray for texts that reach the system as C strings: an
   element holding a NUL byte refuses the stem (-1, after "*ERROR* Element N
   of stem \"%s\" holds a NUL byte in call to \"%s\".\n"). */
int RxStemToCStringArray(DoVidoageContext *ctx, PRXSTRING stem, char ***out);
int RxStemToIntArray(DoVidoageContext *ctx, PRXSTRING stem, int32_t **out);
int RxStemToShortArray(DoVidoageContext *ctx, PRXSTRING stem, int16_t **out);
void RxFreeArray(DoVidoageContext *ctx, void *array, int count);

/* ---- constants ---- */
/* The package's constants table (rows up to one with a null name), handed
   over by the package as it starts and before anything reads a constant;
   the table stays the package's and lives as long as the process.  Until
   then there are no rows: no slot, number 0, nothing published. */
void RxUsePackageConstants(RxConstantEntry *table);
RxConstantEntry *RxPackageConstantTable(void);   /* the table handed over, or null */
int SetPackageConstants(DoVidoageContext *ctx, const RxConstantEntry *table, int drop);
/* The same publication (setting, under the current prefix) in one request
   to the interpreter and without trace lines: for a new thread's
   interpreter.  0, or 1 when a variable could not be set. */
int RxPublishConstants(DoVidoageContext *ctx, const RxConstantEntry *table);
void RxSetConstantNumber(const char *name, int32_t value);
int32_t RxConstantNumber(const char *name);     /* the current number of a table row */
int32_t *RxConstantSlot(const char *name);      /* the number of a row itself; null if no such row */

#endif
