/*
 * registry.cpp - what the package keeps for events: the EventState block,
 * connection records, the delivery mode and the widget registry of
 * composite widgets.
 */
#include "events.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <mutex>

namespace {
// Keeps the shared state behind event delivery: one zeroed block per context, reference-counted
// callback records, and a linked list of widget records. BuildCallbackRecord hands out a record
// with one reference, HoldCallbackRecord adds holders, and the DropCallbackRecord that brings the
// count to zero frees it. The list functions take the lock and then fetch the block, and
// GetEventState may lock again to create it, so the mutex has to be recursive.
std::recursive_mutex event_lock;
}

EventGuard::EventGuard() { event_lock.lock(); }
EventGuard::~EventGuard() { event_lock.unlock(); }

EventState *GetEventState(DoVidoageContext *ctx)
{
    if (!ctx) ctx = GetDoVidoageContext();
    if (!ctx) return nullptr;
    /* made once, by whichever thread comes first */
    void *data = __atomic_load_n(&ctx->package_data, __ATOMIC_ACQUIRE);
    if (data) return (EventState *)data;
    EventGuard guard;
    // Another thread may have made the block between the first load and getting the lock, so look
    // again before allocating.
    data = __atomic_load_n(&ctx->package_data, __ATOMIC_ACQUIRE);
    if (!data) {
        data = ctx->allocate(ctx, sizeof(EventState));
        if (!data) return nullptr;
        memset(data, 0, sizeof(EventState));
        // Published only after the memset: the release store pairs with the acquire loads, so a
        // thread that skips the lock still sees a zeroed block.
        __atomic_store_n(&ctx->package_data, data, __ATOMIC_RELEASE);
    }
    return (EventState *)data;
}

/* The EventState block; and a terminating signal interrupts the toolkit's
   loops (the framework turns it into HALT). */
int StartEvents(DoVidoageContext *ctx)
{
    RxSetInterrupt(dw_interrupt, dw_interrupt_clear);
    return GetEventState(ctx) ? 0 : 1;
}

bool DirectDelivery(void)
{
    static int32_t *slot = nullptr;
    // Only the slot's address is kept; its value is read on each call, so a changed constant
    // counts from the next call on.
    if (!slot) slot = RxConstantSlot("HAVE_REXXCALLBACK");
    return slot && *slot == 1;
}

char *CopyArgument(Call &c, ULONG i)
{
    size_t n = c.length(i);
    char *copy = (char *)malloc(n + 1);
    if (!copy) throw std::bad_alloc();
    if (n) memcpy(copy, c.bytes(i), n);
    copy[n] = '\0';
    return copy;
}

// Ignores the reference count. It also takes a half-built record, because calloc left the unfilled
// pointers null and free accepts those.
void ReleaseCallbackRecord(CallbackRecord *r)
{
    if (!r) return;
    if (r->extra)
        for (int i = 0; i < r->extra_count; ++i) free(r->extra[i].strptr);
    free(r->extra);
    free(r->procedure);
    free(r);
}

/* Threads hold and drop records too (a queued thread start): atomic. */
void HoldCallbackRecord(CallbackRecord *r) { __atomic_add_fetch(&r->refs, 1, __ATOMIC_RELAXED); }

void DropCallbackRecord(void *record)
{
    CallbackRecord *r = (CallbackRecord *)record;
    if (r && __atomic_sub_fetch(&r->refs, 1, __ATOMIC_ACQ_REL) <= 0) ReleaseCallbackRecord(r);
}

namespace {
/* A record being built: whatever it holds goes with it unless it is handed
   out (a refusal, or std::bad_alloc on its way to frame<>). */
struct RecordRelease {
    void operator()(CallbackRecord *r) const { ReleaseCallbackRecord(r); }
};
using BuildingRecord = std::unique_ptr<CallbackRecord, RecordRelease>;
}  // namespace

CallbackRecord *BuildCallbackRecord(Call &c, ULONG p, bool keep_context)
{
    if (!c.nonempty(p)) {
        c.error("*ERROR* No Function Name (arg %lu) supplied.", (unsigned long)p);
        return nullptr;
    }
    const char *name;   /* the procedure is called by this name: a NUL would cut it */
    if (!c.c_string(p, &name)) return nullptr;
    BuildingRecord r((CallbackRecord *)calloc(1, sizeof(CallbackRecord)));
    if (!r) throw std::bad_alloc();
    r->refs = 1;   /* whoever it is built for: the connection, timer or thread */
    if (keep_context) r->context = c.ctx;
    r->procedure = CopyArgument(c, p);
    if (c.argc > p) {
        int n = (int)(c.argc - p);
        r->extra = (RXSTRING *)calloc((size_t)n, sizeof(RXSTRING));
        if (!r->extra) throw std::bad_alloc();
        r->extra_count = n;
        for (int i = 0; i < n; ++i) {
            ULONG pos = p + 1 + (ULONG)i;
            r->extra[i].strptr = CopyArgument(c, pos);
            r->extra[i].strlength = c.length(pos);
        }
    }
    return r.release();
}

/* ---- widget registry ---- */

WidgetRecord *AddWidget(DoVidoageContext *ctx, int type)
{
    RxTrace(ctx, "addWidget", "%s", "Starting...");
    EventGuard guard;
    EventState *es = GetEventState(ctx);
    if (!es) return nullptr;
    WidgetRecord *r = (WidgetRecord *)calloc(1, sizeof *r);
    if (!r) return nullptr;
    r->type = type;
    if (!es->widget_head) es->widget_head = r;
    else es->widget_tail->next = r;
    es->widget_tail = r;
    return r;
}

WidgetRecord *FindWidget(DoVidoageContext *ctx, int type, HWND handle)
{
    RxTrace(ctx, "findWidget", "%s", "Starting...");
    EventGuard guard;
    EventState *es = GetEventState(ctx);
    if (!es) return nullptr;
    for (WidgetRecord *r = es->widget_head; r; r = r->next)
        if (r->type == type && r->handle == handle) return r;
    return nullptr;
}

void DeleteWidget(DoVidoageContext *ctx, WidgetRecord *record)
{
    RxTrace(ctx, "deleteWidget", "%s", "Starting...");
    EventGuard guard;
    EventState *es = GetEventState(ctx);
    if (!es || !record) return;
    WidgetRecord *prev = nullptr;
    WidgetRecord *r = es->widget_head;
    while (r && r != record) {
        prev = r;
        r = r->next;
    }
    if (!r) return;   /* not registered: leave it alone */
    if (record->release) record->release(record);
    if (prev) prev->next = record->next;
    else es->widget_head = record->next;
    if (es->widget_tail == record) es->widget_tail = prev;
    free(record);
}
