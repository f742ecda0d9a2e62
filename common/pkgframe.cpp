/*
 * pkgframe.cpp - the package context, its lifecycle, registration with the
 * interpreter, the command environment and the initialisation exit, and the
 * common frame of every function (entry trace, argument counts, reports).
 */
#include "pkgframe.h"
#include "../events/events.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>

// Owns the one package context of the process and everything hung on it: the tracked memory list,
// the trace stream, the run flags, the constant prefix and the event state. GetDoVidoageContext
// builds the context on demand, InitDoVidoage sets its trace and prefix, and TermDoVidoage shuts
// it down once. Functions bracket their work with RxEnterFunction and RxExitFunction, which write
// call traces when RXRUN_CALLTRACE is set. Internal traces and error reports share one writer,
// which does nothing while no trace stream is set.
#define MODULE_NAME "common/pkgframe"

namespace {

DoVidoageContext context;
bool context_created = false;

/* A tracked block: two links in front of the caller's memory. */
struct BlockLinks {
    BlockLinks *prev;
    BlockLinks *next;
};

// The caller gets the address just past the links, so the links can be found again by stepping
// back one BlockLinks. New blocks go to the front of the list, whose head pointer lives in the
// cell that allocation_list points to.
void *TrackedAllocate(DoVidoageContext *ctx, size_t size)
{
    BlockLinks *block = (BlockLinks *)malloc(sizeof(BlockLinks) + size);
    if (!block) return nullptr;
    BlockLinks **head = (BlockLinks **)ctx->allocation_list;
    block->prev = nullptr;
    block->next = *head;
    if (*head) (*head)->prev = block;
    *head = block;
    return block + 1;
}

void TrackedRelease(DoVidoageContext *ctx, void *memory)
{
    if (!memory) return;
    BlockLinks *block = (BlockLinks *)memory - 1;
    BlockLinks **head = (BlockLinks **)ctx->allocation_list;
    // The neighbours must point back at this block, or the head must if it has no predecessor.
    // When they do not, the block is neither unlinked nor freed, so the list stays intact.
    bool linked_before = block->prev ? block->prev->next == block : *head == block;
    bool linked_after = !block->next || block->next->prev == block;
    if (!linked_before || !linked_after) return;
    if (block->prev) block->prev->next = block->next;
    else *head = block->next;
    if (block->next) block->next->prev = block->prev;
    block->prev = block->next = nullptr;
    free(block);
}

// stdout and stderr belong to the whole process, and closing them here would silence other output.
bool IsStandardStream(FILE *f) { return f == stdout || f == stderr; }

// The trace pointer is left as it was, so a caller must replace or clear it before anything writes
// a report.
void CloseTrace(DoVidoageContext *ctx)
{
    if (ctx->trace && !IsStandardStream(ctx->trace)) fclose(ctx->trace);
}

void SetName(char *field, size_t size, const char *text)
{
    // Text too long for the field is cut and still terminated; null becomes the empty string.
    snprintf(field, size, "%s", text ? text : "");
}

/* Writes the whole report "<lead><name>(<message>) from thread N". */
void WriteReport(DoVidoageContext *ctx, const char *lead, const char *name, const char *fmt, va_list ap)
{
    FILE *f = ctx->trace;
    if (!f) return;
    fprintf(f, "%s%s(", lead, name ? name : "");
    // A null format gives empty parentheses. The argument list is used up here, so a caller cannot
    // format from it again.
    if (fmt) vfprintf(f, fmt, ap);
    fprintf(f, ") from thread %ld\n", RxThreadNumber());
    // Flushing per report keeps the text even if the process dies right afterwards.
    fflush(f);
}

}  // namespace

long RxThreadNumber(void) { return 0; }

/* ---- context and lifecycle ---- */

DoVidoageContext *GetDoVidoageContext(void)
{
    // The flag is set before anything is allocated, so a failed first attempt is final:
    // allocation_list stays null and later calls return null without trying again.
    if (context_created) return context.allocation_list ? &context : nullptr;
    context_created = true;
    memset(&context, 0, sizeof context);
    context.allocate = TrackedAllocate;
    context.release = TrackedRelease;
    context.allocation_list = (void **)malloc(sizeof(void *));
    if (!context.allocation_list) return nullptr;
    *context.allocation_list = nullptr;
    void *data = context.allocate(&context, sizeof(EventState));
    if (!data) {
        free(context.allocation_list);
        context.allocation_list = nullptr;
        return nullptr;
    }
    // Zeroing leaves the event queue empty, since the dispatch code takes a null pending_head to
    // mean that nothing waits.
    memset(data, 0, sizeof(EventState));
    context.package_data = (EventState *)data;
    return &context;
}

DoVidoageContext *InitDoVidoage(DoVidoageContext *ctx, PackageInitialiser init,
                                const char *prefix, int *init_result)
{
    // Traced before the stream changes, so the line still goes to the previous trace. The context
    // must not be null: RxTrace accepts that, but the following lines do not.
    RxTrace(ctx, "RxSetTraceFile", "%s", "stderr");
    CloseTrace(ctx);
    ctx->trace = stderr;
    SetName(ctx->trace_file, sizeof ctx->trace_file, "stderr");

    RxTrace(ctx, "RxSetConstantPrefix", "%s", prefix ? prefix : "");
    // The result is ignored: a prefix that is too long leaves the former one in force and
    // initialisation goes on.
    RxSetConstantPrefix(ctx, prefix);

    ctx->terminated = 0;

    // The variable can only add bits, not clear them: flags 1 with the value "2" become 3. Text
    // that is not a number counts as 0 and changes nothing.
    if (const char *env = getenv("VANTEL_DEBUG")) ctx->run_flags |= (uint32_t)atoi(env);

    if (init) {
        int rc = init(ctx);
        // Without an initialiser init_result is not written, so the caller should set it
        // beforehand.
        if (init_result) *init_result = rc;
    }
    return ctx;
}

int TermDoVidoage(DoVidoageContext *ctx, PackageTerminator term,
                  const RxFunctionTableEntry *table, const char *package_name, int deregister)
{
    // A second call ends here with 0, so the terminator and the deregistration do not run again
    // after a completed shutdown.
    if (!ctx || ctx->terminated) return 0;
    RxTrace(ctx, "TermDoVidoage", "\"%s\",%d", package_name ? package_name : "", deregister);
    if (deregister) DeregisterRxFunctions(ctx, table, 0);
    if (term) {
        int rc = term(ctx);
        // A terminator that fails stops the shutdown: the trace stays open and terminated stays 0,
        // so a later call runs the steps again. Functions deregistered above stay deregistered.
        if (rc) return (int)RxExitFunction(ctx, "TermDoVidoage", rc);
    }
    RexxDeregisterSubcom(PACKAGE_NAME, nullptr);
    // The exit trace has to be written before the stream is closed below.
    if ((ctx->run_flags & RXRUN_CALLTRACE) && ctx->trace) {
        fprintf(ctx->trace, "++\n");
        fprintf(ctx->trace, "++ Exiting %s() with %ld from thread %ld\n", "TermDoVidoage", 0L, RxThreadNumber());
        fflush(ctx->trace);
    }
    if (ctx->trace) {
        CloseTrace(ctx);
        // With a null stream, later reports and call traces are skipped instead of writing to a
        // closed file.
        ctx->trace = nullptr;
    }
    ctx->terminated = 1;
    return 0;
}

int RxSetTraceFile(DoVidoageContext *ctx, const char *name)
{
    RxTrace(ctx, "RxSetTraceFile", "%s", name ? name : "");
    if (!name) name = "";
    CloseTrace(ctx);
    ctx->trace = nullptr;
    if (strcmp(name, "stdout") == 0 || strcmp(name, "stderr") == 0) {
        // The fourth character tells the two names apart: 'o' in "stdout", 'e' in "stderr".
        ctx->trace = name[3] == 'o' ? stdout : stderr;
        SetName(ctx->trace_file, sizeof ctx->trace_file, name);
        return 0;
    }
    /* A name that does not fit the context's field is refused like a file
       that cannot be opened. */
    FILE *f = strlen(name) < sizeof ctx->trace_file ? fopen(name, "a") : nullptr;
    // The file is opened for appending, so earlier traces are kept. A failed open falls back to
    // stderr and the function still returns 0; RxGetTraceFile then shows "stderr".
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
    // Traced under the old flags, so switching RXRUN_INTERNAL on leaves no line for this call,
    // while switching it off does.
    RxTrace(ctx, "RxSetRunFlags", "%d", (int)flags);
    ctx->run_flags = flags;
}

uint32_t RxGetRunFlags(DoVidoageContext *ctx)
{
    RxTrace(ctx, "RxGetRunFlags", nullptr);
    return ctx->run_flags;
}

int RxSetConstantPrefix(DoVidoageContext *ctx, const char *prefix)
{
    RxTrace(ctx, "RxSetConstantPrefix", "%s", prefix ? prefix : "");
    if (!prefix) prefix = "";
    // The terminator counts too: a 10-byte field would take at most 9 characters. A refused prefix
    // changes neither the current nor the previous one.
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

int RegisterRxFunctions(DoVidoageContext *ctx, const RxFunctionTableEntry *table)
{
    RxTrace(ctx, "RegisterRxFunctions", nullptr);
    // The row with a null mixed_name ends the table, though the interpreter is given upper_name. A
    // null table counts as empty.
    for (const RxFunctionTableEntry *row = table; row && row->mixed_name; ++row) {
        APIRET rc = RexxRegisterFunctionExe(row->upper_name, row->handler);
        RxTrace(ctx, "RegisterRxFunctions", "%s-%d: Registered (EXE) %s with rc = %d",
                MODULE_NAME, __LINE__, row->upper_name, (int)rc);
        // Codes 0, 10 and 30 let the loop go on. Any other code stops it at once, and the rows
        // before it stay registered.
        if (rc != 0 && rc != 10 && rc != 30) return 1;
    }
    return 0;
}

int DeregisterRxFunctions(DoVidoageContext *ctx, const RxFunctionTableEntry *table, int report)
{
    RxTrace(ctx, "DeregisterRxFunctions", "%d", report);
    for (const RxFunctionTableEntry *row = table; row && row->mixed_name; ++row) {
        APIRET rc = RexxDeregisterFunction(row->upper_name);
        // A failing row does not stop the loop. Its code shows up only in this optional line on
        // stderr, as the function returns 0 regardless.
        if (report) fprintf(stderr, "Deregistering...%s - %d\n", row->upper_name, (int)rc);
    }
    return 0;
}

int QueryRxFunction(DoVidoageContext *ctx, const char *name)
{
    RxTrace(ctx, "QueryRxFunction", "%s", name ? name : "");
    // The interpreter answers 0 for a registered function; this turns it into 1 for yes and 0 for
    // no or a null name.
    return name && RexxQueryFunction(name) == 0 ? 1 : 0;
}

int RegisterRxInit(DoVidoageContext *ctx, RexxExitHandler *handler, const char *name)
{
    RxTrace(ctx, "RegisterRxInit", "Name: %s Addr: %ld", name ? name : "", (long)(intptr_t)handler);
    APIRET rc = 0;
    // A null handler registers nothing and counts as success.
    if (handler) rc = RexxRegisterExitExe(name, handler, nullptr);
    RxTrace(ctx, "RegisterRxInit", "returning %d", (int)rc);
    return rc ? 1 : 0;
}

int RegisterRxSubcom(DoVidoageContext *ctx, RexxSubcomHandler *handler)
{
    RxTrace(ctx, "RegisterRxSubcom", nullptr);
    // Registered under PACKAGE_NAME, the same name that TermDoVidoage deregisters.
    APIRET rc = RexxRegisterSubcomExe(PACKAGE_NAME, handler ? handler : RxSubcomHandler, nullptr);
    return rc ? 1 : 0;
}

/* Commands addressed to the "vantel" environment run through the system
   command processor; RC is the command's exit status as a shell reports it
   (128 + signal number for a command killed by a signal). */
APIRET APIENTRY RxSubcomHandler(PRXSTRING command, PUSHORT flags, PRXSTRING result)
{
    DoVidoageContext *ctx = GetDoVidoageContext();
    size_t length = command && command->strptr ? command->strlength : 0;
    // The command comes with a length, while system() needs a terminated string, hence the copy
    // with one more byte. An empty or null command becomes "".
    char *copy = ctx ? (char *)ctx->allocate(ctx, length + 1) : nullptr;
    int status;
    if (!copy) {
        *flags = RXSUBCOM_ERROR;
        status = RXSUBCOM_NOEMEM;
    } else {
        if (length) memcpy(copy, command->strptr, length);
        copy[length] = '\0';
        // Output still buffered here would otherwise appear after the output of the command.
        fflush(stdout);
        fflush(stderr);
        int raw = system(copy);
        ctx->release(ctx, copy);
        if (raw < 0) {
            *flags = RXSUBCOM_ERROR;
            status = raw;
        } else {
            *flags = RXSUBCOM_OK;
            // system() returns an encoded wait status, not the exit code: on Linux, exit 3 arrives
            // as 768 and is turned back into 3.
            if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
            else if (WIFSIGNALED(raw)) status = 128 + WTERMSIG(raw);
            else status = raw;
        }
    }
    char text[32];
    int n = snprintf(text, sizeof text, "%d", status);
    // The interpreter's buffer is reused when the digits fit; "127" needs 3 bytes, as the length
    // is passed separately and no terminator is copied. Otherwise the memory must come from
    // RexxAllocateMemory, because the interpreter takes it over.
    if (!result->strptr || result->strlength < (ULONG)n) {
        char *memory = (char *)RexxAllocateMemory((ULONG)n + 1);
        if (!memory) return 0;
        result->strptr = memory;
    }
    memcpy(result->strptr, text, (size_t)n);
    result->strlength = (ULONG)n;
    return 0;
}

LONG APIENTRY RxInitExit(LONG, LONG, PEXIT)
{
    RxSetConstantNumber("HAVE_REXXCALLBACK", 1);
    SetPackageConstants(GetDoVidoageContext(), RxPackageConstants, 0);
    return RXEXIT_HANDLED;
}

/* ---- frame, tracing, errors ---- */

DoVidoageContext *RxEnterFunction(DoVidoageContext *ctx, PackageInitialiser, const char *,
                                  const char *name, ULONG argc, PRXSTRING argv)
{
    // Callers may pass null and go on with the returned context. Null comes back only when the
    // context could not be created.
    if (!ctx) ctx = GetDoVidoageContext();
    if (!ctx) return nullptr;
    if (!name) name = "";
    if ((ctx->run_flags & RXRUN_CALLTRACE) && ctx->trace) {
        FILE *f = ctx->trace;
        fprintf(f, "++\n");
        if (argc > 0) {
            fprintf(f, "++ Call %s%s from thread %ld\n", name, "", RxThreadNumber());
            for (ULONG i = 0; i < argc; ++i) {
                if (argv[i].strptr) {
                    char scratch[61];
                    // Only the first 60 bytes are shown, but the full length is printed: a
                    // 100-byte argument gives 60 characters and "Length: 100".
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
    if (strcmp(name, ctx->current_function) != 0)
        SetName(ctx->current_function, sizeof ctx->current_function, name);
    return ctx;
}

int RxCheckArgCount(DoVidoageContext *ctx, const char *name, ULONG argc, int min, int max)
{
    long count = (long)argc;
    if (count < min) {
        RxReportError(ctx, name, "*ERROR* Not enough parameters in call to \"%s\". Minimum %d\n", name, min);
        return 1;
    }
    // A maximum of 0 means no upper limit: with a minimum of 2, both 2 and 50 arguments pass.
    if (max != 0 && count > max) {
        RxReportError(ctx, name, "*ERROR* Too many parameters in call to \"%s\". Maximum %d\n", name, max);
        return 1;
    }
    return 0;
}

void RxReportErrorV(DoVidoageContext *ctx, const char *name, const char *fmt, va_list ap)
{
    // Unlike RxTrace this asks for no run flag, so errors are reported whenever a trace stream is
    // set.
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
    // Tested before the arguments are touched, so a disabled trace costs little and a null context
    // is allowed.
    if (!ctx || !(ctx->run_flags & RXRUN_INTERNAL)) return;
    va_list ap;
    va_start(ap, fmt);
    WriteReport(ctx, ">>>> Call ", name, fmt, ap);
    va_end(ap);
}

long RxExitFunction(DoVidoageContext *ctx, const char *name, long value)
{
    if (ctx && (ctx->run_flags & RXRUN_CALLTRACE) && ctx->trace) {
        fprintf(ctx->trace, "++\n");
        fprintf(ctx->trace, "++ Exiting %s() with %ld from thread %ld\n", name ? name : "", value, RxThreadNumber());
        fflush(ctx->trace);
    }
    // The value passes through unchanged, so a caller can trace and return in one statement, as
    // TermDoVidoage does.
    return value;
}
