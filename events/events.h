/*
 * events.h - connection records, the pending-event queue and the widget
 * registry of composite widgets.
 *
 * Names in events/: functions are written as the framework's are
 * (GetEventState, AddWidget, AddCallback); the body of a DW_ row is named
 * after its function, in lower case, as in every family (timer_connect for
 * DW_timer_connect).  Trace lines keep the names programs know
 * ("addWidget", "addCallback").
 */
#ifndef VANTEL_EVENTS_H
#define VANTEL_EVENTS_H

#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"

/* One connection, timer or thread: the REXX procedure and the extra
   arguments handed to it on every delivery.  A signal connection's record
   goes once nothing refers to it any more: not the connection (it was
   disconnected, or its window destroyed), no queued event, no delivery
   running.  A timer's record goes in the same way once the timer has ended,
   a thread's once the thread has. */
struct CallbackRecord {
    int refs;                        /* the connection, queued events, running deliveries */
    char *procedure;
    int extra_count;
    RXSTRING *extra;                 /* own NUL-terminated copies; null when none */
    DoVidoageContext *context;       /* null stands for the package context */
    char label[100];                 /* event prefix + procedure + "()", cut to fit the
                                        context's function name; set by LabelCallbackRecord */
    bool missing_reported;           /* the program has no such procedure, and was told */
};

/* One queued event (delivery without RexxCallBack). */
struct PendingCallback {
    PendingCallback *next;
    int type;                        /* signal number (DW_*_EVENT), EVENT_TIMER or EVENT_THREAD */
    unsigned long window;
    CallbackRecord *record;
    int32_t value[4];
    char *text;                      /* own copies of the texts of the events that carry them */
    char *itemdata;
};

struct WidgetRecord;

struct EventState {
    PendingCallback *pending_head;
    PendingCallback *pending_tail;
    WidgetRecord *widget_head;
    WidgetRecord *widget_tail;
    unsigned long last_event_time;
};

struct WidgetRecord {
    WidgetRecord *next;
    int type;                        /* chosen by the composite widget's family */
    HWND handle;
    void *type_data;                 /* the composite widget's own record */
    void (*release)(WidgetRecord *); /* releases type_data when the record goes; may be null */
};

/* The EventState block of the context (null: the package context), made
   on first use from the context's tracked memory; null when memory is
   short. */
EventState *GetEventState(DoVidoageContext *ctx);
/* The events family's start-up hook (package/families.def): makes the
   block at package initialisation; 1 when memory is short. */
int StartEvents(DoVidoageContext *ctx);

/* The pending queue and the widget registry are shared by every thread
   that runs package functions: they change only under this (recursive)
   lock.  Never held across a toolkit call, which may wait for the GUI
   thread. */
struct EventGuard {
    EventGuard();
    ~EventGuard();
    EventGuard(const EventGuard &) = delete;
    EventGuard &operator=(const EventGuard &) = delete;
};

/* Builds the record for a call whose procedure name is argument p; reports
   and returns null on failure ("*ERROR* No Function Name (arg p) supplied."). */
CallbackRecord *BuildCallbackRecord(Call &c, ULONG p, bool keep_context);
/* Releases a record that the toolkit never took (its connect call failed). */
void ReleaseCallbackRecord(CallbackRecord *record);
/* One more, or one fewer, holder of a record; the last one releases it.
   DropCallbackRecord is also the release function of a connection. */
void HoldCallbackRecord(CallbackRecord *record);
void DropCallbackRecord(void *record);
/* Writes the label deliveries of event `type` (a DW_*_EVENT value or EVENT_TIMER) run
   under; done once when the record is connected. */
void LabelCallbackRecord(CallbackRecord *record, int type);
/* A NUL-terminated heap copy of argument i ("" when omitted) that outlives
   the call (malloc'ed: the caller's to free, or to mark KeepForRun);
   std::bad_alloc, which frame<> reports, when memory is short. */
char *CopyArgument(Call &c, ULONG i);

/* Widget registry */
WidgetRecord *AddWidget(DoVidoageContext *ctx, int type);
WidgetRecord *FindWidget(DoVidoageContext *ctx, int type, HWND handle);
void DeleteWidget(DoVidoageContext *ctx, WidgetRecord *record);

/* A caller for procedures the program's text has no label for: an event
   whose procedure RexxCallBack does not find is handed to it (the console,
   vantel -c, holds the procedures typed in the session).  It answers as
   RexxCallBack does, RX_CB_BADN for a name it does not know either.  Set
   once by the host before the program runs; none by default. */
typedef APIRET (*ProcedureCaller)(const char *name, LONG count, PRXSTRING args, PSHORT rc, PRXSTRING result);
void SetProcedureFallback(ProcedureCaller caller);

/* Delivery mode: true while HAVE_REXXCALLBACK is 1. */
bool DirectDelivery(void);

/* Signal table: event number (the DW_*_EVENT value) -> toolkit signal name
   and the dispatcher that turns the event into a REXX call; expanded from
   the toolkit's DW_SIGNAL_LIST in dispatch.cpp. */
struct SignalTableEntry {
    void *dispatcher;
    const char *signame;
};
enum { SIGNAL_LAST = DW_SIGNAL_COUNT - 1, EVENT_TIMER = DW_SIGNAL_COUNT, EVENT_THREAD = DW_SIGNAL_COUNT + 1 };
extern const SignalTableEntry SignalTable[SIGNAL_LAST + 1];

/* The timer dispatcher (dw_timer_connect's function; data is the record). */
int TimerDispatcher(void *record);
/* Asks every running DW_thread_new thread (but the caller) to end and
   waits for them, at most milliseconds in all; the number still running. */
int EndThreads(unsigned long milliseconds);
/* The text of a program that runs from storage under the given name (as
   PARSE SOURCE names it): DW_thread_new's threads run their procedures
   from it instead of reading a file of that name. */
void UseProgramText(const char *name, const std::string &text);
/* How long the end of the program waits for threads that do not end
   (one that goes on after its HALT, or is stuck in a command). */
enum { END_THREADS_MS = 3000 };

/* Queued delivery of a thread start (type 17); 0, or -1 when memory is short. */
int QueueThreadStart(CallbackRecord *record);

/* Takes the oldest pending event off the queue and makes its text the
   result (memory from RexxAllocateMemory).  Returns false, leaving the
   result alone, when the queue is empty or memory is short. */
bool TakePendingEvent(DoVidoageContext *ctx, PRXSTRING result);

#endif
