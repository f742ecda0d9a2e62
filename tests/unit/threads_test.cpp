/*
 * threads_test - threads, event semaphores and mutexes of the toolkit, and
 * toolkit calls made on other threads, driven directly; and the queued
 * delivery of a thread start (type 17) through the real embedded Regina.
 *
 * The semaphore and mutex cases run before dw_init (they need no display);
 * the rest opens one.  Any GTK warning or critical message fails the test
 * (it aborts).
 */
#include "rexxpkg/pkgframe.h"
#include "events/events.h"
#include "package/functable.h"
#include "tests/unit/instore.h"
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace dwi;

namespace {

const unsigned long FOREVER = DW_TIMEOUT_INFINITE;

class Threads : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL));
    }
};

/* ---- semaphores and mutexes, no display needed ---- */

TEST_F(Threads, EventSemaphoreResultsAndRefusedHandles)
{
    HEV ev = dw_event_new();
    ASSERT_NE(ev, 0u);
    EXPECT_EQ(dw_event_wait(ev, 0), DW_ERROR_TIMEOUT);
    EXPECT_EQ(dw_event_wait(ev, 20), DW_ERROR_TIMEOUT);
    EXPECT_EQ(dw_event_post(ev), DW_ERROR_NONE);
    /* posted: it stays so for every wait until it is reset */
    EXPECT_EQ(dw_event_wait(ev, 0), DW_ERROR_NONE);
    EXPECT_EQ(dw_event_wait(ev, FOREVER), DW_ERROR_NONE);
    EXPECT_EQ(dw_event_reset(ev), DW_ERROR_NONE);
    EXPECT_EQ(dw_event_wait(ev, 0), DW_ERROR_TIMEOUT);
    EXPECT_EQ(dw_event_close(ev), DW_ERROR_NONE);
    HMTX m = dw_mutex_new();
    /* closed, unknown, and of another kind: all refused */
    for (uint32_t h : {ev, 0u, 1u, FIRST_HANDLE, (uint32_t)m, 0xFFFFFFFFu}) {
        EXPECT_EQ(dw_event_wait(h, 0), DW_ERROR_GENERAL) << h;
        EXPECT_EQ(dw_event_post(h), DW_ERROR_GENERAL) << h;
        EXPECT_EQ(dw_event_reset(h), DW_ERROR_GENERAL) << h;
        EXPECT_EQ(dw_event_close(h), DW_ERROR_GENERAL) << h;
    }
    /* handles are never reused */
    EXPECT_NE(dw_event_new(), ev);
    dw_mutex_close(m);
}

TEST_F(Threads, PostWakesWaitersAndCloseEndsTheirWait)
{
    HEV ev = dw_event_new(), gone = dw_event_new();
    std::atomic<int> woken{0}, closed{-1};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            if (dw_event_wait(ev, FOREVER) == DW_ERROR_NONE) ++woken;
        });
    std::thread on_closed([&] { closed = dw_event_wait(gone, FOREVER); });
    dw_event_post(ev);
    dw_event_close(gone);
    for (auto &t : waiters) t.join();
    on_closed.join();
    EXPECT_EQ(woken, 4);
    EXPECT_EQ(closed, DW_ERROR_GENERAL);
    dw_event_close(ev);
}

TEST_F(Threads, MutexKeepsCountsExactAndIsLetGoByAnEndingThread)
{
    HMTX m = dw_mutex_new();
    long count = 0;
    auto add = [&] {
        for (int i = 0; i < 20000; ++i) {
            dw_mutex_lock(m);
            long seen = count;
            std::this_thread::yield();
            count = seen + 1;
            dw_mutex_unlock(m);
        }
    };
    std::thread a(add), b(add);
    a.join();
    b.join();
    EXPECT_EQ(count, 40000);

    /* a toolkit thread that ends holding the mutex lets go of it */
    struct Hold {
        static void run(void *p) { dw_mutex_lock(*static_cast<HMTX *>(p)); }
    };
    DWTID t = dw_thread_new(reinterpret_cast<void *>(Hold::run), &m, 0);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(dw_thread_wait(t, FOREVER), DW_ERROR_NONE);
    dw_mutex_lock(m);   /* would wait for ever if it were still held */
    dw_mutex_lock(m);   /* held by the caller already: returns at once */
    dw_mutex_unlock(m);
    dw_mutex_close(m);
    dw_mutex_lock(m);   /* closed: refused at once */
}

TEST_F(Threads, ThreadIdsAreStableAndInterruptEndsWaits)
{
    struct Probe {
        HEV never;
        DWTID first, second;
        int waited;
        static void run(void *p)
        {
            Probe *probe = static_cast<Probe *>(p);
            probe->first = dw_thread_id();
            probe->second = dw_thread_id();
            probe->waited = dw_event_wait(probe->never, FOREVER);
        }
    };
    Probe probe{dw_event_new(), 0, 0, -1};
    DWTID t = dw_thread_new(reinterpret_cast<void *>(Probe::run), &probe, 0);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(dw_thread_wait(t, 20), DW_ERROR_TIMEOUT);
    EXPECT_EQ(dw_thread_interrupt(t), DW_ERROR_NONE);
    EXPECT_EQ(dw_thread_wait(t, FOREVER), DW_ERROR_NONE);
    EXPECT_EQ(probe.first, t);
    EXPECT_EQ(probe.second, t);
    EXPECT_EQ(probe.waited, DW_ERROR_GENERAL);
    DWTID me = dw_thread_id();
    EXPECT_NE(me, 0u);
    EXPECT_NE(me, t);
    EXPECT_EQ(dw_thread_id(), me);
    /* not a thread the toolkit started, the caller itself, unknown */
    EXPECT_EQ(dw_thread_wait(me, 0), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_thread_wait(12345, 0), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_thread_interrupt(probe.never), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_thread_new(nullptr, nullptr, 0), 0u);
    dw_event_close(probe.never);
}

/* ---- toolkit calls from other threads (display from here on) ---- */

TEST_F(Threads, CallsFromOtherThreadsRunOnTheGuiThreadWhileItWaits)
{
    ASSERT_EQ(dw_init(1, 0, nullptr), DW_ERROR_NONE);
    HWND w = dw_window_new(DW_DESKTOP_HANDLE, "threads", 0);
    HWND text = dw_text_new("start", 0);
    dw_box_pack_start(w, text, 100, 20, 1, 1, 0);
    dw_window_show(w);
    HEV done = dw_event_new();
    GThread *gui = g_thread_self();
    std::atomic<int> on_gui{0}, bad{0};
    /* every GTK call of the worker must arrive on this thread */
    static GThread *expected;
    expected = gui;
    struct Count {
        static int tick(void *p)
        {
            ++*static_cast<std::atomic<int> *>(p);
            return g_thread_self() == expected;
        }
    };
    int ticks = dw_timer_connect(1, reinterpret_cast<void *>(Count::tick), &on_gui);
    std::vector<std::thread> workers;
    for (int k = 0; k < 3; ++k)
        workers.emplace_back([&, k] {
            for (int i = 0; i < 200; ++i) {
                std::string mine = "worker " + std::to_string(k) + " " + std::to_string(i);
                dw_window_set_data_text(text, ("k" + std::to_string(k)).c_str(), mine.c_str());
                char *back = dw_window_get_data_text(text, ("k" + std::to_string(k)).c_str());
                if (!back || mine != back) ++bad;
                dw_free(back);
                dw_window_set_text(text, mine.c_str());
                char *now = dw_window_get_text(text);
                if (!now) ++bad;
                dw_free(now);
            }
        });
    std::thread poster([&] {
        for (auto &t : workers) t.join();
        dw_event_post(done);
    });
    /* the wait keeps the windows served: the workers' calls and the timer */
    EXPECT_EQ(dw_event_wait(done, FOREVER), DW_ERROR_NONE);
    poster.join();
    EXPECT_EQ(bad, 0);
    EXPECT_GT(on_gui, 0);
    dw_timer_disconnect(ticks);
    char *last = dw_window_get_text(text);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(last).rfind("worker ", 0), 0u) << last;
    dw_free(last);

    /* a mutex lock on the GUI thread serves too: the holder needs the GUI */
    HMTX m = dw_mutex_new();
    HEV held = dw_event_new();
    std::thread holder([&] {
        dw_mutex_lock(m);
        dw_event_post(held);
        dw_window_set_text(text, "held");   /* needs the GUI thread, which waits for m */
        dw_mutex_unlock(m);
    });
    EXPECT_EQ(dw_event_wait(held, FOREVER), DW_ERROR_NONE);
    dw_mutex_lock(m);
    char *after = dw_window_get_text(text);
    EXPECT_STREQ(after, "held");
    dw_free(after);
    dw_mutex_unlock(m);
    holder.join();

    /* a dialog waited for on another thread, dismissed on this one */
    DWDialog d = dw_dialog_new(nullptr);
    static char answer[] = "answer";
    std::atomic<void *> got{nullptr};
    std::thread waiter([&] { got = dw_dialog_wait(d); });
    dw_dialog_dismiss(d, answer);
    while (!got) dw_main_iteration();   /* serves the waiter's hand-overs */
    waiter.join();
    EXPECT_EQ(got.load(), answer);
    dw_window_destroy(w);
    dw_mutex_close(m);
}

/* In queued delivery (no RexxCallBack) a thread start is queued as type 17:
   DW_main_iteration hands back the procedure and its quoted arguments. */
TEST_F(Threads, QueuedThreadStartIsType17)
{
    RegisterRxFunctions(GetDoVidoageContext(), FunctionTable());
    DoVidoageContext *ctx = GetDoVidoageContext();
    ctx->trace = stderr;
    RxSetConstantNumber("HAVE_REXXCALLBACK", 0);
    std::string out = RunInStorage("id = DW_thread_new('worker', 'a b', \"it's\")\n"
                                   "do until event <> ''\n"
                                   "    event = DW_main_iteration()\n"
                                   "end\n"
                                   "return (id > 0) event '|' DW_main_iteration() '|'\n",
                                   "./threads_test.rex");
    RxSetConstantNumber("HAVE_REXXCALLBACK", 1);
    EXPECT_EQ(out, "1 worker,'a b',\"it's\" |  |");
    EXPECT_EQ(EndThreads(DW_TIMEOUT_INFINITE), 0);   /* the thread is joined */
}

}  // namespace
