/*
 * context.cpp - the package context and its lifecycle: the one context of
 * the process with its tracked allocator, initialisation and termination,
 * the trace destination, the run flags and the constant prefix; the
 * settings lock; the state a thread that runs REXX code of its own keeps.
 */
#include "internal.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

using namespace rxframe;

namespace {

DoVidoageContext context;
bool context_created = false;

/* Threads share the context: the settings lock keeps a trace block (a call
   and its argument lines, one report) in one piece and guards the trace
   destination and the constant prefixes while they change.  A thread that
   runs REXX code of its own keeps its own current function name. */
std::recursive_mutex settings_lock;

/* Threads that run REXX code allocate from the one list. */
std::mutex allocation_lock;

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

}  // namespace

namespace rxframe {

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

}  // namespace rxframe


RxSettingsGuard::RxSettingsGuard() { settings_lock.lock(); }
RxSettingsGuard::~RxSettingsGuard() { settings_lock.unlock(); }


static_assert(sizeof(RxThreadState::function) == sizeof(DoVidoageContext::current_function),
              "a thread's name slot has the context's size");

void RxUseOwnFunctionName(void)
{
    thread_local RxThreadState state;
    rx_thread = &state;
}


void RxWatchStopRequest(const std::atomic<int> *flag)
{
    if (!rx_thread) RxUseOwnFunctionName();
    rx_thread->stop = flag;
}

void RxHaltThisThread(void) { RexxSetHalt((LONG)getpid(), (LONG)syscall(SYS_gettid)); }


namespace {
/* the prefix without a trace line (InitDoVidoage writes its own) */
int ApplyConstantPrefix(DoVidoageContext *ctx, const char *prefix);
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
        fprintf(ctx->trace, "++ Exiting %s() with %ld from thread %ld\n", "TermDoVidoage", 0L, ThreadNumber());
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

namespace {
int ApplyConstantPrefix(DoVidoageContext *ctx, const char *prefix)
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
}  // namespace

const char *RxGetConstantPrefix(DoVidoageContext *ctx)
{
    RxTrace(ctx, "RxGetConstantPrefix", nullptr);
    return ctx->constant_prefix;
}
