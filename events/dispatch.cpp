/*
 * dispatch.cpp - event dispatch to REXX procedures.
 *
 * One dispatcher per signal-table row.  Each stamps the event time and then
 * either calls the connection's procedure at once through RexxCallBack
 * (direct mode, HAVE_REXXCALLBACK = 1) with the event's values as text
 * arguments followed by the connection's extra arguments, or queues the
 * event for DW_main_iteration, which hands it back as one line of text.
 * Timer ticks use the same two roads without a window argument.
 */
#include "events.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

/* Callback shapes (the last column of DW_SIGNAL_LIST), and the ticks of
   timers and thread starts. */
enum class Shape { Size, Key, Mouse, Plain, Expose, Text, Context, Int, Tree, Ulong, Tick };

/* Per shape: the allowance of the pending-event text for numbers and
   separators. */
size_t Allowance(Shape shape)
{
    switch (shape) {
    case Shape::Size: case Shape::Context: return 48;
    case Shape::Key: case Shape::Mouse: return 64;
    case Shape::Expose: return 80;
    case Shape::Text: return 18;
    case Shape::Tree: return 34;
    case Shape::Int: case Shape::Ulong: return 32;
    case Shape::Plain: return 16;
    default: return 0;
    }
}

/* Per event type: the label prefix (the label is prefix + procedure + "()")
   and the callback shape. */
struct EventRow {
    const char *label;
    Shape shape;
};

const EventRow events[EVENT_TIMER + 1] = {
#define EVENT_ROW(number, id, event, name, shape) {"DW_" #event "_EVENT callback: ", Shape::shape},
    DW_SIGNAL_LIST(EVENT_ROW)
#undef EVENT_ROW
    {"Timer EVENT callback: ", Shape::Tick},
};

ProcedureCaller fallback = nullptr;

Shape ShapeOf(int type) { return type >= 0 && type <= EVENT_TIMER ? events[type].shape : Shape::Tick; }

/* The procedure call itself: entry step under the record's label,
   RexxCallBack, the 16-bit return code widened with its sign.  The
   procedure's result (unused) lands in a buffer of ours, so an ordinary
   return value costs no allocation; only a long one comes back in
   interpreter memory. */
int Invoke(CallbackRecord *r, RXSTRING *args, int count)
{
    /* the procedure may disconnect its own connection: the record (and the
       extra arguments in args) stay until the call is over */
    HoldCallbackRecord(r);
    DoVidoageContext *ctx = RxEnterFunction(r->context, nullptr, PACKAGE_STEM, r->label, (ULONG)count, args);
    SHORT rc = 0;
    char buffer[64];
    RXSTRING result = {sizeof buffer, buffer};
    APIRET status = RexxCallBack(r->procedure, count, args, &rc, &result);
    if (status == RX_CB_BADN && fallback) status = fallback(r->procedure, count, args, &rc, &result);
    if (result.strptr && result.strptr != buffer) RexxFreeMemory(result.strptr);
    /* A misspelled procedure would leave a dead button (or a timer that
       stops after one tick) without a word: say so once per connection. */
    if (status == RX_CB_BADN && !r->missing_reported) {
        r->missing_reported = true;
        RxReportError(ctx, r->label, "*ERROR* The program has no procedure \"%s\" for this event.", r->procedure);
    }
    DropCallbackRecord(r);
    return (int)rc;
}

}  // namespace

void SetProcedureFallback(ProcedureCaller caller) { fallback = caller; }

namespace {

void StampEvent(const CallbackRecord *r)
{
    if (EventState *es = GetEventState(r->context))
        __atomic_store_n(&es->last_event_time, (unsigned long)time(nullptr), __ATOMIC_RELAXED);
}

/* The arguments of one direct delivery: the window and the row's values,
   formatted into buffers of their own; texts are heap copies. */
struct EventArgs {
    enum { MAX = 6, NUM = 24 };
    RXSTRING v[MAX];
    char num[MAX][NUM];
    char *copies[2] = {nullptr, nullptr};
    int n = 0;
    int ncopies = 0;

    void raw(const char *s, size_t len)
    {
        v[n].strptr = (char *)s;
        v[n].strlength = len;
        ++n;
    }
    template <typename... T>
    void fmt(const char *f, T... x)
    {
        int k = snprintf(num[n], NUM, f, x...);
        raw(num[n], k < 0 ? 0 : (size_t)k);
    }
    void window(HWND w) { fmt("%lu", (unsigned long)w); }
    void integer(int x) { fmt("%d", x); }
    /* a copy of the toolkit's text; the empty string for none or no memory */
    void copy(const char *s)
    {
        char *c = s ? strdup(s) : nullptr;
        if (!c) return raw("", 0);
        copies[ncopies++] = c;
        raw(c, strlen(c));
    }
    /* item data is the package's own text; referred to, not copied */
    void data(const void *p)
    {
        const char *s = (const char *)p;
        raw(s ? s : "", s ? strlen(s) : 0);
    }
    ~EventArgs()
    {
        for (int i = 0; i < ncopies; ++i) free(copies[i]);
    }
};

/* Direct delivery of one signal event. */
int Deliver(CallbackRecord *r, EventArgs &a)
{
    int total = a.n + r->extra_count;
    RXSTRING local[16];
    RXSTRING *args = total <= 16 ? local : (RXSTRING *)malloc((size_t)total * sizeof(RXSTRING));
    if (!args) return -1;
    memcpy(args, a.v, (size_t)a.n * sizeof(RXSTRING));
    if (r->extra_count) memcpy(args + a.n, r->extra, (size_t)r->extra_count * sizeof(RXSTRING));
    int rc = Invoke(r, args, total);
    if (args != local) free(args);
    return rc;
}

char *CopyOrEmpty(const char *s)
{
    return strdup(s ? s : "");
}

/* Queued delivery: appends a pending record; texts are copied so that they
   are still there when DW_main_iteration formats the record. */
int AddCallback(CallbackRecord *r, int type, HWND window, int32_t v0 = 0, int32_t v1 = 0,
                int32_t v2 = 0, int32_t v3 = 0, bool texts = false, const char *text = nullptr,
                const void *itemdata = nullptr)
{
    DoVidoageContext *ctx = r->context ? r->context : GetDoVidoageContext();
    RxTrace(ctx, "addCallback", "%s", "Starting...");
    EventState *es = GetEventState(ctx);
    if (!es) return -1;
    PendingCallback *p = (PendingCallback *)calloc(1, sizeof *p);
    if (!p) return -1;
    p->type = type;
    p->window = window;
    p->record = r;
    HoldCallbackRecord(r);   /* until the event is taken */
    p->value[0] = v0;
    p->value[1] = v1;
    p->value[2] = v2;
    p->value[3] = v3;
    if (texts) {
        p->text = CopyOrEmpty(text);
        p->itemdata = CopyOrEmpty((const char *)itemdata);
    }
    EventGuard guard;
    if (!es->pending_head) es->pending_head = p;
    else es->pending_tail->next = p;
    es->pending_tail = p;
    return 0;
}

CallbackRecord *RecordOf(void *data) { return (CallbackRecord *)data; }

/* ---- dispatchers, one per signal-table row ---- */

template <int Type>
int OnSize(HWND w, int width, int height, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, width, height);
    EventArgs a;
    a.window(w);
    a.fmt("%ld", (long)width);
    a.fmt("%ld", (long)height);
    return Deliver(r, a);
}

template <int Type>
int OnKey(HWND w, char ch, int vk, int state, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, (unsigned char)ch, vk, state);
    EventArgs a;
    a.window(w);
    if (ch == 0) a.raw("", 0);
    else a.fmt("\"%X\"", (unsigned)(int)(signed char)ch);
    a.fmt("%lu", (unsigned long)(uint32_t)vk);
    a.fmt("%lu", (unsigned long)(uint32_t)state);
    return Deliver(r, a);
}

template <int Type>
int OnMouse(HWND w, int x, int y, int button, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, x, y, button);
    EventArgs a;
    a.window(w);
    a.integer(x);
    a.integer(y);
    a.integer(button);
    return Deliver(r, a);
}

template <int Type>
int OnPlain(HWND w, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w);
    EventArgs a;
    a.window(w);
    return Deliver(r, a);
}

template <int Type>
int OnExpose(HWND w, DWExpose *e, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    DWExpose none = {0, 0, 0, 0};
    if (!e) e = &none;
    if (!DirectDelivery()) return AddCallback(r, Type, w, e->x, e->y, e->width, e->height);
    EventArgs a;
    a.window(w);
    a.integer(e->x);
    a.integer(e->y);
    a.integer(e->width);
    a.integer(e->height);
    return Deliver(r, a);
}

template <int Type>
int OnText(HWND w, char *text, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, 0, 0, 0, 0, true, text);
    EventArgs a;
    a.window(w);
    a.copy(text);
    return Deliver(r, a);
}

template <int Type>
int OnContext(HWND w, char *text, int x, int y, void *itemdata, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, 0, x, y, 0, true, text, itemdata);
    EventArgs a;
    a.window(w);
    a.copy(text);
    a.integer(x);
    a.integer(y);
    a.data(itemdata);
    return Deliver(r, a);
}

template <int Type>
int OnTree(HWND w, HTREEITEM item, char *text, void *itemdata, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, (int32_t)item, 0, 0, 0, true, text, itemdata);
    EventArgs a;
    a.window(w);
    a.fmt("%lu", (unsigned long)item);
    a.copy(text);
    a.data(itemdata);
    return Deliver(r, a);
}

template <int Type>
int OnInt(HWND w, int value, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, value);
    EventArgs a;
    a.window(w);
    a.integer(value);
    return Deliver(r, a);
}

template <int Type>
int OnUlong(HWND w, unsigned long page, void *data)
{
    CallbackRecord *r = RecordOf(data);
    StampEvent(r);
    if (!DirectDelivery()) return AddCallback(r, Type, w, (int32_t)page);
    EventArgs a;
    a.window(w);
    a.fmt("%lu", (unsigned long)(uint32_t)page);
    return Deliver(r, a);
}

template <typename F>
void *Fn(F f)
{
    return reinterpret_cast<void *>(f);
}

/* ---- the pending-event text ---- */

const char *Text(const char *s) { return s ? s : ""; }

/* Writes the row's part of the text; returns its length. */
int FormatRow(char *out, size_t size, const PendingCallback *p)
{
    const char *name = p->record->procedure;
    unsigned long w = p->window;
    const int32_t *v = p->value;
    switch (ShapeOf(p->type)) {
    case Shape::Size:
        return snprintf(out, size, "%s %lu,%d,%d", name, w, v[0], v[1]);
    case Shape::Key:
        return snprintf(out, size, "%s %lu,\"%X\",%d,%d", name, w, (unsigned)(int)(signed char)v[0], v[1], v[2]);
    case Shape::Mouse:
        return snprintf(out, size, "%s %lu,%d,%d,%d", name, w, v[0], v[1], v[2]);
    case Shape::Expose:
        return snprintf(out, size, "%s %lu,%d,%d,%d,%d", name, w, v[0], v[1], v[2], v[3]);
    case Shape::Text:
        return snprintf(out, size, "%s %lu,\"%s\"", name, w, Text(p->text));
    case Shape::Context:
        return snprintf(out, size, "%s %lu,\"%s\",%d,%d,\"%s\"", name, w, Text(p->text), v[1], v[2],
                        Text(p->itemdata));
    case Shape::Int: case Shape::Ulong:
        return snprintf(out, size, "%s %lu,%d", name, w, v[0]);
    case Shape::Tree:
        return snprintf(out, size, "%s %lu,%lu,\"%s\",\"%s\"", name, w, (unsigned long)(uint32_t)v[0],
                        Text(p->text), Text(p->itemdata));
    case Shape::Tick:
        return snprintf(out, size, "%s", name);
    default: /* Plain */
        return snprintf(out, size, "%s %lu", name, w);
    }
}

size_t TextSize(const PendingCallback *p)
{
    const CallbackRecord *r = p->record;
    size_t size = strlen(r->procedure) + 1;
    for (int i = 0; i < r->extra_count; ++i) size += r->extra[i].strlength + 3;
    Shape shape = ShapeOf(p->type);
    if (shape == Shape::Text || shape == Shape::Context || shape == Shape::Tree) {
        size += strlen(Text(p->text));
        if (shape != Shape::Text) size += strlen(Text(p->itemdata));
    }
    return size + Allowance(shape);
}

}  // namespace

const SignalTableEntry SignalTable[SIGNAL_LAST + 1] = {
#define SIGNAL_ROW(number, id, event, name, shape) {Fn(On##shape<number>), name},
    DW_SIGNAL_LIST(SIGNAL_ROW)
#undef SIGNAL_ROW
};

static_assert(sizeof(CallbackRecord::label) == sizeof(DoVidoageContext::current_function),
              "a label is cut where the context's function name would cut it");

void LabelCallbackRecord(CallbackRecord *r, int type)
{
    const char *parts[] = {events[type].label, r->procedure, "()"};
    size_t used = 0;
    for (const char *s : parts)
        while (*s && used < sizeof r->label - 1) r->label[used++] = *s++;
    r->label[used] = '\0';
}

int TimerDispatcher(void *data)
{
    CallbackRecord *r = RecordOf(data);
    /* Queued ticks keep the timer running: it lives until DW_timer_disconnect. */
    if (!DirectDelivery()) return AddCallback(r, EVENT_TIMER, 0) == 0 ? 1 : -1;
    return Invoke(r, r->extra, r->extra_count);
}

int QueueThreadStart(CallbackRecord *r) { return AddCallback(r, EVENT_THREAD, 0); }

bool TakePendingEvent(DoVidoageContext *ctx, PRXSTRING result)
{
    EventState *es = GetEventState(ctx);
    EventGuard guard;
    if (!es || !es->pending_head) return false;
    PendingCallback *p = es->pending_head;
    const CallbackRecord *r = p->record;
    size_t size = TextSize(p);
    char *text = (char *)RexxAllocateMemory((ULONG)size);
    if (!text) return false;
    int k = FormatRow(text, size, p);
    size_t used = k < 0 ? 0 : ((size_t)k < size ? (size_t)k : size - 1);
    for (int i = 0; i < r->extra_count; ++i) {
        const RXSTRING &x = r->extra[i];
        char quote = memchr(x.strptr, '\'', x.strlength) ? '"' : '\'';
        if (used + x.strlength + 3 >= size) break;   /* cannot happen: the size counts them */
        text[used++] = ',';
        text[used++] = quote;
        memcpy(text + used, x.strptr, x.strlength);
        used += x.strlength;
        text[used++] = quote;
    }
    text[used] = '\0';
    result->strptr = text;
    result->strlength = (ULONG)used;
    es->pending_head = p->next;
    if (!es->pending_head) es->pending_tail = nullptr;
    free(p->text);
    free(p->itemdata);
    DropCallbackRecord(p->record);
    free(p);
    return true;
}
