/*
 * threading.cpp - threads, event semaphores, mutexes, and handing calls over
 * to the GUI thread.  Platform-neutral: the GUI loop is reached only
 * through backend_kick_gui, backend_wake_gui and backend_turn_until
 * (toolkit.h).
 *
 * Threads, semaphores and mutexes live in a table of their own, guarded by
 * one lock; every change to any of them wakes every waiter, which then
 * looks again.  Their handles count up from SYNC_FIRST (far above any
 * window handle) and are never reused.
 */
#include "toolkit.h"

#include <pthread.h>
#include <csignal>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace {

/* Decimal 100000000 on: far above any window handle, and with nine digits
   handles still compare exactly under REXX's default NUMERIC DIGITS. */
constexpr uint32_t SYNC_FIRST = 100000000;

enum SyncKind { SY_EVENT, SY_MUTEX, SY_THREAD };

struct SyncObj {
    SyncKind kind;
    uint32_t handle;
    bool posted = false;        /* event */
    DWTID owner = 0;            /* mutex: the holder, 0 when free */
    bool started = false;       /* thread: made by dw_thread_new */
    bool finished = false;      /* thread: start function returned */
    bool interrupted = false;
    pthread_t pthread{};
    void (*func)(void *) = nullptr;
    void *data = nullptr;
};

std::mutex sync_lock;
std::condition_variable sync_changed;
/* Slot i holds handle SYNC_FIRST + i.  A closed semaphore or mutex, and a
   thread that has ended and been joined, leave only their kind behind. */
struct Slot {
    SyncObj *obj;
    SyncKind kind;
};
/* Never destroyed (a thread may still end while the process exits), and
   marked for the leak checker of a sanitizer build as kept for the run. */
std::vector<Slot> *kept_table()
{
    auto *t = new std::vector<Slot>;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(t);
#endif
    return t;
}
std::vector<Slot> &sync_table = *kept_table();

thread_local SyncObj *self = nullptr;   /* the calling thread's record */

SyncObj *find(uint32_t handle, SyncKind kind)
{
    if (handle < SYNC_FIRST || handle - SYNC_FIRST >= sync_table.size()) return nullptr;
    const Slot &slot = sync_table[handle - SYNC_FIRST];
    return slot.kind == kind ? slot.obj : nullptr;
}

/* A thread of the toolkit's that has ended and been joined. */
bool joined_thread(uint32_t handle)
{
    if (handle < SYNC_FIRST || handle - SYNC_FIRST >= sync_table.size()) return false;
    const Slot &slot = sync_table[handle - SYNC_FIRST];
    return slot.kind == SY_THREAD && !slot.obj;
}

/* Under sync_lock. */
SyncObj *add(SyncKind kind)
{
    if (sync_table.size() >= 999999999u - SYNC_FIRST) return nullptr;
    SyncObj *o = new SyncObj{};
    o->kind = kind;
    o->handle = SYNC_FIRST + (uint32_t)sync_table.size();
    sync_table.push_back(Slot{o, kind});
    return o;
}

void drop(SyncObj *o)
{
    sync_table[o->handle - SYNC_FIRST].obj = nullptr;
    delete o;
}

/* Wakes every waiter: the threads (condition) and the GUI loop. */
void changed()
{
    sync_changed.notify_all();
    dwi::backend_wake_gui();
}

/* The calling thread's record, made on first use (under sync_lock). */
SyncObj *own_record()
{
    if (!self) self = add(SY_THREAD);
    return self;
}

bool interrupted() { return self && self->interrupted; }

/* Waits under lk until ready() holds; false when the deadline passed
   (deadline_us -1: none) or the thread was interrupted first.  On the GUI
   thread the lock is let go for each turn of the GUI loop. */
template <typename Ready>
int wait_for(std::unique_lock<std::mutex> &lk, int64_t deadline_us, Ready ready)
{
    while (true) {
        int state = ready();
        if (state >= 0) return state;
        if (interrupted()) return DW_ERROR_GENERAL;
        /* a terminating signal ends the waits of the program's own thread,
           as it ends the toolkit's loops (the toolkit's threads block it) */
        bool own = !self || !self->started;
        if (own && dw_interrupted()) return DW_ERROR_GENERAL;
        int64_t now = dwi::backend_now_us();
        if (deadline_us >= 0 && now >= deadline_us) return DW_ERROR_TIMEOUT;
        if (dwi::on_gui_thread()) {
            lk.unlock();
            dwi::backend_turn_until(deadline_us);
            lk.lock();
        } else if (deadline_us < 0 && !own) {
            sync_changed.wait(lk);
        } else {
            /* a signal handler cannot wake a condition: the program's own
               thread looks for an interruption every 50 ms */
            int64_t until = own && (deadline_us < 0 || deadline_us - now > 50000) ? now + 50000 : deadline_us;
            sync_changed.wait_for(lk, std::chrono::microseconds(until - now));
        }
    }
}

int64_t deadline_of(unsigned long ms)
{
    return ms >= DW_TIMEOUT_INFINITE ? -1 : dwi::backend_now_us() + (int64_t)ms * 1000;
}

void *thread_main(void *p)
{
    SyncObj *o = static_cast<SyncObj *>(p);
    {
        std::lock_guard<std::mutex> lk(sync_lock);
        self = o;
    }
    o->func(o->data);
    std::lock_guard<std::mutex> lk(sync_lock);
    /* mutexes that the thread still holds are let go: nobody could */
    for (const Slot &slot : sync_table)
        if (slot.obj && slot.kind == SY_MUTEX && slot.obj->owner == o->handle) slot.obj->owner = 0;
    o->finished = true;
    self = nullptr;
    changed();
    return nullptr;
}

/* Joins threads that have finished and that nobody waits for (under
   sync_lock; their start functions have returned, so this is short). */
void join(SyncObj *o)
{
    pthread_join(o->pthread, nullptr);
    drop(o);
}

void reap_finished()
{
    for (const Slot &slot : sync_table)
        if (slot.obj && slot.kind == SY_THREAD && slot.obj->started && slot.obj->finished) join(slot.obj);
}

/* ---- handing calls over to the GUI thread ---- */

struct Waiter {
    std::mutex lock;
    std::condition_variable done_changed;
};
thread_local Waiter waiter;

struct Handover {
    void (*job)(void *);
    void *arg;
    Waiter *waiter;
    bool done;
};

std::mutex queue_lock;
std::deque<Handover *> queue;
bool kicked = false;     /* a serve is scheduled */
int serving = 0;         /* serve_handovers calls running (one may run a loop of its own, a dialog's) */

}  // namespace

namespace dwi {

void run_on_gui(void (*job)(void *), void *arg)
{
    Handover h{job, arg, &waiter, false};
    {
        std::lock_guard<std::mutex> lk(queue_lock);
        queue.push_back(&h);
        if (!kicked) {
            kicked = true;
            backend_kick_gui(serving > 0);
        }
    }
    std::unique_lock<std::mutex> lk(waiter.lock);
    waiter.done_changed.wait(lk, [&] { return h.done; });
}

/* Serves the calls that were queued when it started, no more: workers that
   hand over call after call refill the queue as fast as it drains, and a
   loop that served until it was empty would never turn again (no timer, no
   redraw, no signal, none of the GUI's deferred work).  What comes in
   meanwhile is served on a later turn, behind everything else that is
   ready then (also by the loop of a call that runs one, as a message box
   does); a call made while nothing is served goes before everything. */
void serve_handovers()
{
    size_t batch;
    {
        std::lock_guard<std::mutex> lk(queue_lock);
        kicked = false;
        ++serving;
        batch = queue.size();
    }
    for (; batch > 0; --batch) {
        Handover *h;
        {
            std::lock_guard<std::mutex> lk(queue_lock);
            if (queue.empty()) break;
            h = queue.front();
            queue.pop_front();
        }
        h->job(h->arg);
        /* h lives on the waiting thread's stack: not touched after this */
        std::lock_guard<std::mutex> lk(h->waiter->lock);
        h->done = true;
        h->waiter->done_changed.notify_one();
    }
    std::lock_guard<std::mutex> lk(queue_lock);
    --serving;
    if (!queue.empty() && !kicked) {
        kicked = true;
        backend_kick_gui(true);
    }
}

}  // namespace dwi

/* ---- threads ---------------------------------------------------------- */

DWTID dw_thread_new(void *func, void *data, int stacksize)
{
    if (!func) return 0;
    std::lock_guard<std::mutex> lk(sync_lock);
    reap_finished();
    SyncObj *o = add(SY_THREAD);
    if (!o) return 0;
    o->func = reinterpret_cast<void (*)(void *)>(func);
    o->data = data;
    o->started = true;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stacksize > 0) pthread_attr_setstacksize(&attr, std::max((size_t)stacksize, (size_t)PTHREAD_STACK_MIN));
    /* terminating signals go to the program's own thread, never to ours */
    sigset_t terminating, before;
    sigemptyset(&terminating);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&terminating, sig);
    pthread_sigmask(SIG_BLOCK, &terminating, &before);
    int rc = pthread_create(&o->pthread, &attr, thread_main, o);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        drop(o);
        return 0;
    }
    return o->handle;
}

void dw_thread_end(void)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    if (SyncObj *o = own_record()) o->interrupted = true;
}

DWTID dw_thread_id(void)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = own_record();
    return o ? o->handle : 0;
}

int dw_thread_interrupt(DWTID thread)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = find(thread, SY_THREAD);
    if (!o) return DW_ERROR_GENERAL;
    o->interrupted = true;
    changed();
    return DW_ERROR_NONE;
}

int dw_thread_wait(DWTID thread, unsigned long milliseconds)
{
    std::unique_lock<std::mutex> lk(sync_lock);
    SyncObj *o = find(thread, SY_THREAD);
    if (!o) return joined_thread(thread) ? DW_ERROR_NONE : DW_ERROR_GENERAL;
    if (!o->started || o == self) return DW_ERROR_GENERAL;
    int rc = wait_for(lk, deadline_of(milliseconds), [&]() -> int {
        SyncObj *t = find(thread, SY_THREAD);
        if (!t) return joined_thread(thread) ? DW_ERROR_NONE : DW_ERROR_GENERAL;
        return t->finished ? DW_ERROR_NONE : -1;
    });
    if (rc == DW_ERROR_NONE && (o = find(thread, SY_THREAD))) join(o);
    return rc;
}

/* ---- event semaphores --------------------------------------------------- */

HEV dw_event_new(void)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = add(SY_EVENT);
    return o ? o->handle : 0;
}

static int set_posted(HEV event, bool posted)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = find(event, SY_EVENT);
    if (!o) return DW_ERROR_GENERAL;
    o->posted = posted;
    if (posted) changed();
    return DW_ERROR_NONE;
}

int dw_event_reset(HEV event) { return set_posted(event, false); }

int dw_event_post(HEV event) { return set_posted(event, true); }

int dw_event_wait(HEV event, unsigned long timeout)
{
    std::unique_lock<std::mutex> lk(sync_lock);
    if (!find(event, SY_EVENT)) return DW_ERROR_GENERAL;
    return wait_for(lk, deadline_of(timeout), [event]() -> int {
        SyncObj *o = find(event, SY_EVENT);
        if (!o) return DW_ERROR_GENERAL;
        return o->posted ? DW_ERROR_NONE : -1;
    });
}

int dw_event_close(HEV event)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = find(event, SY_EVENT);
    if (!o) return DW_ERROR_GENERAL;
    drop(o);
    changed();
    return DW_ERROR_NONE;
}

/* ---- mutexes ------------------------------------------------------------ */

HMTX dw_mutex_new(void)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = add(SY_MUTEX);
    return o ? o->handle : 0;
}

void dw_mutex_lock(HMTX mutex)
{
    std::unique_lock<std::mutex> lk(sync_lock);
    SyncObj *me = own_record();
    if (!me || !find(mutex, SY_MUTEX)) return;
    wait_for(lk, -1, [mutex, me]() -> int {
        SyncObj *o = find(mutex, SY_MUTEX);
        if (!o) return DW_ERROR_GENERAL;
        if (o->owner && o->owner != me->handle) return -1;
        o->owner = me->handle;
        return DW_ERROR_NONE;
    });
}

void dw_mutex_unlock(HMTX mutex)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = find(mutex, SY_MUTEX);
    if (!o || !self || o->owner != self->handle) return;
    o->owner = 0;
    changed();
}

void dw_mutex_close(HMTX mutex)
{
    std::lock_guard<std::mutex> lk(sync_lock);
    SyncObj *o = find(mutex, SY_MUTEX);
    if (!o) return;
    drop(o);
    changed();
}
