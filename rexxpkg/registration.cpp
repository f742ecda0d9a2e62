/*
 * registration.cpp - the package's registration with the interpreter: its
 * functions, the initialisation exit that publishes the constants, the
 * "vantel" command environment and the trace exit of its failing commands.
 */
#include "internal.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/wait.h>

using namespace rxframe;

/* the framework's name in the registration trace lines, as programs and
   tools reading traces have always known it */
#define MODULE_NAME "common/pkgframe"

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
