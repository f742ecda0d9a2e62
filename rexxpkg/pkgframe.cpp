/*
 * pkgframe.cpp - the package context, its lifecycle, registration with the
 * interpreter, the command environment and the initialisation exit, the
 * common frame of every function (entry trace, argument counts, reports),
 * argument converters, result setters, and variable-pool access and stems.
 *
 * Text from the REXX program only ever appears as an argument of a fixed
 * format, and every copy of it goes into storage sized for it.
 */
#include "pkgframe.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <new>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <vector>
#include <algorithm>
#include <unistd.h>

/* The module name the registration trace lines have always carried. */
/* the framework's name in its trace lines, as programs and tools reading
   traces know it (the file now lives in rexxpkg/) */
#define MODULE_NAME "common/pkgframe"

/* The thread number traces show: always 0. */
static long RxThreadNumber(void) { return 0; }

namespace {

DoVidoageContext context;
bool context_created = false;

/* Threads share the context: the settings lock keeps a trace block (a call
   and its argument lines, one report) in one piece and guards the trace
   destination and the constant prefixes while they change.  A thread that
   runs REXX code of its own keeps its own current function name. */
std::recursive_mutex settings_lock;

inline uint32_t Flags(const DoVidoageContext *ctx) { return __atomic_load_n(&ctx->run_flags, __ATOMIC_RELAXED); }

char *FunctionNameSlot(DoVidoageContext *ctx) { return rx_thread ? rx_thread->function : ctx->current_function; }

/* A tracked block: two links in front of the caller's memory. */
struct BlockLinks {
    BlockLinks *prev;
    BlockLinks *next;
};

/* Threads that run REXX code allocate from the one list. */
std::mutex allocation_lock;

/* Links a block obtained from malloc (its links in front) into the list and
   returns the caller's memory behind the links. */
void *TrackedAdopt(DoVidoageContext *ctx, BlockLinks *block)
{
    std::lock_guard<std::mutex> lk(allocation_lock);
    BlockLinks **head = (BlockLinks **)ctx->allocation_list;
    block->prev = nullptr;
    block->next = *head;
    if (*head) (*head)->prev = block;
    *head = block;
    return block + 1;
}

void *TrackedAllocate(DoVidoageContext *ctx, size_t size)
{
    BlockLinks *block = (BlockLinks *)malloc(sizeof(BlockLinks) + size);
    return block ? TrackedAdopt(ctx, block) : nullptr;
}

void TrackedRelease(DoVidoageContext *ctx, void *memory)
{
    if (!memory) return;
    std::lock_guard<std::mutex> lk(allocation_lock);
    BlockLinks *block = (BlockLinks *)memory - 1;
    BlockLinks **head = (BlockLinks **)ctx->allocation_list;
    bool linked_before = block->prev ? block->prev->next == block : *head == block;
    bool linked_after = !block->next || block->next->prev == block;
    if (!linked_before || !linked_after) return;
    if (block->prev) block->prev->next = block->next;
    else *head = block->next;
    if (block->next) block->next->prev = block->prev;
    block->prev = block->next = nullptr;
    free(block);
}

bool IsStandardStream(FILE *f) { return f == stdout || f == stderr; }

void CloseTrace(DoVidoageContext *ctx)
{
    if (ctx->trace && !IsStandardStream(ctx->trace)) fclose(ctx->trace);
}

void SetName(char *field, size_t size, const char *text)
{
    snprintf(field, size, "%s", text ? text : "");
}

/* Writes the whole report "<lead><name>(<message>) from thread N". */
void WriteReport(DoVidoageContext *ctx, const char *lead, const char *name, const char *fmt, va_list ap)
{
    RxSettingsGuard guard;
    FILE *f = ctx->trace;
    if (!f) return;
    fprintf(f, "%s%s(", lead, name ? name : "");
    if (fmt) vfprintf(f, fmt, ap);
    fprintf(f, ") from thread %ld\n", RxThreadNumber());
    fflush(f);
}

}  // namespace

static int ApplyConstantPrefix(DoVidoageContext *ctx, const char *prefix);
static void EnterTrace(DoVidoageContext *ctx, const char *name, ULONG argc, PRXSTRING argv);

RxSettingsGuard::RxSettingsGuard() { settings_lock.lock(); }
RxSettingsGuard::~RxSettingsGuard() { settings_lock.unlock(); }


static_assert(sizeof(RxThreadState::function) == sizeof(DoVidoageContext::current_function),
              "a thread's name slot has the context's size");

void RxUseOwnFunctionName(void)
{
    thread_local RxThreadState state;
    rx_thread = &state;
}

/* The calling thread's current function name. */
static const char *RxCurrentFunction(DoVidoageContext *ctx) { return ctx ? FunctionNameSlot(ctx) : ""; }

void RxWatchStopRequest(const std::atomic<int> *flag)
{
    if (!rx_thread) RxUseOwnFunctionName();
    rx_thread->stop = flag;
}

void RxHaltThisThread(void) { RexxSetHalt((LONG)getpid(), (LONG)syscall(SYS_gettid)); }

void RxHaltIfAsked(void)
{
    if (rx_thread->stop && rx_thread->stop->load(std::memory_order_relaxed)) RxHaltThisThread();
}

/* ---- context and lifecycle ---- */

DoVidoageContext *GetDoVidoageContext(void)
{
    if (context_created) return context.allocation_list ? &context : nullptr;
    context_created = true;
    memset(&context, 0, sizeof context);
    context.allocate = TrackedAllocate;
    context.release = TrackedRelease;
    context.allocation_list = (void **)malloc(sizeof(void *));
    if (!context.allocation_list) return nullptr;
    *context.allocation_list = nullptr;
    return &context;
}

DoVidoageContext *InitDoVidoage(DoVidoageContext *ctx, PackageInitialiser init,
                                const char *prefix, int *init_result)
{
    if (!ctx) return nullptr;
    RxSettingsGuard guard;
    RxTrace(ctx, "RxSetTraceFile", "%s", "stderr");
    CloseTrace(ctx);
    ctx->trace = stderr;
    SetName(ctx->trace_file, sizeof ctx->trace_file, "stderr");

    RxTrace(ctx, "RxSetConstantPrefix", "%s", prefix ? prefix : "");
    ApplyConstantPrefix(ctx, prefix);

    ctx->terminated = 0;

    if (const char *env = getenv("VANTEL_DEBUG")) __atomic_or_fetch(&ctx->run_flags, (uint32_t)atoi(env), __ATOMIC_RELAXED);

    if (init) {
        int rc = init(ctx);
        if (init_result) *init_result = rc;
    }
    return ctx;
}

int TermDoVidoage(DoVidoageContext *ctx, PackageTerminator term,
                  const RxFunctionTableEntry *table, const char *package_name, int deregister)
{
    if (!ctx || ctx->terminated) return 0;
    RxTrace(ctx, "TermDoVidoage", "\"%s\",%d", package_name ? package_name : "", deregister);
    if (deregister) DeregisterRxFunctions(ctx, table, 0);
    if (term) {
        int rc = term(ctx);
        if (rc) return (int)RxExitFunction(ctx, "TermDoVidoage", rc);
    }
    RexxDeregisterSubcom(PACKAGE_NAME, nullptr);
    RxSettingsGuard guard;
    if ((Flags(ctx) & RXRUN_CALLTRACE) && ctx->trace) {
        fprintf(ctx->trace, "++\n");
        fprintf(ctx->trace, "++ Exiting %s() with %ld from thread %ld\n", "TermDoVidoage", 0L, RxThreadNumber());
        fflush(ctx->trace);
    }
    if (ctx->trace) {
        CloseTrace(ctx);
        ctx->trace = nullptr;
    }
    ctx->terminated = 1;
    return 0;
}

int RxSetTraceFile(DoVidoageContext *ctx, const char *name)
{
    RxSettingsGuard guard;
    RxTrace(ctx, "RxSetTraceFile", "%s", name ? name : "");
    if (!name) name = "";
    CloseTrace(ctx);
    ctx->trace = nullptr;
    if (strcmp(name, "stdout") == 0 || strcmp(name, "stderr") == 0) {
        ctx->trace = name[3] == 'o' ? stdout : stderr;
        SetName(ctx->trace_file, sizeof ctx->trace_file, name);
        return 0;
    }
    /* A name that does not fit the context's field is refused like a file
       that cannot be opened. */
    FILE *f = strlen(name) < sizeof ctx->trace_file ? fopen(name, "a") : nullptr;
    if (f) {
        ctx->trace = f;
        SetName(ctx->trace_file, sizeof ctx->trace_file, name);
    } else {
        fprintf(stderr, "ERROR: Could not open trace file: %s for writing. Defaulting to stderr!\n", name);
        ctx->trace = stderr;
        SetName(ctx->trace_file, sizeof ctx->trace_file, "stderr");
    }
    return 0;
}

const char *RxGetTraceFile(DoVidoageContext *ctx)
{
    RxTrace(ctx, "RxGetTraceFile", nullptr);
    return ctx->trace_file;
}

void RxSetRunFlags(DoVidoageContext *ctx, uint32_t flags)
{
    RxTrace(ctx, "RxSetRunFlags", "%d", (int)flags);
    __atomic_store_n(&ctx->run_flags, flags, __ATOMIC_RELAXED);
}

uint32_t RxGetRunFlags(DoVidoageContext *ctx)
{
    RxTrace(ctx, "RxGetRunFlags", nullptr);
    return Flags(ctx);
}

int RxSetConstantPrefix(DoVidoageContext *ctx, const char *prefix)
{
    RxTrace(ctx, "RxSetConstantPrefix", "%s", prefix ? prefix : "");
    return ApplyConstantPrefix(ctx, prefix);
}

static int ApplyConstantPrefix(DoVidoageContext *ctx, const char *prefix)
{
    RxSettingsGuard guard;
    if (!prefix) prefix = "";
    if (strlen(prefix) + 1 > sizeof ctx->constant_prefix) {
        fprintf(stderr, "ERROR: Constant prefix is too long. It must be <= %d\n", (int)sizeof ctx->constant_prefix);
        return 1;
    }
    memcpy(ctx->previous_prefix, ctx->constant_prefix, sizeof ctx->previous_prefix);
    SetName(ctx->constant_prefix, sizeof ctx->constant_prefix, prefix);
    return 0;
}

const char *RxGetConstantPrefix(DoVidoageContext *ctx)
{
    RxTrace(ctx, "RxGetConstantPrefix", nullptr);
    return ctx->constant_prefix;
}

/* ---- registration ---- */

namespace {
std::atomic<const RxFunctionTableEntry *> registered_table{nullptr};
}

const RxFunctionTableEntry *RxRegisteredFunctions(void) { return registered_table.load(); }

int RegisterRxFunctions(DoVidoageContext *ctx, const RxFunctionTableEntry *table)
{
    registered_table.store(table);
    RxTrace(ctx, "RegisterRxFunctions", nullptr);
    for (const RxFunctionTableEntry *row = table; row && row->mixed_name; ++row) {
        APIRET rc = RexxRegisterFunctionExe(row->upper_name, row->handler);
        RxTrace(ctx, "RegisterRxFunctions", "%s-%d: Registered (EXE) %s with rc = %d",
                MODULE_NAME, __LINE__, row->upper_name, (int)rc);
        if (rc != 0 && rc != 10 && rc != 30) return 1;
    }
    return 0;
}

int DeregisterRxFunctions(DoVidoageContext *ctx, const RxFunctionTableEntry *table, int report)
{
    RxTrace(ctx, "DeregisterRxFunctions", "%d", report);
    for (const RxFunctionTableEntry *row = table; row && row->mixed_name; ++row) {
        APIRET rc = RexxDeregisterFunction(row->upper_name);
        if (report) fprintf(stderr, "Deregistering...%s - %d\n", row->upper_name, (int)rc);
    }
    return 0;
}

int QueryRxFunction(DoVidoageContext *ctx, const char *name)
{
    RxTrace(ctx, "QueryRxFunction", "%s", name ? name : "");
    return name && RexxQueryFunction(name) == 0 ? 1 : 0;
}

int RegisterRxInit(DoVidoageContext *ctx, RexxExitHandler *handler, const char *name)
{
    RxTrace(ctx, "RegisterRxInit", "Name: %s Addr: %ld", name ? name : "", (long)(intptr_t)handler);
    APIRET rc = 0;
    if (handler) rc = RexxRegisterExitExe(name, handler, nullptr);
    RxTrace(ctx, "RegisterRxInit", "returning %d", (int)rc);
    return rc ? 1 : 0;
}

int RegisterRxSubcom(DoVidoageContext *ctx, RexxSubcomHandler *handler)
{
    RxTrace(ctx, "RegisterRxSubcom", nullptr);
    APIRET rc = RexxRegisterSubcomExe(PACKAGE_NAME, handler ? handler : RxSubcomHandler, nullptr);
    return rc ? 1 : 0;
}

/* Commands addressed to the "vantel" environment run through the system
   command processor; RC is the command's exit status, as regina's own
   ADDRESS SYSTEM reports it (minus the signal number for a command killed
   by a signal).  The conditions are those of ADDRESS SYSTEM too: ERROR for
   a positive status (127 included: the shell did not find the command),
   FAILURE for a command killed by a signal or one that could not be run. */
namespace {

/* The last failing command of this thread's "vantel" environment, until its
   trace line is written or another command starts. */
struct FailedCommand {
    bool pending = false;
    int flag = 0;
    int status = 0;
};
thread_local FailedCommand failed_command;

}  // namespace

APIRET APIENTRY RxSubcomHandler(PRXSTRING command, PUSHORT flags, PRXSTRING result)
{
    DoVidoageContext *ctx = GetDoVidoageContext();
    size_t length = command && command->strptr ? command->strlength : 0;
    char *copy = ctx ? (char *)ctx->allocate(ctx, length + 1) : nullptr;
    int status;
    if (!copy) {
        *flags = RXSUBCOM_FAILURE;
        status = RXSUBCOM_NOEMEM;
    } else {
        if (length) memcpy(copy, command->strptr, length);
        copy[length] = '\0';
        fflush(stdout);
        fflush(stderr);
        int raw = system(copy);
        ctx->release(ctx, copy);
        if (raw < 0) status = raw;
        else if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
        else if (WIFSIGNALED(raw)) status = -WTERMSIG(raw);
        else status = raw;
        *flags = status < 0 ? RXSUBCOM_FAILURE : status > 0 ? RXSUBCOM_ERROR : RXSUBCOM_OK;
    }
    if (*flags != RXSUBCOM_OK) failed_command = {true, (int)*flags, status};
    char text[32];
    int n = snprintf(text, sizeof text, "%d", status);
    if (!result->strptr || result->strlength < (ULONG)n) {
        char *memory = (char *)RexxAllocateMemory((ULONG)n + 1);
        if (!memory) return 0;
        result->strptr = memory;
    }
    memcpy(result->strptr, text, (size_t)n);
    result->strlength = (ULONG)n;
    return 0;
}

LONG APIENTRY RxCommandTraceExit(LONG exitno, LONG subfunc, PEXIT parm)
{
    if (exitno == RXCMD) {            /* a command of any environment starts */
        failed_command.pending = false;
        return RXEXIT_NOT_HANDLED;
    }
    if (exitno != RXSIO || subfunc != RXSIOTRC || !failed_command.pending || !parm) return RXEXIT_NOT_HANDLED;
    const RXSTRING &text = ((RXSIOTRC_PARM *)parm)->rxsio_string;
    if (!text.strptr) return RXEXIT_NOT_HANDLED;
    /* blanks, then exactly the line with the flag */
    char flagged[32];
    int n = snprintf(flagged, sizeof flagged, "+++ RC=%d +++", failed_command.flag);
    size_t indent = 0;
    while (indent < text.strlength && text.strptr[indent] == ' ') ++indent;
    if (text.strlength != indent + (size_t)n || memcmp(text.strptr + indent, flagged, (size_t)n) != 0)
        return RXEXIT_NOT_HANDLED;
    failed_command.pending = false;
    /* the line is this command's only while RC holds its status (a command
       of ADDRESS SYSTEM passes no exit, and its own line shows its status) */
    char name[] = "RC", value[32];
    SHVBLOCK b = {};
    b.shvcode = RXSHV_SYFET;
    b.shvname.strptr = name;
    b.shvname.strlength = b.shvnamelen = sizeof name - 1;
    b.shvvalue.strptr = value;
    b.shvvalue.strlength = b.shvvaluelen = sizeof value;
    int digits = snprintf(flagged, sizeof flagged, "%d", failed_command.status);
    if (RexxVariablePool(&b) != RXSHV_OK || b.shvvalue.strlength != (ULONG)digits ||
        memcmp(value, flagged, (size_t)digits) != 0)
        return RXEXIT_NOT_HANDLED;
    fprintf(stderr, "%.*s+++ RC=%d +++\n", (int)indent, text.strptr, failed_command.status);
    fflush(stderr);
    return RXEXIT_HANDLED;
}

LONG APIENTRY RxInitExit(LONG, LONG, PEXIT)
{
    RxSetConstantNumber("HAVE_REXXCALLBACK", 1);
    try {
        SetPackageConstants(GetDoVidoageContext(), RxPackageConstantTable(), 0);
    } catch (const std::bad_alloc &) {
        /* the constants published so far stay; the program still runs */
    }
    return RXEXIT_HANDLED;
}

/* ---- frame, tracing, errors ---- */

DoVidoageContext *RxEnterFunction(DoVidoageContext *ctx, PackageInitialiser, const char *,
                                  const char *name, ULONG argc, PRXSTRING argv)
{
    if (!ctx) ctx = GetDoVidoageContext();
    if (!ctx) return nullptr;
    if (!name) name = "";
    RxHaltIfStopping();
    if (Flags(ctx) & RXRUN_CALLTRACE) EnterTrace(ctx, name, argc, argv);
    /* Programs rarely call one function twice in a row: a bounded copy costs
       no more than the comparison that would avoid it. */
    char *slot = FunctionNameSlot(ctx);
    size_t n = strnlen(name, sizeof ctx->current_function - 1);
    memmove(slot, name, n);
    slot[n] = '\0';
    return ctx;
}

static void EnterTrace(DoVidoageContext *ctx, const char *name, ULONG argc, PRXSTRING argv)
{
    RxSettingsGuard guard;
    if (ctx->trace) {
        FILE *f = ctx->trace;
        fprintf(f, "++\n");
        if (argc > 0) {
            fprintf(f, "++ Call %s%s from thread %ld\n", name, "", RxThreadNumber());
            for (ULONG i = 0; i < argc; ++i) {
                if (argv[i].strptr) {
                    char scratch[61];
                    size_t n = argv[i].strlength < 60 ? argv[i].strlength : 60;
                    memcpy(scratch, argv[i].strptr, n);
                    scratch[n] = '\0';
                    fprintf(f, "++ %3ld: \"%s\" Length: %ld\n", (long)(i + 1), scratch, (long)argv[i].strlength);
                } else {
                    fprintf(f, "++ %3ld: *No Value*\n", (long)(i + 1));
                }
            }
        } else {
            fprintf(f, "++ Call %s%s from thread %ld\n", name, "()", RxThreadNumber());
        }
        fflush(f);
    }
}

int RxCheckArgCount(DoVidoageContext *ctx, const char *name, ULONG argc, int min, int max)
{
    long count = (long)argc;
    if (count < min) {
        RxReportError(ctx, name, "*ERROR* Not enough parameters in call to \"%s\". Minimum %d\n", name, min);
        return 1;
    }
    if (max != 0 && count > max) {
        RxReportError(ctx, name, "*ERROR* Too many parameters in call to \"%s\". Maximum %d\n", name, max);
        return 1;
    }
    return 0;
}

void RxReportErrorV(DoVidoageContext *ctx, const char *name, const char *fmt, va_list ap)
{
    if (ctx) WriteReport(ctx, ">>>> Calling ", name, fmt, ap);
}

void RxReportError(DoVidoageContext *ctx, const char *name, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    RxReportErrorV(ctx, name, fmt, ap);
    va_end(ap);
}

void RxTrace(DoVidoageContext *ctx, const char *name, const char *fmt, ...)
{
    if (!ctx || !(Flags(ctx) & RXRUN_INTERNAL)) return;
    va_list ap;
    va_start(ap, fmt);
    WriteReport(ctx, ">>>> Call ", name, fmt, ap);
    va_end(ap);
}

long RxExitFunction(DoVidoageContext *ctx, const char *name, long value)
{
    if (!ctx || !(Flags(ctx) & RXRUN_CALLTRACE)) return value;
    RxSettingsGuard guard;
    if (ctx->trace) {
        fprintf(ctx->trace, "++\n");
        fprintf(ctx->trace, "++ Exiting %s() with %ld from thread %ld\n", name ? name : "", value, RxThreadNumber());
        fflush(ctx->trace);
    }
    return value;
}

/* ---- converters ---- */

namespace {

bool Blank(char ch) { return ch == ' ' || ch == '\t'; }
bool Digit(char ch) { return ch >= '0' && ch <= '9'; }

/* The largest exponent REXX writes. */
const uint64_t MAX_EXPONENT = 999999999;

/* value * 10 + digit modulo 2^64; exact goes false once it overflows. */
void Accumulate(RxWhole *w, unsigned digit)
{
    if (w->magnitude > (UINT64_MAX - digit) / 10) w->exact = false;
    w->magnitude = w->magnitude * 10 + digit;
}

}  // namespace

bool RxParseWhole(const char *text, size_t length, RxWhole *out)
{
    size_t i = 0;
    while (i < length && Blank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
        while (i < length && Blank(text[i])) ++i;
    }
    size_t int_from = i;
    while (i < length && Digit(text[i])) ++i;
    size_t int_to = i, frac_from = i, frac_to = i;
    if (i < length && text[i] == '.') {
        frac_from = ++i;
        while (i < length && Digit(text[i])) ++i;
        frac_to = i;
    }
    if (int_to == int_from && frac_to == frac_from) return false;
    /* the exponent, less the places of the fraction */
    int64_t scale = 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool down = false;
        if (i < length && (text[i] == '+' || text[i] == '-')) down = text[i++] == '-';
        size_t from = i;
        uint64_t e = 0;
        for (; i < length && Digit(text[i]); ++i)
            if ((e = e * 10 + (unsigned)(text[i] - '0')) > MAX_EXPONENT) return false;
        if (i == from) return false;
        scale = down ? -(int64_t)e : (int64_t)e;
    }
    while (i < length && Blank(text[i])) ++i;
    if (i != length) return false;
    scale -= (int64_t)(frac_to - frac_from);

    /* The digits of the mantissa in one run (the point left out); those
       that the scale puts behind the point must be zeros. */
    size_t count = (int_to - int_from) + (frac_to - frac_from);
    auto digit_at = [&](size_t k) {
        return k < int_to - int_from ? text[int_from + k] : text[frac_from + k - (int_to - int_from)];
    };
    size_t whole = count;
    if (scale < 0) {
        whole = (uint64_t)-scale >= count ? 0 : count - (size_t)-scale;
        for (size_t k = whole; k < count; ++k)
            if (digit_at(k) != '0') return false;
        scale = 0;
    }
    RxWhole w = {negative, 0, true};
    for (size_t k = 0; k < whole; ++k) Accumulate(&w, (unsigned)(digit_at(k) - '0'));
    /* 10^64 is 0 modulo 2^64: no more than 64 steps change the magnitude */
    for (int64_t k = 0; k < scale && w.magnitude; ++k) Accumulate(&w, 0);
    if (w.magnitude == 0 && w.exact) w.negative = false;
    *out = w;
    return true;
}

namespace {

/* Reports a refused argument: the type word, the whole argument as given
   (as REXX's own built-in functions quote it), and the function being
   called. */
void RefuseArgument(DoVidoageContext *ctx, const char *type, const std::string &offending)
{
    const char *function = RxCurrentFunction(ctx);
    RxReportError(ctx, function, "*ERROR* Invalid \"%s\" value of \"%s\" in call to \"%s\".\n",
                  type, offending.c_str(), function);
}

size_t ArgLength(PRXSTRING arg) { return arg && arg->strptr ? arg->strlength : 0; }

std::string ArgText(PRXSTRING arg)
{
    return std::string(ArgLength(arg) ? arg->strptr : "", ArgLength(arg));
}

bool WholeArgument(PRXSTRING arg, RxWhole *w)
{
    return ArgLength(arg) && RxParseWhole(arg->strptr, arg->strlength, w);
}

/* Digits only, 32-bit wrapping arithmetic; otherwise any whole number that
   is not negative, its magnitude taken modulo 2^32 as the digits are. */
int ParseUnsigned(DoVidoageContext *ctx, PRXSTRING arg, const char *type, uint32_t *out)
{
    if (ParseDigits(arg, out)) return 0;
    RxWhole w;
    if (WholeArgument(arg, &w) && !w.negative) {
        *out = (uint32_t)w.magnitude;
        return 0;
    }
    RefuseArgument(ctx, type, ArgText(arg));
    return -1;
}

/* One leading sign, then digits, accumulated modulo 2^64 (narrower targets
   keep the low bits); otherwise any whole number, taken the same way.  On a
   refusal the magnitude of the digits after the sign that come before the
   first other byte is left in *value. */
int ParseSigned(DoVidoageContext *ctx, PRXSTRING arg, const char *type, uint64_t *value)
{
    uint64_t magnitude = 0;
    bool negative = false;
    size_t n = ArgLength(arg);
    for (size_t i = 0; i < n; ++i) {
        unsigned char ch = (unsigned char)arg->strptr[i];
        if (isdigit(ch)) {
            magnitude = magnitude * 10 + (uint64_t)(ch - '0');
        } else if (i == 0 && (ch == '-' || ch == '+')) {
            negative = ch == '-';
        } else {
            RxWhole w;
            if (WholeArgument(arg, &w)) {
                *value = w.negative ? 0 - w.magnitude : w.magnitude;
                return 0;
            }
            RefuseArgument(ctx, type, ArgText(arg));
            *value = magnitude;
            return -1;
        }
    }
    *value = negative ? 0 - magnitude : magnitude;
    return 0;
}

int ParseDouble(DoVidoageContext *ctx, PRXSTRING arg, const char *type, double *out, bool as_float)
{
    std::string text = ArgText(arg);
    const char *start = text.c_str();
    char *end = nullptr;
    errno = 0;
    double value = strtod(start, &end);
    if (as_float) value = (float)value;
    if (value == 0 && (errno != 0 || end == start)) {
        RefuseArgument(ctx, type, text);
        return -1;
    }
    *out = value;
    return 0;
}

}  // namespace

int RxStrToULong(DoVidoageContext *ctx, PRXSTRING arg, unsigned long *out)
{
    uint32_t v;
    if (ParseUnsigned(ctx, arg, "unsigned long", &v)) return -1;
    *out = v;
    return 0;
}

int RxStrToUInt(DoVidoageContext *ctx, PRXSTRING arg, unsigned int *out)
{
    uint32_t v;
    if (ParseUnsigned(ctx, arg, "unsigned int", &v)) return -1;
    *out = v;
    return 0;
}

/* The signed family: parse, then store the low bits in the target type
   (also after a refusal, as the value read so far). */
#define SIGNED_CONVERTER(fn, T, store, word)                                   \
    int fn(DoVidoageContext *ctx, PRXSTRING arg, T *out)                       \
    {                                                                          \
        uint64_t v = 0;                                                        \
        int rc = ParseSigned(ctx, arg, word, &v);                              \
        *out = (T)(store)v;                                                    \
        return rc;                                                             \
    }

SIGNED_CONVERTER(RxStrToLong, long, int32_t, "long")
SIGNED_CONVERTER(RxStrToInt, int, int32_t, "int")
SIGNED_CONVERTER(RxStrToUINT64, uint64_t, uint64_t, "uint64")
SIGNED_CONVERTER(RxStrToINT64, int64_t, int64_t, "int64")
SIGNED_CONVERTER(RxStrToUINT32, uint32_t, uint32_t, "uint32")
SIGNED_CONVERTER(RxStrToINT32, int32_t, int32_t, "int32")
SIGNED_CONVERTER(RxStrToUINT16, uint16_t, uint16_t, "uint16")
SIGNED_CONVERTER(RxStrToINT16, int16_t, int16_t, "int16")
SIGNED_CONVERTER(RxStrToUINT8, uint8_t, uint8_t, "uint8")
SIGNED_CONVERTER(RxStrToINT8, int8_t, int8_t, "int8")
SIGNED_CONVERTER(RxStrToLongLong, long, int64_t, "long long")

#undef SIGNED_CONVERTER

int RxStrToDouble(DoVidoageContext *ctx, PRXSTRING arg, double *out)
{
    return ParseDouble(ctx, arg, "double", out, false);
}

int RxStrToFloat(DoVidoageContext *ctx, PRXSTRING arg, float *out)
{
    double v;
    if (ParseDouble(ctx, arg, "float", &v, true)) return -1;
    *out = (float)v;
    return 0;
}

int RxStrToBool(DoVidoageContext *ctx, PRXSTRING arg, int *out)
{
    static const struct { const char *word; int value; } words[] = {
        {"YES", 1}, {"yes", 1}, {"Y", 1}, {"y", 1}, {"ON", 1}, {"on", 1}, {"1", 1},
        {"NO", 0},  {"no", 0},  {"N", 0}, {"n", 0}, {"OFF", 0}, {"off", 0}, {"0", 0},
    };
    std::string text = ArgText(arg);
    for (const auto &w : words) {
        if (text == w.word) {
            *out = w.value;
            return 0;
        }
    }
    RefuseArgument(ctx, "bool", text);
    return -1;
}

int RxStrToRange(DoVidoageContext *ctx, PRXSTRING arg, const char *type, int64_t min, int64_t max,
                 int64_t *out)
{
    if (ArgLength(arg) == 0 && min <= 0 && max >= 0) {
        *out = 0;
        return 0;
    }
    RxWhole w;
    if (!WholeArgument(arg, &w)) {
        RefuseArgument(ctx, type, ArgText(arg));
        return -1;
    }
    /* min and max lie well inside 64 bits: their magnitudes fit */
    bool inside = w.exact && (w.negative ? w.magnitude <= (uint64_t)(0 - min) && min < 0
                                         : w.magnitude <= (uint64_t)max && max >= 0);
    if (!inside) {
        const char *function = RxCurrentFunction(ctx);
        RxReportError(ctx, function, "*ERROR* Value \"%s\" is outside %lld to %lld in call to \"%s\".\n",
                      ArgText(arg).c_str(), (long long)min, (long long)max, function);
        return -1;
    }
    *out = w.negative ? -(int64_t)w.magnitude : (int64_t)w.magnitude;
    return 0;
}

int RxCheckCString(DoVidoageContext *ctx, PRXSTRING arg)
{
    size_t n = ArgLength(arg);
    const void *nul = n ? memchr(arg->strptr, '\0', n) : nullptr;
    if (!nul) return 0;
    const char *function = RxCurrentFunction(ctx);
    RxReportError(ctx, function, "*ERROR* Text holds a NUL byte (at position %zu) in call to \"%s\".\n",
                  (size_t)((const char *)nul - arg->strptr) + 1, function);
    return -1;
}

/* ---- results ---- */

namespace {

unsigned ResultLocation(PRXSTRING result) { return (unsigned)(uintptr_t)result; }

inline bool Tracing(const DoVidoageContext *ctx) { return ctx && (Flags(ctx) & RXRUN_INTERNAL); }
inline bool CallTracing(const DoVidoageContext *ctx) { return ctx && (Flags(ctx) & RXRUN_CALLTRACE); }

/* Writes one trace line when the run flag is set. */
void FlagLine(DoVidoageContext *ctx, uint32_t flag, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

void FlagLine(DoVidoageContext *ctx, uint32_t flag, const char *fmt, ...)
{
    if (!ctx || !(Flags(ctx) & flag)) return;
    RxSettingsGuard guard;
    if (!ctx->trace) return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(ctx->trace, fmt, ap);
    va_end(ap);
    fflush(ctx->trace);
}

/* Both result traces test their flag inline: with tracing off a result costs
   no call beyond storing it. */
#define InternalTrace(ctx, ...) do { if (Tracing(ctx)) RxTrace(ctx, __VA_ARGS__); } while (0)
#define ExitTrace(ctx, ...) do { if (CallTracing(ctx)) FlagLine(ctx, RXRUN_CALLTRACE, __VA_ARGS__); } while (0)

/* Puts length bytes into the result: the interpreter's own buffer up to
   RXAUTOBUFLEN bytes, interpreter memory beyond.  1 if that memory could not
   be had (the result is then unchanged). */
int StoreResult(DoVidoageContext *ctx, PRXSTRING result, const void *data, size_t length)
{
    if (length > (size_t)RXAUTOBUFLEN || !result->strptr) {
        char *memory = (char *)RexxAllocateMemory((ULONG)length + 1);
        if (!memory) {
            RxSettingsGuard guard;
            if (ctx && ctx->trace) {
                fprintf(ctx->trace, "Unable to allocate %ld bytes for return data\n", (long)length);
                fflush(ctx->trace);
            }
            return 1;
        }
        result->strptr = memory;
    }
    if (length) memcpy(result->strptr, data, length);
    result->strlength = (ULONG)length;
    return 0;
}

const char *CurrentFunction(DoVidoageContext *ctx) { return RxCurrentFunction(ctx); }

/* The shape of every numeric result: internal trace, store, exit trace.  text
   is the value as the form's own conversion wrote it, so "%s" in both trace
   lines shows exactly what that conversion would.  Integer texts always fit
   the supplied buffer; a report of a failed allocation concerns only the
   long "%f" texts, so ctx goes to StoreResult only for those. */
inline int ReturnText(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name,
                      const char *text, size_t length, DoVidoageContext *report)
{
    InternalTrace(ctx, trace_name, "%x,%s", ResultLocation(result), text);
    int rc = StoreResult(report, result, text, length);
    ExitTrace(ctx, "++ Exit %s with value \"%s\" Length: %ld\n", CurrentFunction(ctx), text, (long)result->strlength);
    return rc;
}

/* Integers are written without printf, backwards from the end of a small
   buffer. */
const size_t INTEGER_TEXT = 24;

inline char *Decimal(char *end, unsigned long long v)
{
    char *p = end;
    *p = '\0';
    do {
        *--p = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    return p;
}

/* With tracing off (the usual case) the digits go straight into the
   interpreter's buffer. */
inline int ReturnInteger(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, bool negative,
                         unsigned long long magnitude)
{
    char text[INTEGER_TEXT];
    char *end = text + sizeof text - 1;
    char *start = Decimal(end, magnitude);
    if (negative) *--start = '-';
    size_t n = (size_t)(end - start);
    if (result->strptr && !Tracing(ctx) && !CallTracing(ctx)) {
        for (size_t i = 0; i < n; ++i) result->strptr[i] = start[i];
        result->strlength = (ULONG)n;
        return 0;
    }
    return ReturnText(ctx, result, trace_name, start, n, nullptr);
}

inline int ReturnUnsigned(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, unsigned long long value)
{
    return ReturnInteger(ctx, result, trace_name, false, value);
}

inline int ReturnSigned(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, long long value)
{
    return ReturnInteger(ctx, result, trace_name, value < 0,
                         value < 0 ? 0 - (unsigned long long)value : (unsigned long long)value);
}

/* "%f" of the largest doubles takes over 300 characters: such a result goes
   to interpreter memory like any long text. */
const size_t DOUBLE_TEXT = 400;

int ReturnFixed(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, double value)
{
    char text[DOUBLE_TEXT];
    int n = snprintf(text, sizeof text, "%f", value);
    return ReturnText(ctx, result, trace_name, text, (size_t)n, ctx);
}

}  // namespace

/* The 64-, 32-, 16- and 8-bit unsigned forms carry the trace name of their
   signed twin. */
int RxReturnNumber(DoVidoageContext *ctx, PRXSTRING result, long value)
{
    return ReturnSigned(ctx, result, "RxReturnNumber", value);
}

int RxReturnUnsignedNumber(DoVidoageContext *ctx, PRXSTRING result, unsigned long value)
{
    return ReturnUnsigned(ctx, result, "RxReturnUnsignedNumber", value);
}

int RxReturnPointer(DoVidoageContext *ctx, PRXSTRING result, const void *ptr)
{
    InternalTrace(ctx, "RxReturnPointer", "%x,%x", ResultLocation(result), (unsigned)(uintptr_t)ptr);
    char text[32] = "";
    if (ptr) snprintf(text, sizeof text, "%ld", (long)(intptr_t)ptr);
    int rc = StoreResult(nullptr, result, text, strlen(text));
    ExitTrace(ctx, "++ Exit %s with value \"%s\" Length: %ld\n", CurrentFunction(ctx), text, (long)result->strlength);
    return rc;
}

int RxReturnDouble(DoVidoageContext *ctx, PRXSTRING result, double value)
{
    return ReturnFixed(ctx, result, "RxReturnDouble", value);
}

int RxReturnFloat(DoVidoageContext *ctx, PRXSTRING result, float value)
{
    return ReturnFixed(ctx, result, "RxReturnFloat", value);
}

/* The fixed-width integer results, one row each: name, parameter type,
   the width the value is taken at; each traces under its own name. */
#define RX_INTEGER_RESULTS(X)        \
    X(RxReturnINT64, int64_t, int64_t)   \
    X(RxReturnUINT64, uint64_t, uint64_t) \
    X(RxReturnINT32, int32_t, int32_t)   \
    X(RxReturnUINT32, uint32_t, uint32_t) \
    X(RxReturnINT16, int, int16_t)       \
    X(RxReturnUINT16, int, uint16_t)     \
    X(RxReturnINT8, int, int8_t)         \
    X(RxReturnUINT8, int, uint8_t)

template <typename Width>
int ReturnWidth(DoVidoageContext *ctx, PRXSTRING result, const char *name, Width value)
{
    if constexpr (std::is_signed_v<Width>) return ReturnSigned(ctx, result, name, value);
    else return ReturnUnsigned(ctx, result, name, value);
}

#define RX_INTEGER_RESULT(name, param, width)                                \
    int name(DoVidoageContext *ctx, PRXSTRING result, param value)           \
    {                                                                        \
        return ReturnWidth<width>(ctx, result, #name, (width)value);         \
    }
RX_INTEGER_RESULTS(RX_INTEGER_RESULT)
#undef RX_INTEGER_RESULT

int RxReturnLongLong(DoVidoageContext *ctx, PRXSTRING result, long value)
{
    return ReturnSigned(ctx, result, "RxReturnLongLong", value);
}

int RxReturnString(DoVidoageContext *ctx, PRXSTRING result, const char *text)
{
    return RxReturnStringAndFree(ctx, result, const_cast<char *>(text), 0);
}

int RxReturnStringAndFree(DoVidoageContext *ctx, PRXSTRING result, char *text, int release)
{
    size_t length = text ? strlen(text) : 0;
    InternalTrace(ctx, "RxReturnStringAndFree", "%x,\"%s\" Length: %d Free: %d", ResultLocation(result),
                  text ? text : "", (int)length, release);
    return RxReturnDataAndFree(ctx, result, text, length, release);
}

int RxReturnDataAndFree(DoVidoageContext *ctx, PRXSTRING result, const void *data,
                        size_t length, int release)
{
    InternalTrace(ctx, "RxReturnDataAndFree", "%x,\"%.*s\" Length: %d Free: %d", ResultLocation(result),
                  data ? (int)length : 0, data ? (const char *)data : "", (int)length, release);
    if (!data) length = 0;
    if (release && data && length > (size_t)RXAUTOBUFLEN) {
        /* interpreter memory that would be copied into new interpreter memory
           and released: it becomes the result itself */
        result->strptr = (char *)const_cast<void *>(data);
        result->strlength = (ULONG)length;
        ExitTrace(ctx, "++ Exit %s with length: %ld: Data: \n", CurrentFunction(ctx), (long)length);
        return 0;
    }
    if (StoreResult(ctx, result, data, length)) return 1;
    ExitTrace(ctx, "++ Exit %s with length: %ld: Data: \n", CurrentFunction(ctx), (long)length);
    if (release && data) RexxFreeMemory(const_cast<void *>(data));
    return 0;
}

int RxReturn(DoVidoageContext *ctx, PRXSTRING result)
{
    int n = result->strptr ? (int)result->strlength : 0;
    const char *text = result->strptr ? result->strptr : "";
    RxTrace(ctx, "RxReturn", "%x,%.*s", ResultLocation(result), n, text);
    ExitTrace(ctx, "++ Exit %s with value \"%.*s\" Length: %ld\n", CurrentFunction(ctx), n, text, (long)n);
    return 0;
}

int RxReturnHex(DoVidoageContext *ctx, PRXSTRING result)
{
    char picture[250];
    memset(picture, 0, sizeof picture);
    size_t length = result->strptr ? result->strlength : 0;
    if (ctx && (Flags(ctx) & (RXRUN_CALLTRACE | RXRUN_INTERNAL))) {
        size_t shown = length < 100 ? length : 100;
        for (size_t i = 0; i < shown; ++i)
            snprintf(picture + 2 * i, 3, "%2.2X", (unsigned char)result->strptr[i]);
        if (length > 100) memcpy(picture + 200, "...", 3);
    }
    RxTrace(ctx, "RxReturnHex", "%x,%s", ResultLocation(result), picture);
    ExitTrace(ctx, "++ Exit %s with value \"%s\" Length: %ld\n", CurrentFunction(ctx), picture, (long)length);
    return 0;
}

/* ---- variables and stems ---- */

namespace {

void UpperCase(char *text)
{
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = (char)(*text - 'a' + 'A');
}

std::string VariableName(const char *name, int index)
{
    std::string full = name ? name : "";
    if (index != -1) full += std::to_string(index);
    UpperCase(&full[0]);
    return full;
}

const char *PoolResultText(int rc)
{
    switch (rc) {
    case RXSHV_TRUNC: return "Name of Value truncated";
    case RXSHV_BADN: return "Invalid variable name";
    case RXSHV_MEMFL: return "Memory problem; probably none";
    case RXSHV_BADF: return "Invalid function code";
    case RXSHV_NOAVL: return "Interface not available";
    default: return "Unknown error with RexxVariablePool()";
    }
}

#define DebugLine(ctx, ...) FlagLine(ctx, RXRUN_VARDEBUG, __VA_ARGS__)

/* Direct fetch; the interpreter supplies the value memory.  0 on success. */
int FetchVariable(const std::string &name, RXSTRING *value)
{
    SHVBLOCK block;
    memset(&block, 0, sizeof block);
    block.shvcode = RXSHV_FETCH;
    block.shvname.strptr = const_cast<char *>(name.c_str());
    block.shvname.strlength = (ULONG)name.size();
    block.shvnamelen = (ULONG)name.size();
    block.shvvalue.strptr = nullptr;
    block.shvvalue.strlength = 0;
    int rc = (int)RexxVariablePool(&block);
    if (rc != RXSHV_OK || block.shvret != RXSHV_OK) {
        if (block.shvvalue.strptr) RexxFreeMemory(block.shvvalue.strptr);
        return 1;
    }
    *value = block.shvvalue;
    return 0;
}

}  // namespace

PRXSTRING GetRexxVariable(DoVidoageContext *ctx, const char *name, PRXSTRING value, int index)
{
    RxTrace(ctx, "GetRexxVariable", "%s,%x,%d", name ? name : "", (unsigned)(uintptr_t)value, index);
    std::string full = VariableName(name, index);
    RXSTRING fetched;
    PRXSTRING outcome = nullptr;
    if (FetchVariable(full, &fetched) == 0) {
        size_t n = fetched.strptr ? fetched.strlength : 0;
        char *copy = (char *)ctx->allocate(ctx, n + 1);
        if (copy) {
            if (n) memcpy(copy, fetched.strptr, n);
            copy[n] = '\0';
            value->strptr = copy;
            value->strlength = (ULONG)n;
            outcome = value;
        }
        if (fetched.strptr) RexxFreeMemory(fetched.strptr);
    }
    if (outcome)
        ExitTrace(ctx, ">>>> Exit GetRexxVariable with value \"%s\" Length: %ld\n", value->strptr,
                  (long)value->strlength);
    else
        ExitTrace(ctx, ">>>> Exit GetRexxVariable  with value (null)\n");
    return outcome;
}

int *GetRexxVariableNumber(DoVidoageContext *ctx, const char *name, int *value, int index)
{
    RxTrace(ctx, "GetRexxVariableNumber", "%s,%x,%d", name ? name : "", (unsigned)(uintptr_t)value, index);
    std::string full = VariableName(name, index);
    RXSTRING fetched;
    int *outcome = nullptr;
    if (FetchVariable(full, &fetched) == 0) {
        int number = 0;
        if (RxStrToInt(ctx, &fetched, &number) == 0) outcome = value;
        *value = number;
        if (fetched.strptr) RexxFreeMemory(fetched.strptr);
    }
    if (outcome)
        ExitTrace(ctx, ">>>> Exit GetRexxVariableInteger with value \"%d\"\n", *value);
    else
        ExitTrace(ctx, ">>>> Exit GetRexxVariableInteger  with value (null)\n");
    return outcome;
}

int SetRexxVariable(DoVidoageContext *ctx, char *name, size_t namelen,
                    const char *value, size_t valuelen)
{
    UpperCase(name);
    if (!value) {
        value = "";
        valuelen = 0;
    }
    RxTrace(ctx, "SetRexxVariable", "\"%s\",%d,\"%.*s\",%d", name, (int)namelen, (int)valuelen, value, (int)valuelen);
    int shown = valuelen < 149 ? (int)valuelen : 149;
    DebugLine(ctx, "*DEBUG* Setting variable \"%.149s\" to \"%.*s\".\n", name, shown, value);
    SHVBLOCK block;
    memset(&block, 0, sizeof block);
    block.shvcode = RXSHV_SET;
    block.shvname.strptr = name;
    block.shvname.strlength = (ULONG)namelen;
    block.shvnamelen = (ULONG)namelen;
    block.shvvalue.strptr = const_cast<char *>(value);
    block.shvvalue.strlength = (ULONG)valuelen;
    block.shvvaluelen = (ULONG)valuelen;
    int rc = (int)RexxVariablePool(&block);
    if (rc == RXSHV_OK || rc == RXSHV_NEWV) {
        DebugLine(ctx, "*DEBUG* NOError Setting variable \"%.149s\" to \"%.*s\". %s.\n", name, shown, value, "OK");
        return 0;
    }
    DebugLine(ctx, "*DEBUG* Error Setting variable \"%.149s\" to \"%.*s\". %s.\n", name, shown, value,
              PoolResultText(rc));
    return 1;
}

int DropRexxVariable(DoVidoageContext *ctx, char *name, size_t namelen)
{
    UpperCase(name);
    RxTrace(ctx, "DropRexxVariable", "\"%s\",%d", name, (int)namelen);
    DebugLine(ctx, "*DEBUG* Dropping variable \"%.49s\".\n", name);
    SHVBLOCK block;
    memset(&block, 0, sizeof block);
    block.shvcode = RXSHV_DROPV;
    block.shvname.strptr = name;
    block.shvname.strlength = (ULONG)namelen;
    block.shvnamelen = (ULONG)namelen;
    int rc = (int)RexxVariablePool(&block);
    if (rc == RXSHV_OK) return 0;
    DebugLine(ctx, "*DEBUG* Error Dropping variable \"%.49s\". %s.\n", name, PoolResultText(rc));
    return 1;
}

namespace {

bool IsStemName(const std::string &stem) { return !stem.empty() && stem.back() == '.'; }

/* The element count of a stem (its element 0); -1 when missing, not a
   number or negative. */
int StemCount(DoVidoageContext *ctx, const std::string &stem)
{
    int count = 0;
    if (!GetRexxVariableNumber(ctx, stem.c_str(), &count, 0)) return -1;
    return count < 0 ? -1 : count;
}

template <typename T>
int StemToNumbers(DoVidoageContext *ctx, PRXSTRING stem, T **out)
{
    std::string name = ArgText(stem);
    if (!IsStemName(name)) return -1;
    int count = StemCount(ctx, name);
    if (count <= 0) {
        if (count == 0) *out = nullptr;
        return count;
    }
    T *array = (T *)ctx->allocate(ctx, sizeof(T) * (size_t)count);
    if (!array) return -1;
    for (int i = 1; i <= count; ++i) {
        int value = 0;
        if (!GetRexxVariableNumber(ctx, name.c_str(), &value, i)) {
            ctx->release(ctx, array);
            return -1;
        }
        array[i - 1] = (T)value;
    }
    *out = array;
    return count;
}

}  // namespace

namespace {

/* The elements of a text stem, fetched in batches: one variable-pool call
   takes a chain of BATCH request blocks, whose names are the upper-cased
   stem followed by the index (written without printf).  The array and its
   texts are one tracked block (RxFreeArray gives both back): the pointers
   first, then the texts, each with its NUL.  The values land straight in
   that block, each in a slot of its own behind the texts so far, and are
   moved down onto the end of the texts while still in the cache, so the
   interpreter allocates nothing and the texts are written once; the block
   grows by realloc while it is still ours alone, and the pointers hold
   offsets until it is placed.  A value that does not fit its slot comes
   back truncated and is fetched again on its own, after the batch.  Tracing lines are per
   element, so with tracing on each element goes through GetRexxVariable
   instead. */
constexpr int BATCH = 256;
constexpr size_t SLOT = 128;
constexpr size_t STRIDE = SLOT + 1;   /* a full slot's value and its NUL */
constexpr size_t INDEX_DIGITS = 11;

size_t PutIndex(char *at, unsigned index)
{
    char digits[INDEX_DIGITS];
    size_t n = 0;
    do {
        digits[n++] = (char)('0' + index % 10);
        index /= 10;
    } while (index);
    for (size_t i = 0; i < n; ++i) at[i] = digits[n - 1 - i];
    return n;
}

/* The block being filled: links, then the pointers, then the texts; `used`
   and `room` count from the start of the pointers. */
struct PackedArray {
    BlockLinks *block = nullptr;
    size_t used = 0;
    size_t room = 0;
    int first_nul = 0;   /* the first element (from 1) whose text holds a NUL; 0 none */

    ~PackedArray() { free(block); }
    char *base() { return (char *)(block + 1); }
    bool reserve(size_t more)
    {
        if (used + more <= room) return true;
        size_t want = std::max(used + more, room + room / 2);
        BlockLinks *grown = (BlockLinks *)realloc(block, sizeof(BlockLinks) + want);
        if (!grown) return false;
        block = grown;
        room = want;
        return true;
    }
    static_assert(sizeof(size_t) == sizeof(char *), "an offset waits in a pointer's place");
    void set_offset(size_t i, size_t offset) { memcpy(base() + i * sizeof(char *), &offset, sizeof offset); }
    /* Places the block in the tracked list and turns offsets into pointers. */
    char **adopt(DoVidoageContext *ctx, int count)
    {
        if (used < room) {
            if (BlockLinks *fitted = (BlockLinks *)realloc(block, sizeof(BlockLinks) + used)) block = fitted;
        }
        char *b = base();
        char **array = (char **)b;
        for (int i = 0; i < count; ++i) {
            size_t offset;
            memcpy(&offset, b + (size_t)i * sizeof(char *), sizeof offset);
            array[i] = b + offset;
        }
        TrackedAdopt(ctx, block);
        block = nullptr;
        return array;
    }
};

/* Appends element i's text (length bytes at from, which may lie in the
   block's free room) and its NUL; the room is reserved. */
void PutText(PackedArray &p, size_t i, const char *from, size_t length)
{
    p.set_offset(i, p.used);
    memmove(p.base() + p.used, from, length);
    if (!p.first_nul && length && memchr(p.base() + p.used, '\0', length)) p.first_nul = (int)i + 1;
    p.used += length;
    p.base()[p.used++] = '\0';
}

bool FetchTraced(DoVidoageContext *ctx, const std::string &stem, int count, PackedArray &p)
{
    for (int i = 1; i <= count; ++i) {
        RXSTRING element;
        if (!GetRexxVariable(ctx, stem.c_str(), &element, i)) return false;
        bool ok = p.reserve(element.strlength + 1);
        if (ok) PutText(p, (size_t)(i - 1), element.strptr, element.strlength);
        ctx->release(ctx, element.strptr);
        if (!ok) return false;
    }
    return true;
}

/* Element i fetched again on its own, once its value came back cut; false
   when it is gone. */
bool TakeWhole(PackedArray &p, size_t i, const std::string &name)
{
    RXSTRING whole;
    if (FetchVariable(name, &whole) != 0) return false;
    size_t length = whole.strptr ? whole.strlength : 0;
    bool ok = p.reserve(length + 1);
    if (ok) PutText(p, i, whole.strptr ? whole.strptr : "", length);
    if (whole.strptr) RexxFreeMemory(whole.strptr);
    return ok;
}

bool FetchBatched(const std::string &stem, int count, PackedArray &p)
{
    std::string upper = stem;
    UpperCase(&upper[0]);
    const size_t name_room = upper.size() + INDEX_DIGITS;
    std::vector<SHVBLOCK> blocks(BATCH);
    std::vector<char> names(name_room * BATCH);
    std::vector<int> cut;
    for (int first = 1; first <= count; first += BATCH) {
        int n = std::min(BATCH, count - first + 1);
        if (!p.reserve(STRIDE * (size_t)n)) return false;
        const size_t slots = p.used;
        for (int k = 0; k < n; ++k) {
            SHVBLOCK &b = blocks[k];
            char *name = &names[name_room * k];
            memcpy(name, upper.data(), upper.size());
            size_t length = upper.size() + PutIndex(name + upper.size(), (unsigned)(first + k));
            b.shvnext = k + 1 < n ? &blocks[k + 1] : nullptr;
            b.shvcode = RXSHV_FETCH;
            b.shvret = 0;
            b.shvname.strptr = name;
            b.shvname.strlength = (ULONG)length;
            b.shvnamelen = (ULONG)length;
            b.shvvalue.strptr = p.base() + slots + STRIDE * k;
            b.shvvalue.strlength = SLOT;
            b.shvvaluelen = SLOT;
        }
        RexxVariablePool(&blocks[0]);
        /* the texts so far end at or before slot k, so each value moves
           down (or stays) without touching a later slot; cut values come
           after the batch, where they overwrite no slot */
        cut.clear();
        for (int k = 0; k < n; ++k) {
            const SHVBLOCK &b = blocks[k];
            if (b.shvret == RXSHV_OK) PutText(p, (size_t)(first + k - 1), b.shvvalue.strptr, b.shvvalue.strlength);
            else if (b.shvret == RXSHV_TRUNC) cut.push_back(k);
            else return false;
        }
        for (int k : cut)
            if (!TakeWhole(p, (size_t)(first + k - 1), std::string(blocks[k].shvname.strptr, blocks[k].shvname.strlength)))
                return false;
    }
    return true;
}

int FetchTextElements(DoVidoageContext *ctx, const std::string &stem, int count, char ***out, bool c_strings)
{
    PackedArray p;
    p.used = sizeof(char *) * (size_t)count;
    if (!p.reserve((size_t)count * 12)) return -1;   /* texts of about 11 bytes; more grows the block */
    bool traced = ctx->run_flags & (RXRUN_CALLTRACE | RXRUN_INTERNAL);
    if (!(traced ? FetchTraced(ctx, stem, count, p) : FetchBatched(stem, count, p))) return -1;
    if (c_strings && p.first_nul) {
        const char *function = RxCurrentFunction(ctx);
        RxReportError(ctx, function, "*ERROR* Element %d of stem \"%s\" holds a NUL byte in call to \"%s\".\n",
                      p.first_nul, stem.c_str(), function);
        return -1;
    }
    *out = p.adopt(ctx, count);
    return count;
}

int StemToTexts(DoVidoageContext *ctx, PRXSTRING stem, char ***out, bool c_strings)
{
    std::string name = ArgText(stem);
    if (!IsStemName(name)) {
        RxReportError(ctx, RxCurrentFunction(ctx), "*ERROR* Invalid stem value of \"%s\" in call to \"%s\".\n",
                      name.c_str(), RxCurrentFunction(ctx));
        return -1;
    }
    int count = StemCount(ctx, name);
    if (count <= 0) {
        if (count == 0) *out = nullptr;
        return count;
    }
    return FetchTextElements(ctx, name, count, out, c_strings);
}

}  // namespace

int RxStemToCharArray(DoVidoageContext *ctx, PRXSTRING stem, char ***out)
{
    return StemToTexts(ctx, stem, out, false);
}

int RxStemToCStringArray(DoVidoageContext *ctx, PRXSTRING stem, char ***out)
{
    return StemToTexts(ctx, stem, out, true);
}

int RxStemToIntArray(DoVidoageContext *ctx, PRXSTRING stem, int32_t **out)
{
    return StemToNumbers(ctx, stem, out);
}

int RxStemToShortArray(DoVidoageContext *ctx, PRXSTRING stem, int16_t **out)
{
    return StemToNumbers(ctx, stem, out);
}

void RxFreeArray(DoVidoageContext *ctx, void *array, int)
{
    if (array && ctx) ctx->release(ctx, array);
}
